/*
 * Shows the player's best cannon and, on request, hands a picture of it and a text to the share
 * chooser. Show and Share each look the card up through BestCard, the one with its straight sprite
 * and the other with its italic one. The reward is not given by Share but by OnShared.
 */
#include "services/device/SharePopup.h"

#include "economy/boxes/GoldBoxData.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/util/Logger.h"
#include "game/board/CardResource.h"
#include "game/startup/Constants.h"
#include "platform/objects/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Wording.h"
#include "services/device/ShareMessage.h"
#include "services/device/SpriteCapture.h"
#include "services/device/Twitter.h"

namespace {

constexpr int REWARD_DRAWS = 99;

// The top card counts from 1 and the list from 0. With 30 cards, a top card of 12 gives index 11,
// and one of 35 gives the last, 29. A top card of 0 wraps round to a huge index, and at() throws.
const CardData& BestCard() {
    const auto& cards = CardResource::Instance().cardsData;
    return cards.at(std::min(cards.size(), size_t(PreslessData::Instance().TopCard())) - 1);
}

}  // namespace

void SharePopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    Logger::Debug(Owner().name);

    const CardData& card = BestCard();
    cannonIcon->sprite = card.straightCannonSprite;
    const std::string& name = Localizer::GetString(_Keys::CannonName(card.level));
    description->SetText(Localizer::GetString("LABEL.CANNON_UNLOCKED", name));
}

// A picture that cannot be made ends the share before the chooser opens, with nothing paid, and the game plays on.
void SharePopup::Share() {
    Dismiss(false);
    // Declared outside the try block so that the handler can see it: it is still empty if getting
    // the path has failed.
    FileUtils::Path path;
    try {
        path = FileUtils::GetTemporaryPath("share.png");
        SpriteCapture::Capture(*BestCard().italicCannonSprite, path);
    } catch (const std::exception& failure) {
        // The capture has logged its own failure, but not that of the folder it writes into.
        if (path.empty()) Logger::ErrorFormat("Failed to capture image {0}", failure.what());
        return;
    }

    std::string text = Localizer::GetString("SSM.NEW_TURRET");
    text = Wording::Replace(text, "{X2}", ShareMessage::Instance().appHashTag);
    text = Wording::Replace(text, "{X3}", ShareMessage::GetStoreLink());
    // Tweet ignores the service and the two coordinates, so these values have no effect.
    Twitter::Tweet(Twitter::ServiceType::Twitter, text, path, 0.5f, 0);
}

void SharePopup::OnShared() {
    const bool chest = Random::Range(0, REWARD_DRAWS) < Constants::GoldBoxChestTypePercent;
    HUD1::instance->ShowGoldBoxPopUp(GoldBoxData(chest ? GoldBoxType::Chest : GoldBoxType::Normal));
}
