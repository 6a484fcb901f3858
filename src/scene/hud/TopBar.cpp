/*
 * Builds the top bar around one TopBanner: hit points, counters, stage sign, side buttons and boss
 * buttons. BuildTopBar adds the banner first, and each helper then stores the widgets it makes in
 * the banner's fields or points its buttons at the banner's methods. The helpers place their parts
 * from the edges of the bar, so the notch is allowed for once, in the bar's own margin.
 */
#include "scene/hud/TopBar.h"

#include "game/battle/ExpContainer.h"
#include "presentation/effects/CoinZoom.h"
#include "presentation/hud/TopBanner.h"
#include "scene/battle/LapDots.h"
#include "scene/hud/Counter.h"

namespace {

constexpr float COUNTER_Y = -46;
constexpr float SIDE_BUTTON_X = 50;

void BuildCounters(const Container& bar, TopBanner& banner, const TopBarLayout& layout) {
    const Counter gold(bar, "icons/coin", layout.counterWidth);
    // The two counters mirror each other but for a small shift to the right: a counterX of 200
    // puts gold at -192 and gems at 202.
    gold.pill.At(Anchor::Top, 8 - layout.counterX, COUNTER_Y);
    gold.icon.Add<CoinZoom>();
    banner.totalCoin = gold.number;
    banner.targetCoin = gold.icon;

    // A child of the pill, so it keeps to the pill's lower right corner whatever the counter's
    // width.
    const auto doubled = gold.pill.Picture("ui/tag").At(Anchor::BottomRight, -24, -8).Sized(56, 38);
    doubled.Value(Ink::Light(24).In(Palette::GOLD), "×2");
    banner.x2GoldIcon = doubled;

    const Counter gems(bar, "icons/gem", layout.counterWidth - 10);
    gems.pill.At(Anchor::Top, layout.counterX + 2, COUNTER_Y);
    gems.PlusButton().Calls(&TopBanner::ShowGemShopPopup, "ShowGemShopPopup");
    banner.totalGem = gems.number;
}

void BuildStageSign(const Container& bar, TopBanner& banner) {
    const auto flag = bar.Picture("ui/stage_banner").At(Anchor::Top, 0, -48);
    banner.levelText = flag.Value(Ink::Light(50)).At(0, 6).Sized(104, 60);
    banner.expContainer = BuildLapDots(bar.Group("Laps").At(Anchor::Top, 0, -124).Owner());
}

void BuildSideButtons(const Container& bar, TopBanner& banner, const TopBarLayout& layout) {
    bar.IconButton(Tone::Navigate, "icons/gear")
        .At(Anchor::TopLeft, SIDE_BUTTON_X, layout.buttonsY)
        .Sized(74, 78)
        .Calls(&TopBanner::ShowSetting, "ShowSetting");

    const auto achievements = bar.IconButton(Tone::Navigate, "icons/trophy")
                                  .At(Anchor::TopRight, -SIDE_BUTTON_X, layout.buttonsY)
                                  .Sized(74, 78)
                                  .Calls(&TopBanner::ShowAchievementPopup, "ShowAchievementPopup");
    const auto badge = achievements.Badge();
    // Both fields get the same badge, a widget whose object is the badge picture and whose
    // component is the text on it.
    banner.iconNotificationAchievement = badge;
    banner.notificationAchievement = badge;
}

// The group follows the monster's head up and down the screen.
void BuildHitPoints(const Container& bar, TopBanner& banner, const TopBarLayout& layout) {
    const auto group = bar.Group("Hit points").At(Anchor::Top, 0, -168).Sized(layout.hpWidth, 38);
    banner.hp = group;

    // The scale applies after the size: with an hpWidth of 400 the timer shows 340 × 0.75 = 255
    // wide and 24 high.
    const auto timer = group.Bar(Palette::BLUE).At(Anchor::Bottom, 0, -9).Sized(layout.hpWidth - 60, 32).Scaled(0.75f);
    banner.bossTimeContainer = timer.Hidden();
    // Bar's object is the track and its component the fill, so hiding the timer hides all of it,
    // while the slider is the fill alone.
    banner.bossTimeSlider = timer;

    const auto trail = group.Bar(Palette::WHITE).Fill();
    // The red fill has the same margin of 4 as the white one inside the trail and lies over it, so
    // white shows only where red is the shorter. The number is added after both, to stay on top.
    const auto health = trail.Picture("ui/fill").Fill(4).Tinted(Palette::RED);
    health->fill = Image::Fill::FromLeft;
    banner.monsterSliderShadow = trail;
    banner.monsterSlider = health;
    banner.monsterHp = group.Value(Ink::Light(26));
    banner.movedTime = 0.15f;

    banner.fightBossIcon = group.Icon("icons/skull", 56).At(Anchor::Left, -16, -2).Hidden();
}

// Only one of the two shows at a time.
void BuildBossButtons(const Container& bar, TopBanner& banner, const TopBarLayout& layout) {
    // Both buttons get the same place, 86 units below the side buttons, and start hidden. The
    // label begins at 54 because the icon, 40 wide and centred at 32, ends at 52.
    const auto add = [&](Tone tone, std::string_view icon, std::string_view key) {
        const auto button = bar.Button(tone).At(Anchor::TopRight, -93, layout.buttonsY - 86).Sized(160, 72).Hidden();
        button.Icon(icon, 40).At(Anchor::Left, 32, 4);
        button.Label(key, Ink::Light(28)).Fill(54, 6, 10, 14);
        return button;
    };
    banner.fightBossBtn = add(Tone::Confirm, "icons/swords", "BT.FIGHT").Calls(&TopBanner::FightBoss, "FightBoss");
    banner.leaveFightBossBtn =
        add(Tone::Danger, "icons/arrow_left", "BT.LEAVE").Calls(&TopBanner::LeaveFightBoss, "LeaveFightBoss");
}

}  // namespace

TopBanner& BuildTopBar(const Container& parent, const TopBarLayout& layout) {
    const auto bar = parent.Group("Top bar").Fill(0, layout.notch, 0, 0).Hidden();
    auto& banner = bar.Add<TopBanner>();
    // Later parts are drawn over earlier ones, so the hit points, which move, come first and pass
    // behind the rest.
    BuildHitPoints(bar, banner, layout);
    BuildCounters(bar, banner, layout);
    BuildStageSign(bar, banner);
    BuildSideButtons(bar, banner, layout);
    BuildBossButtons(bar, banner, layout);
    return banner;
}
