/*
 * Builds the settings panel, the language popup and the statistics panel, and registers one
 * builder for each with the hud. A builder lays out the widgets through the PopupBuilder and
 * reaches the popup's own component through the arrow, to store the widgets that the component
 * works on later. Presses go the other way, from a button to a method of that component or of an
 * item added to the tile or row. The settings and the statistics are laid out in full here, while
 * the language popup gets an empty area and a recipe for its rows.
 */
#include "scene/settings/SettingsPopups.h"

#include "presentation/hud/LanguageItem.h"
#include "presentation/hud/LanguagePopup.h"
#include "presentation/hud/MusicSetting.h"
#include "presentation/hud/SettingsPanel.h"
#include "presentation/hud/SfxSetting.h"
#include "presentation/hud/StatisticItem.h"
#include "presentation/hud/StatisticPanel.h"
#include "scene/kit/ButtonFace.h"
#include "scene/kit/PopupBuilder.h"
#include "scene/settings/Stripes.h"
#include "services/device/NotificationSetting.h"

namespace {

constexpr float OPTION_HEIGHT = 212;
constexpr float LANGUAGE_HEIGHT = 92;
constexpr float STATISTIC_HEIGHT = 76;

// One line of the statistics panel: the counter to show, the icon at the left and the text key of
// the label. The rows appear in the order of the table below, and the list's height is taken from
// the table's size, so a new entry needs no other change here.
struct StatisticRow {
    Statistic statistic;
    std::string_view icon;
    std::string_view key;
};

// Only the counters that play advances.
constexpr StatisticRow STATISTIC_ROWS[] = {
    {Statistic::HighestRaceLevelReached, "icons/trophy", "CLOUD.MAX_STAGE"},
    {Statistic::TotalRacesWon, "icons/swords", "STAT.MONSTERS"},
    {Statistic::TotalBossRacesWon, "icons/skull", "STAT.BOSSES"},
    {Statistic::TotalCardsCollected, "icons/cannon", "STAT.CANNONS"},
    {Statistic::TotalTaps, "icons/hold_tap", "STAT.TAPS"},
    {Statistic::TotalGoldEarned, "icons/coin", "STAT.GOLD"},
    {Statistic::GemsEarned, "icons/gem", "STAT.GEMS"},
    {Statistic::PrestigeCount, "icons/relic", "STAT.PRESTIGES"},
    {Statistic::TimeSinceLastPrestige, "icons/reroll", "STAT.SINCE_PRESTIGE"},
    {Statistic::TimePlayed, "icons/clock", "STAT.TIME_PLAYED"},
    {Statistic::DaySinceInstall, "icons/moon", "STAT.SINCE_INSTALL"},
};

// A tile whose button takes the next of `tones` at each press. The first one is "off".
template <class Option>
void AddOption(const Container& row, std::string_view key, std::string_view icon, std::initializer_list<Tone> tones) {
    const auto tile = row.Picture("ui/row").Sized(197, OPTION_HEIGHT);
    tile.Label(key, Ink::Dark(28).Wrapped()).Across(Anchor::Top, -34, 48, 10);

    // The option component goes onto the tile before the button is made, because the button's call
    // needs it as a target.
    Option& option = tile.Add<Option>();
    const auto button = tile.PictureButton("ui/button_disabled").At(0, 0).Sized(132, 92);
    button.Calls(option, &Option::OnSelected, "OnSelected");
    button.Icon(icon, 60).At(0, 4);
    // The option holds the Image of the button itself, not that of the icon lying on it.
    option.button = button.Owner().Get<Image>();
    option.nameButton = tile.Value(Ink::Dark(28)).Across(Anchor::Bottom, 36, 40, 12);
    // Both lists grow together, so one index gives the face and the text colour of the same state.
    // For the four volume tones, index 0 is the disabled face with soft ink, and 1 to 3 are the
    // orange, gold and confirm faces with dark green. The faces are kept as pointers, so the
    // sprites must outlive the option.
    for (const Tone tone : tones) {
        option.options.push_back(&ButtonFace::SpriteOf(tone));
        option.textColors.push_back(tone == Tone::Disabled ? Palette::SOFT_INK : Palette::DARK_GREEN);
    }
}

// Returns the button without a target, so that the caller can chain the call and, where needed,
// another size.
Widget<RippleButton> AddLink(const Container& parent, Tone tone, std::string_view icon, std::string_view key) {
    const auto button = parent.Button(tone).Sized(306, 92);
    button.Icon(icon, 54).At(Anchor::Left, 44, 4);
    button.Label(key, Ink::Light(32).Wrapped()).Fill(78, 6, 14, 14);
    return button;
}

void BuildSettingsPanel(PopupBuilder<SettingsPanel> popup) {
    popup.Width(Panel::WIDE);
    popup.Inside().Get<VerticalLayout>()->fit = false;  // the panel sets its own height
    popup.Title("SET.SETTING");
    popup.CrossCalls(&SettingsPanel::Close, "Close");

    const auto options = popup.Buttons(OPTION_HEIGHT);
    // This deduces to an initializer_list whose tones live as long as the variable, so both tiles
    // can read the same four states. The notification tile has two, off and on.
    const auto volumes = {Tone::Disabled, Tone::Orange, Tone::Gold, Tone::Confirm};
    AddOption<MusicSetting>(options, "SET.MUSIC", "icons/music", volumes);
    AddOption<SfxSetting>(options, "SET.SOUND_FX", "icons/sound", volumes);
    AddOption<NotificationSetting>(options, "SET.NOTI", "icons/bell", {Tone::Disabled, Tone::Confirm});

    const auto game = popup.Buttons();
    AddLink(game, Tone::Navigate, "icons/globe", "SET.LANGUAGE")
        .Calls(&SettingsPanel::OnClick_LanguageBtn, "OnClick_LanguageBtn");
    AddLink(game, Tone::Navigate, "icons/statistics", "SET.STAT")
        .Calls(&SettingsPanel::OnClick_StatisticBtn, "OnClick_StatisticBtn");

    const auto feedback = popup.Buttons();
    AddLink(feedback, Tone::Navigate, "icons/mail", "SUP.SUPPORT")
        .Calls(&SettingsPanel::OnClick_SupportBtn, "OnClick_SupportBtn");
    AddLink(feedback, Tone::Navigate, "icons/star", "LB.RATE_US")
        .Calls(&SettingsPanel::OnClick_RateBtn, "OnClick_RateBtn");

    const auto social = popup.Buttons();
    AddLink(social, Tone::Relic, "icons/heart", "SUP.LIKE_FB")
        .Calls(&SettingsPanel::OnClick_FacebookBtn, "OnClick_FacebookBtn");
    AddLink(social, Tone::Relic, "icons/share", "SUP.FOLLOW_TWI")
        .Calls(&SettingsPanel::OnClick_TwitterBtn, "OnClick_TwitterBtn");

    AddLink(popup, Tone::Relic, "icons/play", "SET.MORE")
        .Calls(&SettingsPanel::OnClick_MoreGameBtn, "OnClick_MoreGameBtn");
    // This link and the one before it go straight into the popup instead of sharing a row. The
    // button is also kept in the panel, which the other links are not, and its later Sized
    // replaces the height of 92 with 88.
    popup->gdpr = AddLink(popup, Tone::Navigate, "icons/shield", "SET.PRIVACY")
                      .Sized(306, 88)
                      .Calls(&SettingsPanel::OnClick_GDPR, "OnClick_GDPR");
}

// Fills an object it is given, because the popup holds this function as its row recipe. The row
// hangs from its parent's top edge: its centre lies half a height down, at -46, so its own top
// meets that edge. Placing further rows below the first is not done here.
void BuildLanguageRow(Object& object) {
    const auto row = AsWidget(object).Across(Anchor::Top, -LANGUAGE_HEIGHT / 2, LANGUAGE_HEIGHT);
    auto& item = row.Add<LanguageItem>();
    // The item gets both shades itself, where a statistics row goes through Stripes::Apply.
    item.darkColor = Stripes::DARK;
    item.grayColor = Stripes::LIGHT;

    // The insets of 4 above and below leave a band 84 high in a row of 92, so rows set edge to
    // edge show a gap of 8.
    const auto button = row.PictureButton(Stripes::SPRITE).Fill(0, 4, 0, 4);
    button.Calls(item, &LanguageItem::OnClick, "OnClick")->activeScale = 1.02f;
    item.name = button.Value(Ink::Dark(36).Left()).Fill(32, 0, 100, 0);
    // The tick is 60 wide and centred 54 from the right edge, so it covers 24 to 84. The name
    // stops at 100 and stays clear of it.
    item.checkObject = button.Icon("icons/check", 60).At(Anchor::Right, -54, 0);
}

void BuildLanguagePopup(PopupBuilder<LanguagePopup> popup) {
    popup.Title("SET.SELECT_LANGUAGE");
    // The area starts with no height and no rows, since the number of languages is not known here.
    popup->content = popup.Area(0);
    popup->row = {"Language", BuildLanguageRow};
}

void BuildStatisticPanel(PopupBuilder<StatisticPanel> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("SET.STAT");
    // Eleven rows of 76 without spacing give 836, so the area is exactly as high as its list.
    const auto list = popup.Area(STATISTIC_HEIGHT * std::size(STATISTIC_ROWS)).List(0);
    popup->scrollRect = list;
    popup->content = list.Inside();

    for (const auto& [statistic, icon, key] : STATISTIC_ROWS) {
        const auto row = list.Picture(Stripes::SPRITE).Sized(0, STATISTIC_HEIGHT);
        // Apply takes the row's own Image as the background, so the row has to be a Picture.
        Stripes::Apply(row.Owner());
        row.Icon(icon, 54).At(Anchor::Left, 44, 0);
        row.Label(key, Ink::Dark(28).Left().Wrapped()).Fill(86, 4, 200, 4);

        auto& item = row.Add<StatisticItem>();
        item.statisticName = statistic;
        // The value is 172 wide and centred 108 from the right, so it covers 22 to 194. The label
        // ends at 200, and a long one wraps instead of running into the number.
        item.content = row.Value(Ink::Dark(32).Right()).At(Anchor::Right, -108, 0).Sized(172, 48);
        popup->statisticItem = row;
    }
}

}  // namespace

void AddSettingsPopups(Object& hud) {
    AddPopup(hud, &BuildSettingsPanel);
    AddPopup(hud, &BuildLanguagePopup);
    AddPopup(hud, &BuildStatisticPanel);
}
