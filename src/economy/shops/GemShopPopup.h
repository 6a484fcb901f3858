#pragma once

#include <memory>
#include <vector>

#include "presentation/frames/MonoFrame.h"

class CardDetailPopup;
class ChestOffer;
class ChestPopup;
class ChestView;
class DealItemView;
class PieceOffer;
class Text;

// The shop that takes gems: the piece deal and the treasure chests, each with the time left to its renewal. An offer is
// bought in one of two popups of the shop's own, which open over its lists and are not on the stack.
class GemShopPopup : public MonoFrame {
public:
    Ref<Object> cardDealObj;
    std::vector<Ref<DealItemView>> dealItems;
    Ref<Text> timeToNextCardDeal;

    Ref<Object> treasureObj;
    std::vector<Ref<ChestView>> chestItems;
    Ref<Text> timeToNextTreasure;

    Ref<Object> closedObj;  // shown in place of the two sections while neither has a deal
    Ref<Text> closedText;

    Ref<CardDetailPopup> cardDealPopup;
    Ref<ChestPopup> chestPopup;

    void Show(const std::any& data, bool animated) override;
    void OnCloseByBackPhysics() override;

    void ShowCardDealPopup(std::shared_ptr<PieceOffer> offer);
    void HideCardDealPopup();
    void ShowChestPopup(std::shared_ptr<ChestOffer> offer);
    void HideChestPopup();

private:
    void OnEnable() override;
    void OnDisable() override;

    void InitCardDealShop();
    void InitTreasureShop();
    void UpdateSections() const;
    Routine CountDown();
};
