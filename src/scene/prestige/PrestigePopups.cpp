/*
 * Builds the prestige popups: the large one with a prestige and an artifact tab, the offer of more
 * relics, the prestige question and a plain confirmation. AddRelicPile and AddPlusButton are
 * shared between them and return the part or button that the caller stores or binds. In the tabbed
 * popup, a TabControl on the header receives the taps, and the popup keeps both contents.
 * Components are added before the buttons that look them up with Calls.
 */
#include "scene/prestige/PrestigePopups.h"

#include "economy/prestige/ArtifactAndPrestigePopup.h"
#include "economy/prestige/ConfirmPopup.h"
#include "economy/prestige/MoreBeanPopup.h"
#include "economy/prestige/PrestigeAskPopup.h"
#include "economy/prestige/PrestigePopup.h"
#include "economy/prestige/TabControl.h"
#include "game/startup/Constants.h"
#include "scene/hud/CurrencyStrip.h"
#include "scene/kit/PopupBuilder.h"
#include "scene/prestige/ArtifactRow.h"

namespace {

// The size of the open tab; a closed one has the same width and the smaller height below.
constexpr float2 TAB_SIZE{290, 80};
constexpr float SMALL_TAB_HEIGHT = 68;

// A pile of relics in a glow, over a number that code fills.
Widget<Text> AddRelicPile(const Container& place) {
    place.Picture("effects/glow").At(0, 36).Sized(300, 220).Tinted(Palette::RELIC.WithAlpha(0.6f));
    place.Picture("icons/pile_relics").At(0, 44);
    return place.Value(Ink::Light(64).In(Palette::RELIC)).At(0, -66).Sized(400, 80);
}

// The name of a prestige plus, over its price.
Widget<RippleButton> AddPlusButton(const Container& place) {
    const auto button = place.Button(Tone::Confirm).Sized(272, 112);
    button.Label("MORE.PRESTIGE_PLUS", Ink::Light(32)).Across(Anchor::Top, -30, 42, 14);
    // The price is a constant, so it is set while building. The action is left to the caller,
    // because the button is used in two popups with different receivers.
    button.Amount("icons/gem", Ink::Light(28)).At(0, -16)->SetText(std::to_string(Constants::PrestigePlusGemCost));
    return button;
}

template <class T>
Widget<Text> AsTab(const Widget<T>& tab, float x, float height, std::string_view key) {
    // Half the height above the bottom edge puts the tab's foot on that edge, 34 for a small tab
    // and 40 for an open one, so both heights stand on one line.
    tab.Sized(TAB_SIZE.x, height).At(Anchor::Bottom, x, height / 2);
    // The exact comparison works because callers pass TAB_SIZE.y itself for an open tab.
    return tab.Label(key, Ink::Light(height == TAB_SIZE.y ? 34 : 30)).Fill(16, 8, 16, 4);
}

TabControl& AddTabs(const Widget<>& header) {
    // 145 + 4 = 149 to each side, which leaves a gap of 8 between the tabs.
    constexpr float X = TAB_SIZE.x / 2 + 4;
    auto& tabs = header.Add<TabControl>();

    // A tab is built twice in the same place: closed as a button, open as a picture that takes no
    // taps. TabControl keeps both so that it can swap them.
    const auto prestige = header.PictureButton("ui/tab_off").Calls(tabs, &TabControl::SetPrestigeTab, "SetPrestigeTab");
    const auto prestigeActive = header.Picture("ui/tab_on");
    AsTab(prestige, -X, SMALL_TAB_HEIGHT, "MORE.PRESTIGE");
    AsTab(prestigeActive, -X, TAB_SIZE.y, "MORE.PRESTIGE");
    tabs.prestigeSmall = prestige;
    tabs.prestigeActive = prestigeActive;

    const auto artifact = header.PictureButton("ui/tab_off").Calls(tabs, &TabControl::SetArtifactTab, "SetArtifactTab");
    const auto artifactActive = header.Picture("ui/tab_on");
    // The artifact tab also has a lock, and its closed caption is kept, so that code can change
    // its look.
    tabs.artifactTextSmall = AsTab(artifact, X, SMALL_TAB_HEIGHT, "LABEL.ARTIFACT");
    AsTab(artifactActive, X, TAB_SIZE.y, "LABEL.ARTIFACT");
    tabs.artifactLock = artifact.Icon("icons/lock", 48).At(0, -2);
    tabs.artifactSmall = artifact;
    tabs.artifactActive = artifactActive;
    return tabs;
}

PrestigePopup& AddPrestigeTab(const Widget<>& tab) {
    // Must be added before the buttons below: their Calls search upwards for a PrestigePopup and
    // dereference the result at once.
    auto& body = tab.Add<PrestigePopup>();
    tab.Label("LABEL.PRESTIGE_DESCRIPTION", Ink::Dark(28).Wrapped()).Across(Anchor::Top, -84, 128, 28);
    body.beanBonus = AddRelicPile(tab.Group("Reward").At(0, 62));
    tab.Label("MORE.PRESTIGE_DES", Ink::Soft(24).Wrapped()).Across(Anchor::Bottom, 238, 66, 28);

    // The row finds its own width from its content, so only the height matters here.
    const auto offers = tab.Row(20).Sized(0, 160).At(Anchor::Bottom, 0, 104);
    const auto normal = offers.Group("Prestige").Sized(272, 160);
    normal.Label("MORE.PRESTIGE_NORMAL", Ink::Dark(26)).Across(Anchor::Top, -20, 40);
    normal.Button(Tone::Relic, "BT.GET_BEAN").Sized(272, 112).At(0, -24).Calls(&PrestigePopup::Prestige, "Prestige");
    body.prestigeBtn = normal;

    const auto plus = offers.Group("Prestige plus").Sized(272, 160);
    plus.Label("LABEL.NO_RESET", Ink::Dark(26)).Across(Anchor::Top, -20, 40);
    AddPlusButton(plus).At(0, -24).Calls(&PrestigePopup::PrestigePlus, "PrestigePlus");
    body.prestigePlusBtn = plus;

    // Nearly as wide as the two offers with their gap, 272 + 20 + 272 = 564, so it can stand in
    // their place. The body keeps all three groups to show or hide them.
    const auto locked = offers.Group("Locked").Sized(560, 160);
    locked.Label("MORE.PRESTIGE_STAGES_LEFT_TO_ACTIVE", Ink::Dark(26)).Across(Anchor::Top, -20, 40);
    // A picture instead of a disabled button: there is nothing to bind, and code writes the stages
    // left on it.
    const auto grey = locked.Picture("ui/button_disabled").Sized(440, 112).At(0, -24);
    grey.Icon("icons/lock", 60).At(Anchor::Left, 52, 4);
    body.stagesLeft = grey.Value(Ink::Light(32)).Fill(92, 6, 20, 14);
    body.prestigeDisableBtn = locked;
    return body;
}

void BuildArtifactAndPrestigePopup(PopupBuilder<ArtifactAndPrestigePopup> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("CLOUD.BEERS");
    popup.CrossCalls(&ArtifactAndPrestigePopup::Close, "Close");
    BuildCurrencyStrip(popup.screen);

    const auto area = popup.Area(760);
    TabControl& tabs = AddTabs(area.Group("Tabs").Across(Anchor::Top, -TAB_SIZE.y / 2, TAB_SIZE.y));
    tabs.popup = popup.frame;
    popup->tabControl = tabs;

    // Starts at 76, while the tabs reach down to 80, so the two overlap by 4 and leave no gap.
    const auto well = area.Picture("ui/well").Fill(0, TAB_SIZE.y - 4, 0, 0);
    // Both contents start hidden; which one appears is decided when a tab is set.
    const auto prestige = well.Group("Prestige").Fill().Hidden();
    AddPrestigeTab(prestige).popup = popup.frame;
    popup->prestigeContent = prestige;

    const auto artifacts = well.List(10).Fill(12, 14, 12, 14).Hidden();
    popup->artifactContent = artifacts;
    // Rows go into the object inside the list, where they are lined up, while `artifactContent`
    // stands for the list as a whole.
    popup->artifactParent = artifacts.Inside();
    // A template instead of finished rows: code makes as many as it needs, each laid out by
    // BuildArtifactRow.
    popup->rowTemplate = Template("ArtifacItem", &BuildArtifactRow);
}

void BuildMoreBeanPopup(PopupBuilder<MoreBeanPopup> popup) {
    popup.Title("LABEL.MORE_BEAN");
    popup.CrossCalls(&MoreBeanPopup::Close, "Close");
    // The pile's number serves as the percentage here.
    popup->percentValue = AddRelicPile(popup.Area(230));
    popup->description = popup.Paragraph();
    popup.Paragraph("MORE.MORE_PRESTIGE_DES2", Ink::Soft(26));

    const auto buttons = popup.Buttons();
    buttons.Button(Tone::Relic, "MORE.PRESTIGE").Calls(&MoreBeanPopup::Prestige, "Prestige");
    buttons.VideoButton("LABEL.MORE_BEAN").Calls(&MoreBeanPopup::WatchVideo, "WatchVideo");
}

void BuildPrestigeAskPopup(PopupBuilder<PrestigeAskPopup> popup) {
    popup->prestigeTitle = popup.Title();
    const auto reward = popup.Area(230);
    popup->countBean = AddRelicPile(reward);
    reward.IconButton(Tone::Navigate, "icons/info")
        .At(Anchor::BottomRight, -60, 50)
        .Calls(&PrestigeAskPopup::ToolTip, "ToolTip");

    // Hidden until it is asked for with the info button. Its margin of 6 and the arrow's inset of
    // 54 add up to 60, the button's own inset, so the arrow points at the button's middle.
    const auto tip = reward.Picture("ui/tooltip").Across(Anchor::Top, -54, 124, 6).Hidden();
    tip.Picture("ui/tooltip_arrow").At(Anchor::BottomRight, -54, -7);
    popup->toolTipText = tip.Value(Ink::Dark(26).Wrapped()).Fill(20, 10, 20, 16);
    popup->toolTip = tip;

    popup->description1 = popup.Paragraph();
    popup->description2 = popup.Paragraph({}, Ink::Soft(26));
    // An Area, not a row of Buttons, so the two buttons stand on the same spot in its middle. The
    // plus button starts hidden, and the popup keeps both to exchange them.
    const auto buttons = popup.Area(112);
    popup->prestigeButton = buttons.Button(Tone::Relic, "MORE.PRESTIGE").Calls(&PrestigeAskPopup::Prestige, "Prestige");
    popup->prestigePlusButton = AddPlusButton(buttons).Calls(&PrestigeAskPopup::PrestigePlus, "PrestigePlus").Hidden();
}

void BuildConfirmPopup(PopupBuilder<ConfirmPopup> popup) {
    popup->title = popup.Title();
    popup->donut = popup.Paragraph();
    const auto buttons = popup.Buttons();
    // Cancelling only uses the common close handler; Submit belongs to the ConfirmPopup.
    buttons.Button(Tone::Danger, "BT.CANCEL").Calls(&MonoFrame::OnCloseButtonClicked, "OnCloseButtonClicked");
    buttons.Button(Tone::Confirm, "BT.YES").Calls(&ConfirmPopup::Submit, "Submit");
}

}  // namespace

void AddPrestigePopups(Object& hud) {
    AddPopup(hud, &BuildArtifactAndPrestigePopup);
    AddPopup(hud, &BuildMoreBeanPopup);
    AddPopup(hud, &BuildPrestigeAskPopup);
    AddPopup(hud, &BuildConfirmPopup);
}
