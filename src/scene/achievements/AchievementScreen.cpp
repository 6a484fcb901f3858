/*
 * Describes the achievements popup and the row it repeats. The popup holds a list whose
 * AchievementsView is given BuildRow as a template, so rows are made from it later and not while
 * the popup is built. BuildRow puts an AchievementView on the row and fills it with the parts that
 * the smaller builders return: stars, progress bar and collect button.
 */
#include "scene/achievements/AchievementScreen.h"

#include "economy/achievements/AchievementButton.h"
#include "economy/achievements/AchievementPopup.h"
#include "economy/achievements/AchievementView.h"
#include "economy/achievements/AchievementsView.h"
#include "economy/achievements/StarView.h"
#include "platform/ui/Slider.h"
#include "presentation/hud/ProgressView.h"
#include "scene/kit/ButtonFace.h"
#include "scene/kit/PopupBuilder.h"

namespace {

// Also fixes the room for the parts below, which are placed up and down from the row's middle.
constexpr float ROW_HEIGHT = 156;
constexpr int MOST_STARS = 5;
constexpr Color FADED = Color::Hex(0xe6e4f0);

// The column between the icon and the button.
constexpr float DETAILS_X = 276;
// DETAILS_X is the middle of the column, so it runs from 276 - 142 = 134 to 276 + 142 = 418.
constexpr float DETAILS_WIDTH = 284;

// Gives the row all MOST_STARS icons whatever the achievement; the two colours tell the earned
// stars from the others.
StarView& BuildStars(const Container& row) {
    const auto line = row.Row(4).At(Anchor::Left, DETAILS_X - DETAILS_WIDTH / 2, -4).Sized(0, 34);
    // The line has no width of its own yet. With its pivot at the left end, it grows to the right
    // from 134, in line with the name and the bar.
    line.Owner().SetPivot(Anchor::Left);
    auto& view = line.Add<StarView>();
    for (int i = 0; i < MOST_STARS; ++i) view.stars.push_back(line.Icon("icons/star", 34));
    view.finishedColor = Palette::WHITE;
    view.unfinishedColor = Palette::INK.WithAlpha(0.25f);
    return view;
}

ProgressView& BuildProgressBar(const Container& place) {
    const auto bar = place.Bar(Palette::BLUE).Fill();
    auto& view = bar.Add<ProgressView>();
    view.slider = bar.Add<Slider>();
    // The slider only shows progress; the player must not be able to drag it.
    view.slider->interactable = false;
    // One bar serves both as the slider's fill and as the image that changes colour.
    view.slider->fill = bar;
    view.fillImage = bar;
    view.finishedColor = Palette::GREEN;
    view.unfinishedColor = Palette::BLUE;
    return view;
}

AchievementButton& BuildCollectButton(const Container& row) {
    const auto place = row.Group("Reward").At(Anchor::Right, -108, 0).Sized(188, 104);
    auto& view = place.Add<AchievementButton>();

    // The tap goes to AchievementView, which BuildRow has put on the row, and not to the
    // AchievementButton beside it.
    const auto button = place.PictureButton("ui/button_disabled").Fill().Calls(&AchievementView::Collect, "Collect");
    view.buyButton = button;
    view.btnImage = button.Owner().Get<Image>();
    view.getTxt = button.Label("BT.COLLECT", Ink::Light(26)).Across(Anchor::Top, -28, 34, 12);
    view.goldIcon = button.Icon("icons/coin", 34).At(Anchor::BottomLeft, 32, 40);
    view.coinText = button.Value(Ink::Light(28)).At(Anchor::Bottom, 20, 40).Sized(128, 38);
    // A child of the place and not of the button, so it can show while the button is hidden.
    view.completeLabel = place.Icon("icons/check", 72).Hidden();

    // The coin has the same picture in both states; the background and the tints make the
    // difference.
    view.goldEnable = view.goldDisable = view.goldIcon->sprite;
    view.BgEnable = &ButtonFace::SpriteOf(Tone::Confirm);
    view.BgDisable = &ButtonFace::SpriteOf(Tone::Disabled);
    view.goldEnableColor = view.labelGetEnableColor = Palette::WHITE;
    view.goldDisableColor = view.labelGetDisableColor = FADED;
    return view;
}

void BuildRow(Object& object) {
    // Only the height is settled here. The parts hang from the left and right edges, so they
    // follow the width the row gets.
    const auto row = AsWidget(object).Sized(0, ROW_HEIGHT);
    row.Picture("ui/row").Fill();
    auto& view = row.Add<AchievementView>();

    view.iconView = row.Icon("", 108).At(Anchor::Left, 70, 2);
    view.nameView = row.Value(Ink::Dark(26).Left().Wrapped()).At(Anchor::Left, DETAILS_X, 42).Sized(DETAILS_WIDTH, 58);
    view.nameViewCompleteColor = Palette::DARK_GREEN;
    view.starView = BuildStars(row);

    const auto progress = row.Group("Progress").At(Anchor::Left, DETAILS_X, -44).Sized(DETAILS_WIDTH, 34);
    view.progressView = BuildProgressBar(progress);
    view.progress = progress.Value(Ink::Light(22));

    view.achievementButton = BuildCollectButton(row);
}

void BuildAchievementPopup(PopupBuilder<AchievementPopup> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("TROP.ACHIEVEMENT");
    popup.CrossCalls(&AchievementPopup::Close, "Close");
    popup.Area(920).List(10).Inside().Add<AchievementsView>().row = {"Achievement", BuildRow};
}

}  // namespace

void AddAchievementPopup(Object& hud) {
    AddPopup(hud, &BuildAchievementPopup);
}
