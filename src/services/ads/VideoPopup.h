#pragma once

#include "services/ads/VideoOfferPopup.h"

// The offer of a power-up for a video.
class VideoPopup : public VideoOfferPopup {
public:
    void Show(const std::any& data, bool animated) override;

private:
    void ShowTexts(const VideoUI& ui) override;
};
