#pragma once

#include <filesystem>
#include <string>

#include "platform/objects/Component.h"

// The parent of the mock ads, dialog and share sheet. Outside a debug run it removes itself as it wakes. An operation
// that finds no canvas, or not its view, logs an error.
class MockCanvas : public Component {
public:
    static inline Ref<MockCanvas> Instance;

    // Without a canvas, `notComplete` runs at once.
    static void ShowIncentivized(Action complete, Action notComplete);
    static void ShowInterstitial(Action callback);
    static void ShowBanner();
    static void HideBanner();
    static void ShowDialog(std::string_view title, std::string_view message, std::string_view okButton,
                           std::string_view cancelButton, std::string_view moreButton);
    static void Share(const std::string& message, const std::filesystem::path& imagePath);

    // Applies the paddings of the screen's edges again.
    static void ResetView();

private:
    void Awake() override;
};
