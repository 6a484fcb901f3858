#pragma once

#include <vector>

#include "platform/objects/Component.h"

class MonsterGiftDrop;

// Drops an evolution piece of a random card level for each won lap. Drops are reused.
class CardEvolve : public Component {
public:
    Template dropTemplate;  // of an object with a PieceDrop and a MonsterGiftDrop

    // At a world point of the coin camera. Nothing drops until the board has a card of level 2.
    void DropEvolveCard(float3 position);
    void HidePiece(MonsterGiftDrop& drop);

    // Freezes the drops on screen; their pieces are lost.
    void Disable();

private:
    MonsterGiftDrop& TakeDrop();

    std::vector<Ref<MonsterGiftDrop>> activePieces;
    std::vector<Ref<MonsterGiftDrop>> inactivePieces;
};
