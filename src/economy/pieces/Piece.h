#pragma once

#include <string>

#include "foundation/formula/IParameter.h"
#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredLong.h"

class DataValue;
struct Sprite;

// The evolution pieces of one card level, and the evolutions bought with them. Each evolution triples that level's
// damage and doubles the pieces that the next one takes.
class Piece : public IDataPersistent, public Tracked {
public:
    struct Data : AbstractPersistentData {
        static const RecordTable& Table();

        SecuredInt pieces;
        SecuredInt level;  // the evolutions, not the card level
    };

    explicit Piece(const DataValue& data);

    const std::string id;
    const int cardLevel;
    const Sprite* const icon;          // the falling drop
    const Sprite* const cardDealIcon;  // in shops and popups

    Event<Piece&> OnEvolved;

    int CurrentPieces() const { return currentPieces; }
    void CollectPieces(int count) { currentPieces += count; }
    void SpendPieces(int count);

    int EvolvedTimes() const { return evolvedTimes; }
    bool EvolvedMax() const;
    int EvolvePiecesRequire() const;
    bool HasEnoughPieces() const { return currentPieces >= EvolvePiecesRequire(); }
    bool EvolveAvailable() const { return !EvolvedMax() && HasEnoughPieces(); }
    float Progress() const;       // towards the next evolution, from 0 to 1; 1 when there is none
    int64_t EvolvePrice() const;  // gems

    // Takes the pieces. The caller tests EvolveAvailable and charges the gems.
    void Evolve();

    // The damage multiplier now and after one more evolution, and the former as a formula node.
    double BonusDamage() const;
    double NextBonusDamage() const;
    const ParameterPtr& DamageMultiplier() const { return bonusDamageParameter; }

    // "7/20", or the bare count when there is nothing left to evolve.
    std::string StatusText() const;

    void Wakeup() { SetEvolvedTimes(0); }

    std::string Key() const override { return id; }
    StoredValue GetPersistentData() const override;
    void BindPersistentData(const StoredValue& record) override;

private:
    void SetEvolvedTimes(int times);

    int evolvedTimes = 0;
    int currentPieces = 0;
    ParameterPtr bonusDamageParameter;
};
