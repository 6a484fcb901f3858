#include "presentation/frames/Tutorial.h"

#include "platform/device/Preferences.h"

void Tutorial::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    StartRoutine(IEShowText());
    Preferences::SetInt(SHOWN_KEY, 1);
}

// Being covered ended the wait, and without it the button would never come.
void Tutorial::Resume(bool animated) {
    MonoFrame::Resume(animated);
    if (!isCanSkip) StartRoutine(IEShowText());
}

void Tutorial::OnCloseButtonClicked() {
    if (isCanSkip) MonoFrame::OnCloseButtonClicked();
}

Routine Tutorial::IEShowText() {
    co_await WaitSeconds(timeSkip);
    textOk->SetActive(true);
    isCanSkip = true;
}
