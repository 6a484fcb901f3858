/*
 * Runs the support form from opening to sending. Show makes a new topic list and clears the
 * fields, Submit either shows the first problem or sends the message, and Dismiss destroys the
 * list. The result of the request comes after the form has been dismissed, so it goes to a free
 * function that needs nothing from the popup.
 */
#include "services/device/SupportPopup.h"

#include <re2/re2.h>

#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "services/device/Feedback.h"

namespace {

constexpr std::string_view ISSUE_KEYS[] = {"SUP.ISSUE1", "SUP.ISSUE2", "SUP.ISSUE6", "SUP.ISSUE3", "SUP.ISSUE5"};

void ReportIfNotSent(const HttpResponse& response) {
    if (!response.Failed()) return;
    HUD1::instance->ShowNotification(Localizer::GetString("SUP.NOT_SENT_HEADER"), Localizer::GetString("SUP.NOT_SENT"),
                                     false);
}

}  // namespace

bool SupportPopup::IsEmail(const std::string& text) {
    // The pattern is compiled once, at the first call. The whole text has to match, so "a@b" is
    // refused: the part after the @ must end in a dot and at least two letters.
    static const RE2 pattern(R"([_A-Za-z0-9+-]+(\.[_A-Za-z0-9-]+)*@[A-Za-z0-9-]+(\.[A-Za-z0-9]+)*\.[A-Za-z]{2,})");
    return RE2::FullMatch(text, pattern);
}

void SupportPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    issues.clear();
    for (const std::string_view key : ISSUE_KEYS) issues.push_back(Localizer::GetString(key));

    dropdown = dropdownTemplate.Instantiate(dropdownPlace).Get<Dropdown>();
    dropdown->SetOptions(issues);
    // The label also marks a list in which nothing has been chosen: FirstProblem compares the
    // caption with it, so no topic may have the same text.
    dropdownLabel = Localizer::GetString("SUP.ISSUE");
    dropdown->caption->SetText(dropdownLabel);

    emailInput->SetText("");
    commentInput->SetText("");
    HideErrorPoup();
}

void SupportPopup::Dismiss(bool animated) {
    // There is no list yet if the popup is dismissed before it was ever shown.
    if (dropdown) dropdown->Owner().Destroy();
    MonoFrame::Dismiss(animated);
}

void SupportPopup::Submit() {
    if (const std::string_view problem = FirstProblem(); !problem.empty()) {
        SoundManager::instance->PlaySoundSubmitFail();
        errorMessage->SetText(Localizer::GetString(problem));
        errorPopup->SetActive(true);
        return;
    }

    FeedbackData message;
    message.SetEmail(emailInput->GetText());
    // The options were set from issues, so the chosen position is valid in both.
    message.SetCategory(issues[size_t(dropdown->Value())]);
    message.SetComment(commentInput->GetText());
    Feedback::Send(std::move(message), &ReportIfNotSent);

    Dismiss(true);
    HUD1::instance->ShowThankyouPopup(Localizer::GetString("THANK.SUPPORT_TITTLE") + "_" +
                                      Localizer::GetString("THANK.SUPPORT_CONTENT"));
}

void SupportPopup::LateUpdate() {
    if (Input::PointerDown()) HideErrorPoup();
}

std::string_view SupportPopup::FirstProblem() const {
    if (emailInput->GetText().empty()) return "SUP.MAIL_BLANK";
    if (!IsEmail(emailInput->GetText())) return "SUP.MAIL_INVALID";
    if (dropdown->caption->GetText() == dropdownLabel) return "SUP.ISSUE_BLANK";
    if (commentInput->GetText().empty()) return "SUP.COMMENT_BLANK";
    return {};
}
