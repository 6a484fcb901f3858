#pragma once

#include "presentation/frames/MonoFrame.h"
#include "services/ads/VideoData.h"

class Image;
class Text;

// The base of the popups that describe a reward and offer a video for it. Their data is a VideoData.
class VideoOfferPopup : public MonoFrame {
public:
    Ref<Image> descriptionIcon;
    Ref<Text> descriptionText;

    void Show(const std::any& data, bool animated) override;

    // The popup stays while no video is ready.
    void WatchVideo();
    void Close() { Dismiss(false); }

protected:
    VideoData videodata;

private:
    virtual void ShowTexts(const VideoUI& ui) = 0;
};
