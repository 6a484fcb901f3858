#pragma once

#include "economy/shops/ChestOfferView.h"

class Control;
class GemShopPopup;

// One treasure chest in the gem shop's list. Sold out, it no longer opens.
class ChestView : public ChestOfferView {
public:
    Ref<Text> nameTxt;
    Ref<Control> showChestPopupBtn;
    Ref<Object> buyButtonOnObj;
    Ref<Object> buyButtonOffObj;
    Ref<Text> soldOutPriceTxt;
    Ref<Object> soldOutObj;

    void Init(std::shared_ptr<ChestOffer> offer, GemShopPopup& shop);
    void OnClickShowChestPopup();

private:
    Ref<GemShopPopup> gemShopPopup;
};
