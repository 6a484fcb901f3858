/*
 * Sizes and shows a mock banner as it would look on a phone or a tablet. SetShown switches the
 * object on or off, and switching it on runs OnEnable, which picks the layout and scales it to the
 * root canvas.
 */
#include "services/ads/EditorBannerAd.h"

#include "platform/objects/Scene.h"
#include "platform/serialization/Format.h"
#include "platform/ui/Canvas.h"
#include "services/device/Device.h"

const EditorBannerAd::BannerSize EditorBannerAd::BannerPhone{320, 50};
const EditorBannerAd::BannerSize EditorBannerAd::BannerTablet{728, 90};

std::string EditorBannerAd::BannerSize::ToString() const {
    return Format("{0}x{1}", width, height);
}

EditorBannerAd* EditorBannerAd::Banner() {
    // Includes inactive objects, because a hidden banner is one.
    const std::vector<EditorBannerAd*> banners = Scene::FindAll<EditorBannerAd>(Among::All);
    return banners.empty() ? nullptr : banners.front();
}

float2 EditorBannerAd::CanvasSize() const {
    // Needs a canvas above the banner. Nested canvases are passed by, since the size is taken from
    // the root.
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    while (!canvas->IsRoot()) canvas = canvas->Owner().Parent()->GetInParents<Canvas>();
    return canvas->Owner().Size();
}

EditorBannerAd::BannerSize EditorBannerAd::ActualBannerSize(const Screenshoter::Resolution& resolution, BannerSize size,
                                                            float2 canvasSize) {
    // Goes from dp to device pixels to canvas units and cuts off the fraction each time. A 320x50
    // banner with widthDp 375, width 1080 and a canvas 1000 wide gives 921 pixels, then 852 units,
    // and a height of 133.
    const int pixels = int(float(size.width) / float(resolution.widthDp) * float(resolution.width));
    const int width = int(float(pixels) / float(resolution.width) * canvasSize.x);
    return {width, int(float(width) / float(size.width) * float(size.height))};
}

void EditorBannerAd::SetShown(bool shown) {
    // Set before activating, since OnEnable reads it and would switch the object off again.
    alwaysShow = shown;
    Owner().SetActive(shown);
}

void EditorBannerAd::OnEnable() {
    if (!alwaysShow) return Owner().SetActive(false);

    const bool onTablet = Device::IsTablet();
    phone->SetActive(!onTablet);
    tablet->SetActive(onTablet);
    const BannerSize size = onTablet ? ActualBannerSize({"Tablet", 1536, 2048, 768, 1024}, BannerTablet, CanvasSize())
                                     : ActualBannerSize({"Phone", 1080, 1920, 375, 667}, BannerPhone, CanvasSize());
    (onTablet ? tablet : phone)->SetSize(float2(size.width, size.height));
}
