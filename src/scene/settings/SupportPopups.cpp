/*
 * Builds the support form and the popup that thanks the player for it, and registers both with the
 * hud. The form stacks an email field, a place for the list of topics, a comment field and a
 * footer with the submit button. The fields are complete when the builder returns, but the topics
 * are handed over as a recipe, to be built in the place kept for them. The footer also carries the
 * hidden error message.
 */
#include "scene/settings/SupportPopups.h"

#include "platform/ui/Dropdown.h"
#include "platform/ui/TextInput.h"
#include "presentation/effects/ControlShadowText.h"
#include "scene/kit/PopupBuilder.h"
#include "scene/settings/Stripes.h"
#include "services/device/SupportPopup.h"
#include "services/device/ThankyouPopup.h"

namespace {

constexpr float FIELD_HEIGHT = 84;
constexpr float FIELD_TEXT = 30;
constexpr float FIELD_INSET = 22;

// Makes a framed text field as wide as the panel and returns its input. One line gives a height of
// 84, and each further line adds 30 * 1.2 = 36, so the eight lines of the comment give 84 + 7 * 36
// = 336. The window inside loses 20 above and below, which leaves 296 for 288 of text.
TextInput& AddField(const Panel& panel, std::string name, std::string_view promptKey, int lines) {
    const float height = FIELD_HEIGHT + float(lines - 1) * FIELD_TEXT * 1.2f;
    const auto box = panel.Picture("ui/text_field").Sized(panel.InnerWidth(), height).Solid();
    const auto window = box.Group("Window").Fill(FIELD_INSET, 20, FIELD_INSET, 20);
    const Ink prompt = Ink::Soft(FIELD_TEXT).Left();

    auto& input = box.Add<TextInput>();
    input.name = std::move(name);
    input.multiLine = lines > 1;
    // In a field of several lines the prompt starts at the top, where the first typed line goes.
    input.placeholder = window.Label(promptKey, input.multiLine ? prompt.Top() : prompt);
    input.label = window.Value(Ink::Dark(FIELD_TEXT));
    return input;
}

void BuildTopics(Object& object) {
    const auto box = AsWidget(object).Fill();
    box.Add<Image>("ui/text_field");
    box.Icon("icons/arrow_down", 44).At(Anchor::Right, -44, 0);

    auto& topics = box.Add<Dropdown>();
    topics.name = "SupportPopup.dropdown";
    topics.caption = box.Value(Ink::Dark(FIELD_TEXT).Left()).Fill(FIELD_INSET, 8, 76, 8);
    topics.listSprite = &Sprite::Named("ui/text_field");
    topics.rowSprite = &Sprite::Named(Stripes::SPRITE);
    topics.rowHeight = 72;
    // Runs for each row the dropdown builds, and needs that row to have an Image of its own to
    // colour.
    topics.onRowBuilt += &Stripes::Apply;
}

void BuildSupportPopup(PopupBuilder<SupportPopup> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("SUP.SUPPORT");
    popup->emailInput = AddField(popup, "SupportPopup.emailInput", "SUP.EMAIL", 1);
    popup->dropdownPlace = popup.Area(FIELD_HEIGHT);
    popup->dropdownTemplate = {"Topics", BuildTopics};
    popup->commentInput = AddField(popup, "SupportPopup.commentInput", "SUP.COMMENT", 8);

    const auto footer = popup.Area(92);
    footer.Button(Tone::Confirm, "SUP.SUBMIT").Calls(&SupportPopup::Submit, "Submit");
    // The message belongs to the footer but lies above it: with its centre 84 over the footer's
    // top edge and a height of 100, it covers the band from 34 to 134 over the edge. It therefore
    // takes no room in the form, and a press on it puts it away.
    const auto error = footer.PictureButton("ui/toast").Across(Anchor::Top, 84, 100, 16).Hidden();
    error.Calls(&SupportPopup::HideErrorPoup, "HideErrorPoup");
    error.Icon("icons/exclamation", 60).At(Anchor::Left, 52, 0);
    popup->errorMessage = error.Value(Ink::Light(28).Left().Wrapped()).Fill(96, 10, 20, 10);
    popup->errorPopup = error;
}

void BuildThankyouPopup(PopupBuilder<ThankyouPopup> popup) {
    auto& title = popup.Title().Add<ControlShadowText>();
    // The colour and the offset are set before the shadow is created and updated, so that both
    // calls find them in place.
    title.shadowColor = Palette::INK;
    title.deltaY = 2;
    title.CreateShadowText();
    title.UpdateInfoShadowText();
    popup->title = title;

    popup.Icon("icons/heart", 120);
    popup->desciption = popup.Paragraph();
    popup.Button(Tone::Confirm, "BT.OK").Calls(&ThankyouPopup::HidePopup, "HidePopup");
}

}  // namespace

void AddSupportPopups(Object& hud) {
    AddPopup(hud, &BuildSupportPopup);
    AddPopup(hud, &BuildThankyouPopup);
}
