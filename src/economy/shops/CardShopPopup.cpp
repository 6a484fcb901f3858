/*
 * Builds the rows of the card shop, decides which of them sell, and picks the one that offers a
 * video. Init creates the rows once; after that a merge recomputes their states and repaints them,
 * while a change of gold just repaints. States have to be set before the repaint, because the rows
 * and the video offer both read them. Settings keep the video window, the highest level already
 * seen and whether the shop is open, so these carry over between sessions.
 */
#include "economy/shops/CardShopPopup.h"

#include <algorithm>

#include "economy/pieces/CannonInfo.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/TimeUtils.h"
#include "game/battle/DamageCalculator.h"
#include "game/board/Board.h"
#include "game/board/CardResource.h"
#include "game/startup/Constants.h"
#include "game/startup/GameConfig.h"
#include "platform/objects/Object.h"
#include "platform/ui/LinearLayout.h"
#include "presentation/hud/BottomBanner.h"
#include "services/ads/VideoOffer.h"

using Kestrom::Settings;

namespace {

constexpr int FIRST_ROW_LEVEL = 2;
constexpr int ROWS_ABOVE_INTEREST = 3;
constexpr int VIDEOS_IN_WINDOW = 3;
constexpr int LOWEST_BOARD_LEVEL_FOR_VIDEO = 8;

void RenewVideosWhenDue() {
    const double now = TimeUtils::CurrentSeconds();
    // The window runs from its own renewal, not from the last video watched. Renewal sets the
    // count to three, so unused videos do not add up.
    if (now - Settings::LastCardShopVideo() < Constants::ShopVideoDuration) return;
    Settings::SetLastCardShopVideo(now);
    Settings::SetWatchShopVideoNumber(VIDEOS_IN_WINDOW);
}

// Each video of a window earns a card one level higher than the last. 0 when there is none to offer.
int VideoCardLevel() {
    const int videosLeft = Settings::WatchShopVideoNumber();
    const int best = Board::Instance().MaxCardLevel();
    if (videosLeft < 1 || !VideoOffer::Ready() || best < LOWEST_BOARD_LEVEL_FOR_VIDEO) return 0;
    // If ShopVideoLevel were 4 and the best card 12, three videos left would give level 6, two
    // left 7, and the last one 8.
    return best - Constants::ShopVideoLevel - (videosLeft - 1);
}

void MarkRowsSeen() {
    Settings::SetMaxLevelSeenShopCannon(Settings::MaxLevelNoti());
    Settings::SetShowingCardShopPopup(0);
}

}  // namespace

int CardShopPopup::OpeningLevel() {
    return GameConfig::Instance().CardMinAddition + 1;
}

void CardShopPopup::Init() {
    // Rows start at level 2, so the last one has level MAX_CARD_LEVEL + CardMaxAddition. With 10
    // and -4 that makes 5 rows, levels 2 to 6.
    const int rows = Constants::MAX_CARD_LEVEL - 1 + GameConfig::Instance().CardMaxAddition;
    const int available = RowsOnSale();
    for (int index = 0; index < rows; ++index) {
        const int level = index + FIRST_ROW_LEVEL;
        CardItem& item = *cardItem.Instantiate(&gridCard->Owner()).Get<CardItem>();
        // The loop counts from 0 and GetCardState from 1, so a row's state index is its level less
        // one.
        item.Setup(level, *CardResource::Instance().GetCardData(level), GetCardState(index + 1, available), *this);
        listCardItems.emplace_back(item);
    }
    // Needs the finished list, as the height comes from the number of rows and the size of the
    // first.
    CaculateGridSize();

    // The game ended while the shop was open, so the player has seen its rows.
    if (Settings::MaxLevelSeenShopCannon() != Settings::MaxLevelNoti() && Settings::ShowingCardShopPopup() == 1) {
        MarkRowsSeen();
    }
}

void CardShopPopup::Show(const std::any& data, bool animated) {
    cannonInfoParent->SetActive(false);
    MonoFrame::Show(data, animated);
    DisplayLastAvaiableCard();
    Settings::SetShowingCardShopPopup(1);
}

void CardShopPopup::Dismiss(bool animated) {
    MonoFrame::Dismiss(animated);
    MarkRowsSeen();
    BottomBanner::instance->SetNotification(false);
}

void CardShopPopup::OnCloseByBackPhysics() {
    // The first back press closes just the cannon's details; the next one reaches the shop itself.
    if (cannonInfoParent->ActiveSelf()) return cannonInfoParent->SetActive(false);
    MonoFrame::OnCloseByBackPhysics();
}

void CardShopPopup::ShowCannonInfo(const CardData& cardData) {
    cannonInfoParent->SetActive(true);
    cannonInfo->Show(cardData);
}

int CardShopPopup::GetHighestCardLevelUnlocked() {
    // The rows may be out of date while the shop is closed, so their states are refreshed before
    // they are read.
    UpdateCardsState();
    int highest = 0;
    for (const Ref<CardItem>& item : listCardItems) {
        // The rows on sale are the first ones in the list, so the search can end at the first that
        // is not.
        if (!item->OnSale()) break;
        highest = item->Level();
    }
    return highest;
}

