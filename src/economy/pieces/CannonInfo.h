#pragma once

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

class EvolveButton;
class Image;
class Piece;
class PiecesBackground;
class SkeletalAnimation;
class Text;
struct CardData;

// The details of one card level, over the card shop: its damage and its way to the next evolution. Here pieces and gems
// are spent on evolving, and the pieces of a fully evolved cannon are sold for gems.
class CannonInfo : public Component {
public:
    Ref<Object> parent;  // the panel with the shade behind it
    Ref<Image> avatar;
    Ref<Text> cannonName;
    Ref<Text> level;
    Ref<Text> damage;
    Ref<Text> nextLevelLabel;
    Ref<Text> nextLevelDamage;  // under the label's object, and hidden with it
    Ref<Text> pieceStatus;
    Ref<Image> pieceIcon;
    Ref<PiecesBackground> piecesBackground;
    Ref<Image> fillPiece;
    Ref<Image> backgroundFillPiece;
    Ref<SkeletalAnimation> evolveEffect;

    // Exactly one of them shows.
    Ref<EvolveButton> levelUpEnable;
    Ref<EvolveButton> levelUpDisable;
    Ref<EvolveButton> sellButton;
    Ref<EvolveButton> sellDisableButton;

    void Show(const CardData& data);
    void Close();

    // Redraws only when the count of pieces has changed. A change of the damage alone redraws the damage.
    void UpdateEvolveState();

    void EvolvedCannon();
    void SellPieces();

private:
    static constexpr int NOT_SHOWN = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateButton() const;
    void HideAllEvolvedButton() const;
    EvolveButton& GetCurrentEvolveButton() const;
    void UpdateDamage();
    void UpdateProgress() const;
    void OnPiecesSpent();

    const CardData* cardData = nullptr;
    Ref<Piece> piece;
    int currentPiece = NOT_SHOWN;
    SecuredDouble shownDamage;
};
