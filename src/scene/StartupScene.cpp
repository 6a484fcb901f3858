#include "scene/StartupScene.h"

#include "foundation/binding/AutoAssignFields.h"
#include "game/startup/Bootstrap.h"
#include "game/startup/Globals.h"
#include "game/startup/KeepAlive.h"
#include "platform/objects/Scene.h"

void BuildStartup() {
    // Ahead of Bootstrap, so that the save of a pause holds the play time that the analytics have just counted.
    Scene::Create("KeepAlive").Add<KeepAlive>();

    // The consent goes into the formulas, so Globals wakes after Bootstrap has renewed them.
    Object& startup = Scene::Create("Startup");
    auto& references = startup.Add<AutoAssignFields>();
    startup.Add<Bootstrap>();
    references.component = startup.Add<Globals>();
}
