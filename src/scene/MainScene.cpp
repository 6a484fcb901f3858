#include "scene/MainScene.h"

#include "foundation/util/Executor.h"
#include "platform/objects/Scene.h"

void BuildMainScene() {
    Scene::Create("Executor").Add<Executor>();
}
