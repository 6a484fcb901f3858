#pragma once

#include <memory>
#include <string_view>

#include "foundation/storage/SecuredDouble.h"
#include "game/startup/Constants.h"
#include "platform/input/PointerHandlers.h"
#include "platform/objects/Color.h"
#include "platform/objects/Component.h"
#include "presentation/audio/SoundGroup.h"

class BoxCollider;
class CannonFireAnim;
class Card;
class ControlShadowText;
class Figure;
class SkeletalAnimation;

// A card on screen: a box while it is closed, then a cannon with its damage written under it. A view is built for one
// level, so a card that changes its level needs a new one.
class CardView : public Component, public PressHandler {
public:
    // The sorting layers of a card at rest, on the move, and about to be merged into.
    static constexpr std::string_view RESTING_LAYER = Constants::StaticCardLayerName;
    static constexpr std::string_view MOVING_LAYER = Constants::MovingCardLayerName;
    static constexpr std::string_view HIGHLIGHT_LAYER = Constants::HightlightCardLayerName;

    int ID = 1;  // the level it was built for
    std::shared_ptr<Card> card;

    Ref<ControlShadowText> damageTxt;
    Ref<CannonFireAnim> cannonAnim;
    Ref<SkeletalAnimation> reCall;
    Ref<SkeletalAnimation> box;
    Ref<BoxCollider> boxCollider2D;
    const Figure* boxSpecial = nullptr;
    const Figure* boxBuyFromShop = nullptr;
    const Figure* boxWatchedVideo = nullptr;
    Color damageNormalColor;
    Color damageNormalShadowColor;
    Color damageHighlightColor;  // of the best cards on the board
    Color damageHighlightShadowColor;

    void SetContent(std::shared_ptr<Card> shown);
    bool IsRevealed() const;
    SecuredDouble CardDamage() const;

    // Opens a closed card, or hands a mysterious one to the lucky box and hides until that shows it again.
    void RevealCard();

    // Beams the cannon away for a prestige, after a random wait between the two times.
    void ReCall(float min, float max);

    void UpdateCardDamage();
    void ShowDamage(bool show);
    void UpdateSortingOrder(int row);
    void UpdateSortingLayerName(std::string_view layer);
    void SetHighLight(bool on) { UpdateSortingLayerName(on ? HIGHLIGHT_LAYER : RESTING_LAYER); }
    void UpdateHightlightCard();
    void SetDim(bool isDim);
    void DimOtherCard(int level, bool isDim);

    void SetCannonSound(SoundIndex group) { soundIndex = group; }
    void PlaySoundAttack() const;
    void PlaySoundPrepare() const;

    // Seats the view on the origin of another object.
    void SetParent(Object& parent);
    void Destroy();

    // The pointer in the board's world.
    static float3 MousePosition();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const Figure* SpecialBox() const;
    Routine Recall(float min, float max);

    SoundIndex soundIndex = SoundIndex::CANNON_GROUP_1;
    int soundId = 0;  // tells this cannon's sounds from the others'
    bool dimmed = false;
};
