/*
 * Forwards each call to a mock view found by its type among the canvas's children, so callers need
 * no reference to the views. The lookups depend on Instance, which Awake sets; a call made before
 * that ends in a logged error. ResetView stands apart: it works on the scene and needs no canvas.
 */
#include "services/ads/MockCanvas.h"

#include "foundation/util/Logger.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Scene.h"
#include "presentation/camera/Padinator.h"
#include "services/ads/EditorBannerAd.h"
#include "services/ads/EditorDialog.h"
#include "services/ads/EditorIncentivizedAd.h"
#include "services/ads/EditorInterstitialAd.h"
#include "services/ads/EditorShare.h"
#include "services/ads/Mediation.h"
#include "services/device/Device.h"

namespace {

// The type alone selects the view; `name` serves only the log. Without a canvas the error names
// "DebugCanvas" instead, which tells the two failures apart.
template <class View>
View* Find(std::string_view name) {
    const MockCanvas* const canvas = MockCanvas::Instance;
    View* const view = canvas ? canvas->Owner().GetInChildren<View>(Among::All) : nullptr;
    if (!view) Logger::ErrorFormat("No {0} found", canvas ? name : "DebugCanvas");
    return view;
}

}  // namespace

void MockCanvas::ShowIncentivized(Action complete, Action notComplete) {
    if (auto* const ad = Find<EditorIncentivizedAd>("Incentivized")) {
        ad->Show(std::move(complete), std::move(notComplete));
    } else if (!Instance) {
        // `notComplete` is still intact here, because the moves happen only in the branch that
        // found an ad.
        notComplete();
    }
}

void MockCanvas::ShowInterstitial(Action callback) {
    if (auto* const ad = Find<EditorInterstitialAd>("InterstitialAd")) ad->Show(std::move(callback));
}

void MockCanvas::ShowBanner() {
    if (auto* const banner = Find<EditorBannerAd>("Banner")) banner->SetShown(true);
}

void MockCanvas::HideBanner() {
    if (auto* const banner = Find<EditorBannerAd>("Banner")) banner->SetShown(false);
}

void MockCanvas::ShowDialog(std::string_view title, std::string_view message, std::string_view okButton,
                            std::string_view cancelButton, std::string_view moreButton) {
    if (auto* const dialog = Find<EditorDialog>("Dialog"))
        dialog->Show(title, message, okButton, cancelButton, moreButton);
}

void MockCanvas::Share(const std::string& message, const std::filesystem::path& imagePath) {
    if (auto* const share = Find<EditorShare>("Share Dialog")) share->Share(message, imagePath);
}

void MockCanvas::ResetView() {
    Logger::DebugFormat("Reseting view: is iPhone X: {0}, is iPad: {1}, should show Ads: {2}", Device::iPhoneX(),
                        Device::IsTablet(), Mediation::ShouldShowAds());
    for (Padinator* const padinator : Scene::FindAll<Padinator>()) padinator->Apply();
}

void MockCanvas::Awake() {
    // Leaves before Instance is set, so without debug the lookups find no canvas and
    // ShowIncentivized goes straight to `notComplete`.
    if (!Engine::Options().debug) return Owner().Destroy();
    Instance = this;
}
