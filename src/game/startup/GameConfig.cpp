/*
 * Loads the play settings as an asset: the constructor reads each field with its default as the
 * fallback, then checks the ranges that the rest of the game relies on.
 */
#include "game/startup/GameConfig.h"

#include "platform/assets/Assets.h"

namespace {

GameControlStyle ReadControlStyle(const DataValue& data) {
    const std::string name = data.Text("DragDrop");
    if (name == "DragDrop") return GameControlStyle::DragDrop;
    if (name == "Swipe") return GameControlStyle::Swipe;
    if (name == "DragShadow") return GameControlStyle::DragShadow;
    // Nothing is returned after this, so Fail must not come back.
    data.Fail("must be DragDrop, Swipe or DragShadow");
}

}  // namespace

GameConfig& GameConfig::Instance() {
    return Assets::Load<GameConfig>("tuning/GameConfig");
}

GameConfig::GameConfig(const DataValue& data) {
    controlStyle = ReadControlStyle(data["controlStyle"]);
    // The member defaults are already set when the body runs, so each field can serve as its own
    // fallback.
    cardBaseDps = data["cardBaseDps"].Double(cardBaseDps);
    criticalDamageMin = data["criticalDamageMin"].Int(criticalDamageMin);
    criticalDamageMax = data["criticalDamageMax"].Int(criticalDamageMax);
    cardDuration = data["cardDuration"].Float(cardDuration);
    probabilityHaveHighCard = data["probabilityHaveHighCard"].Float(probabilityHaveHighCard);
    baseCardCost = data["baseCardCost"].Double(baseCardCost);
    CardMinAddition = data["CardMinAddition"].Int(CardMinAddition);
    CardMaxAddition = data["CardMaxAddition"].Int(CardMaxAddition);
    cellsInit = data["cellsInit"].Int(cellsInit);
    timeMergeCardEffect = data["timeMergeCardEffect"].Float(timeMergeCardEffect);
    AttackDuration = data["AttackDuration"].Float(AttackDuration);
    SpecialAnimCannon = data["SpecialAnimCannon"].Float(SpecialAnimCannon);
    timeDelayShowAd = data["timeDelayShowAd"].Float(timeDelayShowAd);

    data["cardBaseDps"].Require(cardBaseDps > 0, "must be above 0");
    // Checked after all reads, so defaults count too: a file that sets only criticalDamageMin to 6
    // fails against the default maximum of 5.
    data["criticalDamageMax"].Require(criticalDamageMax >= criticalDamageMin, "must not be below criticalDamageMin");
    // The offline cards are the seconds away divided by this.
    data["cardDuration"].Require(cardDuration > 0, "must be above 0");
    data["baseCardCost"].Require(baseCardCost > 0, "must be above 0");
    data["CardMinAddition"].Require(CardMinAddition >= 0, "must not be below 0");
    // Keeps a lucky card from exceeding the best revealed level: with -4 and a best of 10, the
    // highest is 6.
    data["CardMaxAddition"].Require(CardMaxAddition <= 0, "must not be above 0");
    data["AttackDuration"].Require(AttackDuration > 0, "must be above 0");
}
