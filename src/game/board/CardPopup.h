#pragma once

#include <memory>

#include "presentation/frames/MonoFrame.h"

class Card;
class Image;
class Text;

// The base of the popups that show one card by its picture and name. Show takes a std::shared_ptr<Card>.
class CardPopup : public MonoFrame {
public:
    Ref<Image> cardImage;
    Ref<Text> cardName;

    void Show(const std::any& data, bool animated) override;

protected:
    virtual void Refresh();

    std::shared_ptr<Card> card;
};
