/*
 * Sells one chest and then plays back what it held. OnClickBuy settles everything at once: it
 * charges the gems, makes the purchase, and notes the gold, the relics and the shares of pieces.
 * The reveal then shows those notes one panel at a time, from ShowGoldResult through
 * ShowBeanResult to repeated calls of ShowPieceResult, the last of which ends in HideResult. PopIn
 * brings in each panel, and SetRevealing switches between the offer and the reveal.
 */
#include "economy/shops/ChestPopup.h"

#include "economy/pieces/PieceManager.h"
#include "economy/shops/GemPrice.h"
#include "economy/shops/RewardBurst.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/FormattedCount.h"
#include "foundation/util/pooling/PoolingMaster.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/frames/HUD1.h"
#include "presentation/frames/HUDAnimation.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"
#include "presentation/localization/Wording.h"

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float2 BURST_POSITION{0, 175};

}  // namespace

void ChestPopup::UpdateUI(std::shared_ptr<ChestOffer> offer) {
    dealItem = std::move(offer);
    SetRevealing(false);
    headerTxt->SetText(Wording::ToUpper(dealItem->GetChest().nameKey.Text()));
    ShowOffer();
    HUD1::instance->hudAnim->FadeIn(*this, {});
}

void ChestPopup::OnClickBuy() {
    const Chest& chest = dealItem->GetChest();
    // Nothing has been drawn, charged or credited yet, so a refusal here leaves the offer as it
    // was.
    if (!GemPrice::Check(chest.Price())) return;
    PreslessData::Instance().SpendGems(chest.Price());

    const int pieceTypesNumber = chest.PieceTypesNumber();
    const std::vector<Piece*> drawn = PieceManager::Instance()->DrawPieces(pieceTypesNumber);
    dealItem->Purchase(drawn, pieceTypesNumber);

    // Noted now, because the fight goes on behind the reveal and changes what the chest would hold.
    goldResultTxt->SetText(chest.Gold().FormattedString());
    beanResultTxt->SetText(FormattedCount(chest.Bean()));
    piecesInChest = dealItem->Shares(drawn, pieceTypesNumber);
    count = 0;

    ShowGoldResult();
    // Sent after Purchase, so that listeners such as DealItemView redraw from the new piece
    // counts.
    EventDispatcher::Instance().Dispatch(EventName::BUY_PIECE);
}

void ChestPopup::ShowGoldResult() {
    SetRevealing(true);
    openingChest->SetFigure(dealItem->GetChest().figure);
    openingChest->Play("open");
    PopIn(*goldResultObj, goldEffect, &SoundManager::PlaySoundGold);
}

void ChestPopup::ShowBeanResult() {
    PopIn(*beanResultObj, beanEffect, &SoundManager::PlaySoundBean);
}

void ChestPopup::ShowPieceResult() {
    // With two shares, the first call shows index 0, the second index 1, and the third finds count
    // at 2 and ends the reveal. A chest without shares ends right after the relics.
    if (count == piecesInChest.size()) return HideResult();
    const ChestOffer::Share& share = piecesInChest[count++];
    SoundManager::instance->PlaySoundShowPiece();
    pieceResultTxt->SetText("+" + FormattedCount(share.count));
    cardNameTxt->SetText(Localizer::GetString(_Keys::CannonName(share.piece->cardLevel)));
    cardIcon->sprite = share.piece->cardDealIcon;
    pieceIcon->sprite = share.piece->icon;
    PopIn(*pieceResultObj, pieceEffect);
}

void ChestPopup::HideResult() {
    SetRevealing(false);
    // GemShopPopup answers this by closing the popup, so the offer's state, back key included, is
    // restored first.
    EventDispatcher::Instance().Dispatch(EventName::BUY_CHEST_COMPLETED);
}

void ChestPopup::PopIn(Object& panel, const Template& burst, Sound sound) {
    ClearResult();
    // Locked until the tween has ended, so that a quick tap cannot skip a panel that is still
    // growing.
    panel.Get<Control>()->interactable = false;
    panel.SetActive(true);
    panel.SetLocalScale(0);

    const auto onShown = [this, &panel, &burst, sound] {
        HUD1::instance->hudAnim->FadeInObj(panel, {});
        // ShowPieceResult passes no sound, because it plays its own before the panel starts to
        // grow.
        if (sound) (*SoundManager::instance.*sound)();
        effect = SpawnRewardBurst(burst, panel, BURST_POSITION);
        panel.Get<Control>()->interactable = true;
    };
    Tween::Scale(panel, float3(1), POP_SECONDS, {this, onShown});
}

void ChestPopup::ClearResult() {
    // The exchange empties the field as the burst goes back to the pool, so a second call, as when
    // SetRevealing and PopIn follow each other, does not return it twice.
    if (effect) vek::pooling::PoolingMaster::Despawn(*std::exchange(effect, nullptr));
    for (const Ref<Object>& panel : {goldResultObj, beanResultObj, pieceResultObj}) panel->SetActive(false);
}

void ChestPopup::SetRevealing(bool revealing) {
    checkTurnOff = !revealing;
    ClearResult();
    popupShadowObj->SetActive(!revealing);
    giftShadowObj->SetActive(revealing);
}
