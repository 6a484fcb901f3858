#pragma once

#include <vector>

#include "economy/shops/CardItem.h"
#include "platform/objects/Template.h"
#include "presentation/frames/MonoFrame.h"

class CannonInfo;
class VerticalLayout;

// The shop that sells cards for gold: one row for each level from 2 up, of which those well below the best card can be
// bought. A few times every six hours, one row also offers its card for a video.
class CardShopPopup : public MonoFrame {
public:
    Ref<VerticalLayout> gridCard;
    Template cardItem;
    Ref<Object> cannonInfoParent;
    Ref<CannonInfo> cannonInfo;

    // The shop stays shut until the board shows a card of this level.
    static int OpeningLevel();

    // Builds the rows, once for each scene. The shop need not be showing.
    void Init();

    void Show(const std::any& data, bool animated) override;
    void Dismiss(bool animated) override;
    void Close() { OnCloseButtonClicked(); }
    void OnCloseByBackPhysics() override;

    void ShowCannonInfo(const CardData& cardData);

    // The highest level on sale; 0 when there is none.
    int GetHighestCardLevelUnlocked();

    static SecuredDouble GetCardDamage(int level);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCoinChanged() { UpdateAllCard(); }
    void OnMergeCard();

    static int GetCardsAvaiable(int minCardLevel, int maxCardLevel);
    static int RowsOnSale();
    static CardItemStateShow GetCardState(int index, int cardAvailableNumber);  // the index counts from 1

    void UpdateCardsState();
    void UpdateAllCard();
    void CheckVideo();

    void CaculateGridSize();
    float GetCardItemPositionY(int index) const;
    int RowOfInterest() const;
    void DisplayLastAvaiableCard();

    std::vector<Ref<CardItem>> listCardItems;  // by rising level
    int levelHaveVideo = 0;                    // 0 while no row offers a video
};
