#pragma once

#include "services/debug/Screenshoter.h"

// The mock banner, in the size that a phone or a tablet would give it. It hides itself unless it was asked for.
class EditorBannerAd : public Component {
public:
    struct BannerSize {
        std::string ToString() const;

        int width = 0;
        int height = 0;
    };

    static const BannerSize BannerPhone;
    static const BannerSize BannerTablet;

    Ref<Object> phone;
    Ref<Object> tablet;
    bool alwaysShow = false;

    static EditorBannerAd* Banner();
    float2 CanvasSize() const;

    // From density-independent pixels on that device to canvas units.
    static BannerSize ActualBannerSize(const Screenshoter::Resolution& resolution, BannerSize size, float2 canvasSize);

    void SetShown(bool shown);

private:
    void OnEnable() override;
};
