#pragma once

#include "economy/shops/PieceOfferView.h"
#include "platform/objects/Template.h"

// The gem shop's popup that sells the pieces of one offer, one for each tap.
class CardDetailPopup : public PieceOfferView {
public:
    Ref<Text> cardNameTxt;
    Ref<Text> pieceBuyValueTxt;
    Template addPieceEffect;  // returns itself to the pool when the popup closes

    void UpdateUI(std::shared_ptr<PieceOffer> offer);
    void OnClickBuy();
};
