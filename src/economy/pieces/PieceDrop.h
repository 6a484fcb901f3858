#pragma once

#include "platform/objects/Component.h"

class Piece;
class SpriteRenderer;

// Which evolution piece a drop stands for.
class PieceDrop : public Component {
public:
    Ref<SpriteRenderer> avatar;

    void Setup(int level);
    void SortingOrder(int order);
    void OnCollected();

private:
    Ref<Piece> piece;
};
