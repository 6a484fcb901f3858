#pragma once

#include "economy/shops/PieceOfferView.h"

class GemShopPopup;

// One offer of pieces in the gem shop's list.
class DealItemView : public PieceOfferView {
public:
    void Init(std::shared_ptr<PieceOffer> offer, GemShopPopup& shop);

    // Opens the popup in which it is bought.
    void Purchase();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI() { ShowOffer(); }

    Ref<GemShopPopup> gemShopPopup;
};
