#pragma once

#include <memory>

#include "platform/objects/Component.h"

class ChestOffer;
class Image;
class SkeletalAnimation;
class Text;

// What a treasure chest shows both in the gem shop's list and in its purchase popup: itself, its contents and its
// price. The gold follows the lap that is being fought.
class ChestOfferView : public Component {
public:
    Ref<Image> backgroundImg;
    Ref<SkeletalAnimation> chestFigure;
    Ref<Text> goldTxt;
    Ref<Text> beanTxt;
    Ref<Text> pieceTxt;
    Ref<Text> priceTxt;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void ShowOffer() const;

    std::shared_ptr<ChestOffer> dealItem;

private:
    void DoUpdateUI() const;
};
