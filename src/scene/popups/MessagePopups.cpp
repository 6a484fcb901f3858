/*
 * Builds four popups and hands their builders to AddPopup. The notification, the notice and the
 * question are a title and a paragraph without keys, kept in the popup's fields for code to fill,
 * with buttons below. The tutorial is fixed: three rows, each a picture over a sentence, made by
 * AddLesson and pointed at by AddHand.
 */
#include "scene/popups/MessagePopups.h"

#include "presentation/frames/GameConfirmPopup.h"
#include "presentation/frames/NoticePopup.h"
#include "presentation/frames/NotificationPopup.h"
#include "presentation/frames/Tutorial.h"
#include "scene/kit/Gesture.h"
#include "scene/kit/PopupBuilder.h"

namespace {

void BuildNotificationPopup(PopupBuilder<NotificationPopup> popup) {
    popup->headerText = popup.Title();
    popup->statusText = popup.Paragraph();
    // Calls finds the nearest MonoFrame above the button, but names the operation after the
    // receiver, by typeid.
    popup.Button(Tone::Confirm, "BT.OK").Calls(&MonoFrame::OnCloseButtonClicked, "OnCloseButtonClicked");
}

void BuildNoticePopup(PopupBuilder<NoticePopup> popup) {
    popup->title = popup.Title();
    popup->description = popup.Paragraph();
    // Without a key the face is empty, so the caption is added by hand; the popup's `button` field
    // holds that caption, not the RippleButton.
    const auto close = popup.Button(Tone::Confirm).Calls(&NoticePopup::Close, "Close");
    popup->button = close.Value(Ink::Light(36)).Fill(14, 6, 14, 14);
}

void BuildGameConfirmPopup(PopupBuilder<GameConfirmPopup> popup) {
    popup->headerText = popup.Title();
    popup->statusText = popup.Paragraph();
    const auto buttons = popup.Buttons();
    buttons.Button(Tone::Danger, "BT_RATE_NO_BUTTON").Calls(&GameConfirmPopup::NonConfirm, "NonConfirm");
    buttons.Button(Tone::Confirm, "BT.YES").Calls(&GameConfirmPopup::Confirm, "Confirm");
}

// A row with a sentence below; the result is the room for its picture.
Widget<> AddLesson(const Panel& panel, std::string_view key) {
    const auto row = panel.Picture("ui/row").Sized(panel.InnerWidth(), 248);
    // The sentence takes 14 to 90 of the row's 248 units, counted from the bottom; the picture's
    // middle is at 124 + 38 = 162, above it.
    row.Label(key, Ink::Dark(28).Wrapped()).Across(Anchor::Bottom, 52, 76, 20);
    return row.Group("Picture").At(0, 38);
}

void AddHand(const Container& picture, float x, float2 travel = {}) {
    // The group marks the point that is touched, and the hand is drawn down and to the right of
    // it. So `x` is given for the target, not for the hand's picture.
    const auto fingertip = picture.Group("Hand").At(x, -4);
    fingertip.Add<Gesture>(travel);
    fingertip.Icon("icons/hand", 84).At(12, -36);
}

void BuildTutorial(PopupBuilder<Tutorial> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("TUTORIAL.TITLE");
    popup.cross.Hidden();

    const auto open = AddLesson(popup, "TUTORIAL.OPEN");
    open.Skeleton("box:plain", "idle").At(-130, 0);
    open.Icon("icons/arrow_right", 56);
    open.Icon("cannons/wood/upright_01", 140).At(130, 0);
    AddHand(open, -110);

    const auto merge = AddLesson(popup, "TUTORIAL.MERGE");
    merge.Icon("cannons/wood/upright_01", 140).At(-210, 0);
    merge.Icon("cannons/wood/upright_01", 140).At(-50, 0);
    merge.Icon("icons/arrow_right", 56).At(72, 0);
    merge.Icon("cannons/wood/upright_02", 140).At(200, 0);
    // The hand travels from the first cannon to the second: -210 + 160 = -50.
    AddHand(merge, -210, {160, 0});

    const auto tap = AddLesson(popup, "TUTORIAL.TAP");
    // A picture of a button, not a Button, so it does not take the pointer.
    const auto button = tap.Picture("ui/button_orange").Sized(250, 116);
    button.Icon("icons/box", 72).At(-66, 4);
    button.Label("BT.TAP", Ink::Light(48)).At(42, 4).Sized(136, 70);
    AddHand(tap, 104);

    // Built hidden, like the cross above; `textOk` keeps hold of it so that code can show it.
    popup->textOk = popup.Area(92)
                        .Button(Tone::Confirm, "TUTORIAL.START")
                        .Calls(&Tutorial::OnCloseButtonClicked, "OnCloseButtonClicked")
                        .Hidden();
}

}  // namespace

void AddMessagePopups(Object& hud) {
    AddPopup(hud, &BuildNotificationPopup);
    AddPopup(hud, &BuildNoticePopup);
    AddPopup(hud, &BuildGameConfirmPopup);
    AddPopup(hud, &BuildTutorial);
}
