/*
 * Builds the top and bottom bars in variants for different screen shapes and hands them all to one
 * Menu, which has a field for each. The row of power-up buttons, the gift box place and the boss
 * banner are built once.
 */
#include "scene/hud/Bars.h"

#include "platform/objects/Engine.h"
#include "presentation/camera/Padinator.h"
#include "presentation/effects/BossFightEffect.h"
#include "presentation/hud/BottomBanner.h"
#include "presentation/hud/Menu.h"
#include "presentation/hud/TopBanner.h"
#include "scene/Stage.h"
#include "scene/battle/BossBanner.h"
#include "scene/hud/BottomBar.h"
#include "scene/hud/TopBar.h"
#include "scene/powerups/PowerUpButtons.h"

namespace {

constexpr float POWER_UP_ROW_HEIGHT = 75;

Widget<RippleButton> BuildAutoMergeSwitch(const Container& parent) {
    const auto button = parent.Button(Tone::Gold).At(Anchor::TopLeft, 100, -216).Sized(176, 64);
    button.Value(Ink::Dark(20)).Fill(8, 0, 8, 8);
    return button.Calls(&Menu::AutoMerge, "AutoMerge");
}

}  // namespace

void BuildBars(const Stage& stage) {
    const Container& canvas = stage.bars;
    auto& menu = stage.bars.Add<Menu>();

    TopBarLayout phone{.counterX = 222, .counterWidth = 230, .buttonsY = -128, .hpWidth = 340};
    menu.topBanner9x16 = BuildTopBar(canvas, phone);
    menu.topBanner3x4 = BuildTopBar(canvas, {.counterX = 232, .counterWidth = 240, .buttonsY = -52, .hpWidth = 380});
    // The notched bar reuses the phone layout. The notch is set only now, after the plain phone
    // bar has been built, so that bar is unaffected.
    phone.notch = 70;
    menu.topBannerX = BuildTopBar(canvas, phone);

    menu.bottomBanner9x16 = BuildBottomBar(canvas, {.slotWidth = 114});
    menu.bottomBanner3x4 = BuildBottomBar(canvas, {.slotWidth = 170});

    // This is the centre of the row: half its height, 37.5, above the bottom bar, so the row rests
    // on the bar's upper edge.
    const float rowY = BottomBarLayout::HEIGHT + POWER_UP_ROW_HEIGHT / 2;
    const auto powerUps = canvas.Group("Power-ups").Across(Anchor::Bottom, rowY, POWER_UP_ROW_HEIGHT);
    powerUps.Add<Padinator>();
    BuildPowerUpButtons(powerUps);

    // Without the debug option autoMergeBtn is not set here.
    if (Engine::Options().debug) menu.autoMergeBtn = BuildAutoMergeSwitch(canvas);
    menu.giftBoxPos = canvas.Group("Gift box place").At(Anchor::TopLeft, 100, -290);
    menu.bossFightEffect = BuildBossBanner(canvas.Inside());
}