SecuredDouble CardShopPopup::GetCardDamage(int level) {
    return DamageCalculator::Instance()->GetAttackDamage(level);
}

// The shop hears nothing while it is closed or covered, so it catches up here.
void CardShopPopup::OnEnable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::COIN_CHANGED, {this, &CardShopPopup::OnCoinChanged});
    bus.AddListener(EventName::MERGE_CARD, {this, &CardShopPopup::OnMergeCard});
    bus.AddListener(EventName::INCENTIVIZED_CHANGED, {this, &CardShopPopup::UpdateAllCard});
    UpdateCardsState();
    UpdateAllCard();
}

void CardShopPopup::OnDisable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::COIN_CHANGED, {this, &CardShopPopup::OnCoinChanged});
    bus.RemoveListener(EventName::MERGE_CARD, {this, &CardShopPopup::OnMergeCard});
    bus.RemoveListener(EventName::INCENTIVIZED_CHANGED, {this, &CardShopPopup::UpdateAllCard});
}

void CardShopPopup::OnMergeCard() {
    UpdateCardsState();
    UpdateAllCard();
}

int CardShopPopup::GetCardsAvaiable(int minCardLevel, int maxCardLevel) {
    // Both ends count: levels 5 to 8 give 4 rows. An upper end below the lower one still gives 1,
    // so RowOfInterest never starts from a negative count of rows on sale.
    return std::max(1, maxCardLevel - minCardLevel + 1);
}

int CardShopPopup::RowsOnSale() {
    return GetCardsAvaiable(OpeningLevel(),
                            Board::Instance().HighestCardLevel() + GameConfig::Instance().CardMaxAddition);
}

CardItemStateShow CardShopPopup::GetCardState(int index, int cardAvailableNumber) {
    const int highest = Board::Instance().HighestCardLevel();
    // The count of rows on sale is at least 1 even on a new board, so this test keeps the first
    // row hidden until the player has gone beyond level 1.
    if (index <= cardAvailableNumber) return highest > 1 ? CardItemStateShow::CanBuy : CardItemStateShow::Hide;
    // Row 5 holds level 6: a highest level of 6 makes it known but not for sale, and 5 leaves it
    // hidden.
    return highest > index ? CardItemStateShow::CanNotBuy : CardItemStateShow::Hide;
}

void CardShopPopup::UpdateCardsState() {
    const int available = RowsOnSale();
    int index = 0;
    for (const Ref<CardItem>& item : listCardItems) item->SetCardStateShow(GetCardState(++index, available));
}

void CardShopPopup::UpdateAllCard() {
    for (const Ref<CardItem>& item : listCardItems) item->UpdateUI();
    CheckVideo();
}

void CardShopPopup::CheckVideo() {
    RenewVideosWhenDue();
    // Cleared first, so the field stays 0 when the chosen level has no row or its row is not on
    // sale. The 0 that means no offer matches no row, since they start at level 2.
    levelHaveVideo = 0;
    const int level = VideoCardLevel();
    for (const Ref<CardItem>& item : listCardItems) {
        const bool offered = item->Level() == level && item->OnSale();
        item->EnableWatchVideo(offered);
        if (offered) levelHaveVideo = level;
    }
}

void CardShopPopup::CaculateGridSize() {
    Object& grid = gridCard->Owner();
    grid.SetSizeDelta({grid.SizeDelta().x, GetCardItemPositionY(int(listCardItems.size()))});
}

float CardShopPopup::GetCardItemPositionY(int index) const {
    const float rowHeight = listCardItems.front()->Owner().Size().y;
    // With a top padding of 20, rows of 100 and a spacing of 10, row 3 starts at 350. Passing the
    // number of rows gives the height of the whole list.
    return gridCard->padding.top + (rowHeight + gridCard->spacing) * float(index);
}

// The best card that the player can afford; the best on sale when a video is on offer or the gold buys nothing.
int CardShopPopup::RowOfInterest() const {
    // The smaller of the two counts is used because RowsOnSale follows the board and can exceed
    // the rows that were built.
    const int last = std::min(RowsOnSale(), int(listCardItems.size())) - 1;
    if (levelHaveVideo != 0) return last;
    for (int index = last; index >= 0; --index) {
        if (listCardItems[index]->GetPrice() <= Settings::GetCoins()) return index;
    }
    return last;
}

void CardShopPopup::DisplayLastAvaiableCard() {
    const int target = RowOfInterest();
    if (target <= ROWS_ABOVE_INTEREST) return;

    Object& grid = gridCard->Owner();
    // The padding cancels out: with 110 for each row and its spacing, target 7 scrolls by 440,
    // which leaves three rows visible above it.
    const float offset = GetCardItemPositionY(target) - GetCardItemPositionY(ROWS_ABOVE_INTEREST);
    const float endOfList = grid.Size().y - grid.Parent()->Size().y;
    // Capped so that the list does not scroll past its end: a list of 1120 in a view of 800 stops
    // at 320.
    grid.SetAnchoredPosition({0, std::min(offset, endOfList)});
}
