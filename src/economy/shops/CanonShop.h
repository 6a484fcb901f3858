#pragma once

#include "game/board/Board.h"
#include "platform/objects/Component.h"

class Control;

// Keeps the card shop's button, on the same object, disabled until the board has a card of a level that the shop sells.
class CanonShop : public Component {
public:
    Ref<Object> OnIconObj;
    Ref<Object> OffIconObj;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMergeCard(const Board::MergeResult& merge);
    void EnableShop(bool enable);

    Ref<Control> button;
    bool showingShop = false;  // a merge has opened the shop for good
};
