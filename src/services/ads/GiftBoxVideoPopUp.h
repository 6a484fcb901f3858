#pragma once

#include "platform/ui/Text.h"
#include "services/ads/VideoOfferPopup.h"

// The offer that was in a gift box.
class GiftBoxVideoPopUp : public VideoOfferPopup {
public:
    Ref<Text> headerText;

private:
    void ShowTexts(const VideoUI& ui) override {
        headerText->SetText(ui.headerText);
        descriptionText->SetText(ui.descriptionText);
    }
};
