#pragma once

#include <memory>

class Card;

// The gold box that a cell holds: green for a chest, pink for a normal one.
enum class PigType { None, GreenPigBox, PinkPigBox };

constexpr const char* StoredName(PigType) {
    return "PigType";
}

// One place of the grid, known as Board::Cell. It lives as long as its board, and holds a card, a gold box or nothing.
struct BoardCell {
    bool empty = true;     // no gold box stands here; says nothing about a card
    bool waiting = false;  // a card is on its way from or to here
    bool locked = true;
    int row = 0;
    int column = 0;
    std::shared_ptr<Card> card;
    bool showingLuckyMerge = false;
    PigType pigType = PigType::None;

    // In the middle of a merge, and so out of the player's reach.
    bool Busy() const { return waiting || showingLuckyMerge; }
};
