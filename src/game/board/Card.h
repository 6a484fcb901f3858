#pragma once

#include <memory>
#include <string>

#include "foundation/formula/IParameter.h"
#include "foundation/storage/SecuredInt.h"

class BridgedParameter;
struct BoardCell;

// A cannon on the board. It starts as a closed box or comes revealed out of a merge, and deals the damage of its level
// only once it is revealed. Cards are shared: a view may hold one that has already left the board.
class Card {
public:
    struct Data {
        SecuredInt level;
        bool revealed = false;
        bool mysterious = false;
        bool buyFromShop = false;
        bool watchedVideoBox = false;

        static const RecordTable& Table();
    };

    Card(int level, bool isRevealed, bool isMysterious = false, bool isBuyFromShop = false,
         bool isWatchedVideoBox = false);
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    int Level() const { return level; }
    void SetLevel(int value);  // only while the card is closed

    bool IsRevealed() const { return revealed; }
    void Reveal();

    // One level up, for a revealed card.
    void Upgrade();

    // Points the damage node at the card's level, or at nothing while the card is closed.
    void BindUpgradeData();

    // Where a closed card came from, which decides how its box looks and opens.
    bool IsMysterious() const { return mysterious; }
    void SetIsMysterious(bool value) { mysterious = value; }
    bool IsBuyFromShop() const { return buyFromShop; }
    void SetIsBuyFromShop(bool value) { buyFromShop = value; }
    bool IsWatchedVideoBox() const { return watchedVideoBox; }
    void SetIsWatchedVideoBox(bool value) { watchedVideoBox = value; }

    bool FromLuckyMerge() const { return fromLuckyMerge; }
    void SetFromLuckyMerge(bool value) { fromLuckyMerge = value; }

    // The board keeps these two up to date. The cell is null off the board.
    BoardCell* Cell() const { return cell; }
    void SetCell(BoardCell* value) { cell = value; }
    bool IsHighest() const { return highest; }
    void SetIsHighest(bool value) { highest = value; }

    // The damage per second before and after the damage multiplier, and that of one shot.
    ParameterPtr DamageEvaluator() const;
    SecuredDouble EffectiveDamage() const;
    SecuredDouble AttackDamage() const;

    // A card is saved inside the board's record.
    Data GetPersistentData() const { return {level, revealed, mysterious, buyFromShop, watchedVideoBox}; }
    void BindPersistentData(const Data& data);

    std::string ToString() const;

private:
    SecuredInt level;
    std::shared_ptr<BridgedParameter> damageParameter;
    bool revealed;
    bool mysterious;
    bool buyFromShop;
    bool watchedVideoBox;
    bool fromLuckyMerge = false;
    bool highest = false;
    BoardCell* cell = nullptr;
};
