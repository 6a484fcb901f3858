/*
 * Reads the table of card looks and sounds and checks it while loading, so that a bad entry fails
 * there and not in the middle of a game. Lookups by level then go through GetCardData.
 */
#include "game/board/CardResource.h"

#include <algorithm>

#include "game/startup/Constants.h"
#include "platform/animation/Figure.h"
#include "platform/assets/Assets.h"
#include "platform/render/Sprite.h"

namespace {

CardData ReadCard(const DataValue& data) {
    const int sound = data["soundIndex"].Int();
    // Checked as a number before the cast below, so the enum never receives a value outside its
    // groups.
    data["soundIndex"].Require(sound >= 0 && sound <= int(SoundIndex::CANNON_GROUP_6), "is no sound group");
    return {.level = data["level"].Int(),
            .name = data["name"].Text(),
            .cannonSkeleton = &Figure::Named(data["cannonSkeleton"].Text()),
            .straightCannonSprite = &Sprite::Named(data["straightCannonSprite"].Text()),
            .italicCannonSprite = &Sprite::Named(data["italicCannonSprite"].Text()),
            .evolvedSprite = &Sprite::Named(data["evolvedSprite"].Text()),
            .pieceSprite = &Sprite::Named(data["pieceSprite"].Text()),
            .soundIndex = SoundIndex(sound)};
}

}  // namespace

CardResource& CardResource::Instance() {
    return Assets::Load<CardResource>(std::string("tuning/") + PATH);
}

CardResource::CardResource(const DataValue& data) {
    for (const DataValue& card : data["cardsData"].Items()) {
        cardsData.push_back(ReadCard(card));
        // The size already includes this entry, so the third card must have level 3. This rules
        // out gaps, duplicates and a wrong order.
        card["level"].Require(cardsData.back().level == std::ssize(cardsData), "must count up from 1");
    }
    data["cardsData"].Require(std::ssize(cardsData) == Constants::MAX_CARD_LEVEL, "must list every card level");
}

// The pointer leads into cardsData and holds only as long as that vector isn't changed.
const CardData* CardResource::GetCardData(int level) const {
    const auto found = std::ranges::find(cardsData, level, &CardData::level);
    return found == cardsData.end() ? nullptr : &*found;
}
