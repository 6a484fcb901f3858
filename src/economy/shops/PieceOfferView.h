#pragma once

#include <memory>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class Image;
class PieceOffer;
class PiecesBackground;
class Text;

// What an offer of pieces shows both in the gem shop's list and in its purchase popup: the cannon, the pieces that the
// player has of it, and the price of the next.
class PieceOfferView : public Component {
public:
    Ref<Image> cardDealIconImg;
    Ref<Text> priceTxt;
    Ref<Text> pieceTxt;
    Ref<Image> pieceIconImg;
    Ref<PiecesBackground> piecesBackground;
    Color enoughPieceColor;
    Color notEnoughPieceColor;

protected:
    void ShowOffer() const;

    std::shared_ptr<PieceOffer> dealItem;
};
