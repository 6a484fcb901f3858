/*
 * Turns each entry of the hero tuning data into a HeroAvatar, looking up its two figures by name.
 */
#include "game/battle/HeroResource.h"

#include "platform/animation/Figure.h"
#include "platform/assets/Assets.h"

const HeroResource& HeroResource::Instance() {
    return Assets::Load<HeroResource>(PATH);
}

HeroResource::HeroResource(const DataValue& data) {
    for (const DataValue& entry : data["heroes"].Items()) {
        const std::string& type = entry["attackType"].Text();
        // The choice below takes anything but MELEE for RANGE, so a misspelt type would go
        // unnoticed without this check.
        entry["attackType"].Require(type == "RANGE" || type == "MELEE", "must be RANGE or MELEE");
        heroes.push_back({
            .skeletonDataAsset = &Figure::Named(entry["skeletonDataAsset"].Text()),
            .attackType = type == "MELEE" ? AttackType::MELEE : AttackType::RANGE,
            .level = entry["level"].Int(),
            .bullet = &Figure::Named(entry["bullet"].Text()),
            .bulletDuration = entry["bulletDuration"].Float(HeroAvatar().bulletDuration),
        });
    }
}
