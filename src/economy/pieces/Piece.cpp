/*
 * Counts the pieces and evolutions of one card level and turns the evolutions into a damage
 * multiplier. The evolution count changes only through SetEvolvedTimes, so that the formula node
 * always follows it.
 */
#include "economy/pieces/Piece.h"

#include <algorithm>
#include <cmath>

#include "economy/Tuning.h"
#include "economy/pieces/PieceManager.h"
#include "foundation/formula/Parameter.h"
#include "game/startup/Constants.h"

namespace {

double DamageAfter(int evolutions) {
    // Without evolutions the damage is unchanged. The first one gives the base alone, and each
    // later one multiplies by the power's base once more.
    if (evolutions <= 0) return 1;
    return Constants::EvolvedBonusDamageBase * std::pow(Constants::EvolvedDamageToPow, evolutions - 1);
}

}  // namespace

const RecordTable& Piece::Data::Table() {
    static const auto table =
        RecordTable::Class<Data>("Piece+Data", {{"pieces", &Data::pieces}, {"level", &Data::level}});
    return table;
}

Piece::Piece(const DataValue& data)
    : id(data["id"].Text()),
      cardLevel(data["cardLevel"].Int()),
      icon(Tuning::ReadSprite(data["icon"])),
      cardDealIcon(Tuning::ReadSprite(data["cardDealIcon"])),
      bonusDamageParameter(std::make_shared<Parameter>("Piece of card level " + std::to_string(cardLevel), 1.0)) {}

void Piece::SpendPieces(int count) {
    // Takes no more than there is and nothing for a negative count: 8 asked of 5 takes 5.
    currentPieces -= std::max(0, std::min(count, currentPieces));
}

bool Piece::EvolvedMax() const {
    return evolvedTimes >= Constants::EvolveTimeMax;
}

int Piece::EvolvePiecesRequire() const {
    // Each evolution doubles the need: a base of 10 gives 10, 20, 40. The clamp keeps the shift
    // from being negative or too large.
    return Constants::EvolvePieceNumberBase << std::clamp(evolvedTimes, 0, Constants::EvolveTimeMax);
}

float Piece::Progress() const {
    if (EvolvedMax()) return 1;
    return std::clamp(float(currentPieces) / float(EvolvePiecesRequire()), 0.0f, 1.0f);
}

int64_t Piece::EvolvePrice() const {
    return PieceManager::EvolvePrice(evolvedTimes);
}

void Piece::Evolve() {
    // The pieces go first, because the need grows with the evolution count. The event comes last,
    // so that listeners see the new count and multiplier.
    currentPieces -= EvolvePiecesRequire();
    SetEvolvedTimes(evolvedTimes + 1);
    OnEvolved(*this);
}

double Piece::BonusDamage() const {
    return DamageAfter(evolvedTimes);
}

double Piece::NextBonusDamage() const {
    return DamageAfter(evolvedTimes + 1);
}

std::string Piece::StatusText() const {
    const std::string owned = SecuredDouble(currentPieces).FormattedString();
    return EvolvedMax() ? owned : owned + "/" + SecuredDouble(EvolvePiecesRequire()).FormattedString();
}

StoredValue Piece::GetPersistentData() const {
    return StoredValue::From(Data{{}, currentPieces, evolvedTimes});
}

void Piece::BindPersistentData(const StoredValue& record) {
    const auto data = record.As<Data>();
    // Both numbers are checked before either is stored, so a check that throws leaves the piece as
    // it was.
    const int times = CheckedCount(data.level, Constants::EvolveTimeMax);
    currentPieces = CheckedCount(data.pieces);
    SetEvolvedTimes(times);
}

void Piece::SetEvolvedTimes(int times) {
    evolvedTimes = times;
    bonusDamageParameter->SetValue(BonusDamage());
}
