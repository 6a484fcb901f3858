#pragma once

#include "game/board/CardDrag.h"

class SpriteRenderer;
class WorldText;

// The shadow style: the card stays in its cell while a ghost of it, marked with its level, follows the pointer. The
// card moves to where the ghost is released. Its object is active only during a drag.
class DragShadowCard : public CardDrag {
public:
    Ref<SpriteRenderer> picture;
    Ref<WorldText> textView;

    void SetActive(bool active) { Owner().SetActive(active); }
    void SetTarget(CardView& view);
    void FitSize(const CardView& view);

    void OnMouseClick() override;
    void OnMouseClickUp();

private:
    void OnDisable() override { dragging = false; }
    void OnRelease() override { OnMouseClickUp(); }

    Ref<CardView> target;
};
