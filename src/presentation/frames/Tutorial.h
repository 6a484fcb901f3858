#pragma once

#include <string_view>

#include "presentation/frames/MonoFrame.h"

// How to play, shown once, at the first start. Its button appears only after a moment, so that an eager tap does not
// skip it; the back key works at once.
class Tutorial : public MonoFrame {
public:
    static constexpr std::string_view SHOWN_KEY = "Tutorial";  // in the preferences

    float timeSkip = 1.5f;  // seconds
    Ref<Object> textOk;

    void Show(const std::any& data, bool animated) override;
    void Resume(bool animated) override;
    void OnCloseButtonClicked() override;

private:
    Routine IEShowText();

    bool isCanSkip = false;
};
