/*
 * Holds the state of one card and ties its damage to its level. Whatever changes the level or the
 * revealed flag ends in BindUpgradeData, which points one lasting damage node at the matching
 * source. Anyone who holds that node therefore follows the card through upgrades without asking
 * again.
 */
#include "game/board/Card.h"

#include "foundation/formula/BridgedParameter.h"
#include "foundation/util/Logger.h"
#include "game/battle/DamageCalculator.h"
#include "game/battle/Formular.h"
#include "game/startup/Constants.h"
#include "game/startup/GameConfig.h"
#include "platform/serialization/RecordTable.h"

const RecordTable& Card::Data::Table() {
    static const auto table = RecordTable::Class<Data>("Card+Data", {
                                                                        {"level", &Data::level},
                                                                        {"revealed", &Data::revealed},
                                                                        {"mysterious", &Data::mysterious},
                                                                        {"buyFromShop", &Data::buyFromShop},
                                                                        {"watchedVideoBox", &Data::watchedVideoBox},
                                                                    });
    return table;
}

Card::Card(int level, bool isRevealed, bool isMysterious, bool isBuyFromShop, bool isWatchedVideoBox)
    : level(level),
      damageParameter(std::make_shared<BridgedParameter>(std::string())),
      revealed(isRevealed),
      mysterious(isMysterious),
      buyFromShop(isBuyFromShop),
      watchedVideoBox(isWatchedVideoBox) {
    BindUpgradeData();
}

// Does nothing once the card is revealed; from then on the level rises through Upgrade.
void Card::SetLevel(int value) {
    if (revealed) return;
    level = SecuredInt(value);
    BindUpgradeData();
}

void Card::Reveal() {
    // The flag must be set first, because the binding reads it to decide whether there is any
    // damage.
    revealed = true;
    BindUpgradeData();
}

void Card::Upgrade() {
    // The top level is a quiet stop, while upgrading a closed card is reported as an error.
    // Neither changes the card.
    if (level >= Constants::MAX_CARD_LEVEL) return;
    if (!revealed) return Logger::ErrorFormat("Card {0} is nor revealed", *this);
    ++level;
    BindUpgradeData();
}

void Card::BindUpgradeData() {
    // A closed card gets a null source. The node itself is kept and only renamed and pointed
    // elsewhere, so level 3 reads "(Bridged 3)".
    const auto* const weapon = revealed ? DamageCalculator::Instance()->Item(level) : nullptr;
    damageParameter->SetName(Format("(Bridged {0})", Level()));
    damageParameter->SetSource(weapon ? weapon->TotalDamage() : nullptr);
}

ParameterPtr Card::DamageEvaluator() const {
    return damageParameter;
}

SecuredDouble Card::EffectiveDamage() const {
    return damageParameter->Value() * Formular::Instance().DamageMultiplier()->Value();
}

SecuredDouble Card::AttackDamage() const {
    // Damage per second times the seconds of one attack: 20 per second at 0.5 seconds makes 10 per
    // shot.
    return EffectiveDamage() * GameConfig::Instance().AttackDuration;
}

void Card::BindPersistentData(const Data& data) {
    // Writes the fields directly, since SetLevel would ignore the level on a revealed card. The
    // cell, the highest mark and the lucky merge mark are not part of the data and stay as they
    // are.
    level = data.level;
    revealed = data.revealed;
    mysterious = data.mysterious;
    buyFromShop = data.buyFromShop;
    watchedVideoBox = data.watchedVideoBox;
    BindUpgradeData();
}

std::string Card::ToString() const {
    return Format("(level {0})", Level());
}
