/*
 * Paints one row of the card shop and carries out the two ways to get its card. Setup binds the
 * row to a level, its pictures and its piece, and has to run before UpdateUI, which reads them.
 * The shop decides the row's state; the row derives its look and its right to sell from that. A
 * purchase places the card and then takes the gold, while a video holds a board slot until its
 * outcome is known.
 */
#include "economy/shops/CardItem.h"

#include "economy/achievements/AchievementSystem.h"
#include "economy/pieces/PieceManager.h"
#include "economy/shops/CardShopPopup.h"
#include "economy/shops/GameData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/Settings.h"
#include "game/board/CardResource.h"
#include "game/board/Game.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/BottomBanner.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"
#include "presentation/localization/Wording.h"
#include "services/ads/VideoOffer.h"

using Kestrom::Settings;

namespace {

void NotifyFullBoard() {
    HUD1::instance->ShowNotification(Localizer::GetString("MORE.FULL_CARD_HEADER"),
                                     Localizer::GetString("MORE.FULL_CARD_DES"), false);
}

void OnVideoNotCompleted() {
    // Gives back the slot that WatchVideo held, since no card is coming to fill it.
    Game::instance->SetHoldingSlot(false);
    VideoOffer::NotifyNotCompleted();
}

std::string EvolutionText(const Piece& piece) {
    if (piece.EvolvedMax()) return Wording::ToUpper(Localizer::GetString("BT.MAX"));
    // The count starts at 0 and the label at 1, so a piece that has evolved twice reads as level
    // 3.
    return Localizer::GetString("MORE.ARTIFACT_LEVEL", std::to_string(piece.EvolvedTimes() + 1));
}

}  // namespace

void CardItem::Setup(int cardLevel, const CardData& data, CardItemStateShow state, CardShopPopup& shop) {
    level = cardLevel;
    // Just the address is kept, so the data has to outlive the row.
    cardData = &data;
    cardStateShow = state;
    cardShop = shop;
    piece = PieceManager::Instance()->GetPiece(level);
    avatarImage->sprite = data.italicCannonSprite;
    pieceIcon->sprite = data.pieceSprite;
    GameData::Instance().GetOrCreateCardPurchase(level);
}

SecuredDouble CardItem::GetPrice() const {
    return GameData::Instance().CardPrice(level);
}

void CardItem::UpdateUI() {
    ShowCard();
    ShowDetails();
    ShowPrice();
}

void CardItem::EnableWatchVideo(bool enable) {
    watchVideo->SetActive(enable);
}

void CardItem::Purchase() {
    // Read once, so the amount compared with the player's gold is the amount spent, even though
    // the purchase count changes in between.
    const SecuredDouble price = GetPrice();
    if (!OnSale() || Settings::GetCoins() < price) return;
    if (Board::Instance().IsFull()) return NotifyFullBoard();

    // The board also refuses a free cell that a card is flying to, so nothing is paid before the card has landed.
    if (!Game::instance->AddNewCardLevel(level, false, true, false)) return;
    Settings::SpendCoins(price);
    GameData::Instance().UpdateCardPurchaseTimes(level);
    // Sent after the gold and the purchase count have changed, because the open shop answers by
    // repainting its rows from both.
    EventDispatcher::Instance().Dispatch(EventName::COIN_CHANGED);
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::BuyCard, 1);
    BottomBanner::instance->SetNotification(false);
}

void CardItem::WatchVideo() {
    if (Board::Instance().IsFull()) return NotifyFullBoard();
    // When no video starts, no slot is held and the button stays, so the player can try again.
    if (!VideoOffer::Play(VideoOffer::Type::BUY_CARD, {this, &CardItem::OnVideoCompleted}, &OnVideoNotCompleted))
        return;
    Game::instance->SetHoldingSlot(true);
    // Hidden at once; the shop's CheckVideo decides whether the button comes back.
    EnableWatchVideo(false);
}

void CardItem::ShowCannonInfo() {
    cardShop->ShowCannonInfo(*cardData);
}

void CardItem::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::CHANGE_PIECE, {this, &CardItem::OnChangedPiece});
}

void CardItem::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::CHANGE_PIECE, {this, &CardItem::OnChangedPiece});
}

// An evolution also raises the damage of every level above.
void CardItem::OnChangedPiece(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload that is not an int, so such an event
    // is ignored instead of throwing.
    const int* const changedLevel = std::any_cast<int>(&payload);
    if (changedLevel && *changedLevel <= level) UpdateUI();
}

std::string CardItem::CardName() const {
    return Localizer::GetString(_Keys::CannonName(level));
}

void CardItem::ShowCard() {
    // A row that is known but not on sale shows its name and details and can be tapped, yet keeps
    // the disabled background and colours.
    const bool known = cardStateShow != CardItemStateShow::Hide;
    cardDetailImage->sprite = OnSale() ? detailBackgroundEnable : detailBackgroundDisable;
    cardDetailImage->Owner().Get<Control>()->interactable = known;
    avatar->SetActive(known);
    avatarDisableImage->Owner().SetActive(!known);
    cardNameText->SetText(known ? CardName() : std::string(hiddenInfo));
    cardNameText->color = OnSale() ? enableNameColor : disableNameColor;
    details->SetActive(known);
    descriptionDisable->SetActive(!known);
}

void CardItem::ShowDetails() {
    levelText->SetText(EvolutionText(*piece));
    damageText->SetText(CardShopPopup::GetCardDamage(level).Ceiling().FormattedString());
    damageText->color = OnSale() ? damageEnableColor : damageDisableColor;
    pieceText->SetText(piece->StatusText());
    pieceText->color = pieceIcon->color = damageIcon->color = OnSale() ? pieceEnableColor : pieceDisableColor;
    pieceBar->SetFillAmount(piece->Progress());
}

void CardItem::ShowPrice() {
    // Being affordable includes being on sale, so the price colour, the button and the deploy
    // label agree. Gold equal to the price is enough, as it is in Purchase.
    const bool affordable = OnSale() && Settings::GetCoins() >= GetPrice();
    priceText->SetText(OnSale() ? GetPrice().FormattedString() : "?");
    priceText->color = goldImage->color = affordable ? priceEnableColor : priceDisableColor;
    purchaseImage->sprite = affordable ? purchaseEnableSprite : purchaseDisableSprite;
    deployTextEnable->SetActive(affordable);
    deployTextDisable->SetActive(!affordable);

    const bool neverBought = GameData::Instance().GetCardPurchaseTimes(level) == 0;
    // The last level seen still counts as new: with the mark at 9, affordable rows 9 and 10 that
    // were never bought show the badge, and row 8 does not.
    textNew->SetActive(affordable && neverBought && level >= Settings::MaxLevelSeenShopCannon());
}

void CardItem::OnVideoCompleted() {
    const bool landed = Game::instance->AddNewCardLevel(level, false, false, true);
    // Released after the attempt to place the card, and also when it fails, so the slot does not
    // stay held.
    Game::instance->SetHoldingSlot(false);
    if (!landed) return NotifyFullBoard();
    // Reached only when the card has landed, so a failed placement uses up no video. The lower
    // count also moves the next offer one level up.
    Settings::SetWatchShopVideoNumber(Settings::WatchShopVideoNumber() - 1);
    HUD1::instance->ShowReceivedCardPopup(CardName(), true);
}
