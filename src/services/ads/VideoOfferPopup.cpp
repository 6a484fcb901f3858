/*
 * Keeps the offer given to Show, so that a later click can start its video and close the popup
 * once that has started.
 */
#include "services/ads/VideoOfferPopup.h"

#include "platform/ui/Image.h"
#include "services/ads/VideoOffer.h"

void VideoOfferPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    // Throws std::bad_any_cast when the data is not exactly a VideoData.
    videodata = std::any_cast<VideoData>(data);
    if (!videodata.ui) return;
    descriptionIcon->sprite = videodata.ui->descriptionIcon;
    descriptionIcon->SetNativeSize();
    ShowTexts(*videodata.ui);
}

void VideoOfferPopup::WatchVideo() {
    // The actions are copied, not moved, so a refused click leaves the offer whole for another
    // try.
    if (VideoOffer::Accept(videodata.videoType, videodata.onWatchVideoCompleted, videodata.onWatchVideoNotCompleted))
        Close();
}
