/*
 * Checks single fields of a tuning asset and hands back their values, so that constructors can
 * read straight into const members.
 */
#include "economy/Tuning.h"

#include <set>

#include "platform/render/Sprite.h"

const Sprite* Tuning::ReadSprite(const DataValue& name) {
    const Sprite* const sprite = Sprite::Find(name.Text());
    name.Require(sprite, "names no sprite");
    return sprite;
}

int Tuning::ReadAtLeast(const DataValue& number, int least) {
    number.Require(number.Int() >= least, "must be at least " + std::to_string(least));
    return number.Int();
}

double Tuning::ReadPositive(const DataValue& number) {
    number.Require(number.Double() > 0, "must be above 0");
    return number.Double();
}

void Tuning::RequireDistinctIds(const DataValue& list) {
    std::set<std::string> ids;
    for (const DataValue& entry : list.Items()) {
        // The second part of what insert returns is false when the set already held the id, so the
        // error falls on the later entry.
        entry["id"].Require(ids.insert(entry["id"].Text("")).second, "repeats an earlier id");
    }
}
