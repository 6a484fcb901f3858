/*
 * Fills the popup for one piece offer, fades it in, and sells from that offer on each tap.
 * UpdateUI has to come first, with an offer that is not null, since a purchase works on the offer
 * it stored.
 */
#include "economy/shops/CardDetailPopup.h"

#include "economy/pieces/PieceOffer.h"
#include "economy/shops/GemPrice.h"
#include "economy/shops/RewardBurst.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/FormattedCount.h"
#include "foundation/storage/PreslessData.h"
#include "game/startup/Bootstrap.h"
#include "game/startup/Constants.h"
#include "game/startup/SessionSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/frames/HUD1.h"
#include "presentation/frames/HUDAnimation.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"

void CardDetailPopup::UpdateUI(std::shared_ptr<PieceOffer> offer) {
    dealItem = std::move(offer);
    cardNameTxt->SetText(Localizer::GetString(_Keys::CannonName(dealItem->GetPiece().cardLevel)));
    pieceBuyValueTxt->SetText("+" + FormattedCount(Constants::PieceBuyValue));
    ShowOffer();
    HUD1::instance->hudAnim->FadeIn(*this, {});
}

void CardDetailPopup::OnClickBuy() {
    if (!GemPrice::Check(dealItem->Price())) return;
    // Purchase both changes the offer and returns the gems to take, so the price has to be checked
    // before this call.
    PreslessData::Instance().SpendGems(dealItem->Purchase());
    SoundManager::instance->PlaySoundBuyPiece();
    SpawnRewardBurst(addPieceEffect, pieceIconImg->Owner());
    // Painted again because the purchase has changed the offer that the popup shows.
    ShowOffer();
    EventDispatcher::Instance().Dispatch(EventName::BUY_PIECE);

    // Last, since a save that fails throws.
    SessionSettings::RequestSaveData();
    Bootstrap::SaveDataImmediately();
}
