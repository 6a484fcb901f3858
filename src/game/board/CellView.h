#pragma once

#include <memory>

#include "foundation/events/CallBack.h"
#include "game/board/BoardCell.h"
#include "platform/objects/Component.h"

class CardView;
class Renderer;
class SkeletalAnimation;

// One cell on screen: the cover that it wears while locked, its card view or gold box, and the effects played on it.
class CellView : public Component {
public:
    Ref<Renderer> grass;  // the cover
    Ref<SkeletalAnimation> destroyCardEffect;
    Ref<SkeletalAnimation> mergeCardEffect;
    Template luckyMergeItem;

    BoardCell* cell = nullptr;  // none on the decorative cells beside the board
    Ref<CardView> cardView;

    // Shows what the cell holds. A card view whose card has left is the caller's to remove.
    void Setup(BoardCell& shown);

    void AddCard(std::shared_ptr<Card> card);
    void RemoveCard();

    void ShowMergeCardEffect();
    void ShowOpenCardEffect() { ShowMergeCardEffect(); }
    void ShowLuckyMergeEffect(int baseLevel, int newLevel, CallBack callBack);
    float3 MergeCardScale() const;

    // Breaks the cover if the cell has opened under it.
    void Exploision();

    bool IsInsideRect(float3 world) const;

    void SetActive(bool active) { Owner().SetActive(active); }
    void SetSize(float2 size);
    void ShowGrass(int column);
    void CheckFlipGrass();

private:
    void OnEnable() override;
    void OnDisable() override;

    void FlipGrass(int column);
    Routine RemoveGrass();

    bool firstCheck = false;
    bool grassRemoved = false;  // or being removed
};
