#include "scene/MainScene.h"

#include "foundation/util/Executor.h"
#include "foundation/util/GlobalExecutor.h"
#include "foundation/util/MainThreadExecutor.h"
#include "game/board/Game.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Scene.h"
#include "scene/Popups.h"
#include "scene/SoundScene.h"
#include "scene/Stage.h"
#include "scene/StartupScene.h"
#include "scene/battle/ArenaScene.h"
#include "scene/battle/MergeTrails.h"
#include "scene/battle/SceneChange.h"
#include "scene/board/BoardInput.h"
#include "scene/board/BoardScene.h"
#include "scene/board/TapButton.h"
#include "scene/boxes/BoxesScene.h"
#include "scene/camera/CameraFitting.h"
#include "scene/consent/ConsentScene.h"
#include "scene/debug/DebugScene.h"
#include "scene/hud/Bars.h"
#include "scene/hud/Rewards.h"
#include "scene/powerups/PowerUpIcons.h"
#include "scene/system/SystemScene.h"

// Components wake in the order they are added here, and several rely on that.
void BuildMainScene() {
    // The hosts of routines, which everything may use as it wakes.
    Scene::Create("Executor").Add<Executor>();
    Scene::Create("MainThreadExecutor").Add<MainThreadExecutor>();
    Scene::Create("GlobalExecutor").Add<GlobalExecutor>();

    // Start-up: the repair of the saves comes before anything reads them.
    BuildStartup();

    BuildSound();

    const Stage stage;

    // What covers the screen while the scene or the arena changes.
    BuildSceneChange();

    // The cameras' fitting.
    BuildCameraFitting(stage);

    // The board's views and input, ahead of the game that fills them.
    BuildBoard(stage);
    BuildBoardInput(stage);

    // The popups, which anything from here on may open.
    BuildPopups(stage);

    Scene::Create("Game").Add<Game>();

    // The arena, ahead of the bars that follow it.
    Arena& arena = BuildArena(stage);

    // The bars, ahead of the monster, whose size depends on their layout.
    BuildBars(stage);

    // The monster and the effects of the fight.
    BuildMonster(arena);
    BuildMergeTrails();

    // Coins, pieces and rewards in flight.
    BuildRewards(stage);

    BuildBoxes();

    // Power-ups on the board.
    BuildPowerUpIcons(stage);

    // Consent and the developers' tools.
    BuildConsent();
    if (Engine::Options().debug) BuildDebugTools(stage);

    BuildSystemScreens();
}
