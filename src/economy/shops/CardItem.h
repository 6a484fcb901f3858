#pragma once

#include <any>
#include <string>
#include <string_view>

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class CardShopPopup;
class Image;
class Piece;
class Text;
struct CardData;
struct Sprite;

// On sale; reached on the board but not on sale yet; or still unknown to the player.
enum class CardItemStateShow { CanBuy, CanNotBuy, Hide };

// One row of the card shop: a cannon with its damage and pieces, and the buttons that buy it or earn it by a video.
class CardItem : public Component {
public:
    static constexpr std::string_view hiddenInfo = "???";

    Ref<Image> cardDetailImage;  // the background, whose tap opens the details
    Ref<Object> avatar;          // the cannon with its tile and evolution
    Ref<Image> avatarImage;
    Ref<Image> avatarDisableImage;
    Ref<Text> cardNameText;
    Ref<Text> levelText;
    Ref<Object> textNew;

    // A hidden card shows the description in place of the details.
    Ref<Object> details;
    Ref<Object> descriptionDisable;
    Ref<Text> damageText;
    Ref<Image> damageIcon;
    Ref<Text> pieceText;
    Ref<Image> pieceIcon;
    Ref<Image> pieceBar;

    Ref<Object> watchVideo;
    Ref<Image> purchaseImage;
    Ref<Image> goldImage;
    Ref<Text> priceText;
    Ref<Object> deployTextEnable;
    Ref<Object> deployTextDisable;

    const Sprite* purchaseEnableSprite = nullptr;
    const Sprite* purchaseDisableSprite = nullptr;
    const Sprite* detailBackgroundEnable = nullptr;
    const Sprite* detailBackgroundDisable = nullptr;

    Color enableNameColor;
    Color disableNameColor;
    Color damageEnableColor;
    Color damageDisableColor;
    Color pieceEnableColor;
    Color pieceDisableColor;
    Color priceEnableColor;
    Color priceDisableColor;

    void Setup(int cardLevel, const CardData& data, CardItemStateShow state, CardShopPopup& shop);

    int Level() const { return level; }
    CardItemStateShow CardStateShow() const { return cardStateShow; }
    void SetCardStateShow(CardItemStateShow state) { cardStateShow = state; }
    bool OnSale() const { return cardStateShow == CardItemStateShow::CanBuy; }
    SecuredDouble GetPrice() const;

    void UpdateUI();
    void EnableWatchVideo(bool enable = true);

    void Purchase();
    void WatchVideo();
    void ShowCannonInfo();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangedPiece(const std::any& payload);

    std::string CardName() const;
    void ShowCard();
    void ShowDetails();
    void ShowPrice();

    void OnVideoCompleted();

    Ref<CardShopPopup> cardShop;
    const CardData* cardData = nullptr;
    Ref<Piece> piece;
    int level = 0;
    CardItemStateShow cardStateShow = CardItemStateShow::Hide;
};
