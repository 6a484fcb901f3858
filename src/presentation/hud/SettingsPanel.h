#pragma once

#include "presentation/frames/MonoFrame.h"

// The popup behind the gear: the options, and the way to the other panels and to the maker's pages.
class SettingsPanel : public MonoFrame {
public:
    Ref<Object> gdpr;  // the consent block

    void Show(const std::any& data, bool animated) override;
    void Close() { Dismiss(false); }

    // Shows or hides the consent block, and sizes the sheet to match.
    void ApplyGdpr(bool applicable);
    void ToggleGdpr() { ApplyGdpr(!gdpr->ActiveSelf()); }

    void OnClick_LanguageBtn();
    void OnClick_StatisticBtn();
    void OnClick_SupportBtn();
    void OnClick_RateBtn();
    void OnClick_GDPR();
    void OnClick_FacebookBtn();
    void OnClick_TwitterBtn();
    void OnClick_MoreGameBtn();
};
