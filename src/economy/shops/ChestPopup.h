#pragma once

#include <vector>

#include "economy/chests/ChestOffer.h"
#include "economy/shops/ChestOfferView.h"
#include "platform/objects/Template.h"

class SoundManager;

// The gem shop's popup that sells one chest and then reveals it, a tap at a time: the gold, the relics, and the pieces
// of each cannon. Everything is credited at the purchase; the reveal only shows it.
class ChestPopup : public ChestOfferView {
public:
    Ref<Object> popupShadowObj;  // the offer
    Ref<Text> headerTxt;

    Ref<Object> giftShadowObj;  // the reveal
    Ref<SkeletalAnimation> openingChest;

    // Each panel is a button that leads to the next step, once it has popped in.
    Ref<Object> goldResultObj;
    Ref<Object> beanResultObj;
    Ref<Object> pieceResultObj;
    Ref<Text> goldResultTxt;
    Ref<Text> beanResultTxt;
    Ref<Text> pieceResultTxt;
    Ref<Text> cardNameTxt;
    Ref<Image> cardIcon;
    Ref<Image> pieceIcon;

    Template goldEffect;
    Template beanEffect;
    Template pieceEffect;

    // Whether the back key may close it: not during the reveal.
    bool CheckTurnOff() const { return checkTurnOff; }

    void UpdateUI(std::shared_ptr<ChestOffer> offer);
    void OnClickBuy();

    void ShowBeanResult();
    void ShowPieceResult();  // the next cannon's, or after the last one the end

private:
    void ShowGoldResult();
    void HideResult();

    using Sound = void (SoundManager::*)();
    void PopIn(Object& panel, const Template& burst, Sound sound = nullptr);
    void ClearResult();
    void SetRevealing(bool revealing);

    bool checkTurnOff = true;
    std::vector<ChestOffer::Share> piecesInChest;
    size_t count = 0;  // how many of them have been shown
    Ref<Object> effect;
};
