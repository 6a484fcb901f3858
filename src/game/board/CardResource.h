#pragma once

#include <string>
#include <vector>

#include "presentation/audio/SoundGroup.h"

class DataValue;
class Figure;
struct Sprite;

// How one card level looks and sounds.
struct CardData {
    int level = 0;
    std::string name;
    const Figure* cannonSkeleton = nullptr;
    const Sprite* straightCannonSprite = nullptr;
    const Sprite* italicCannonSprite = nullptr;
    const Sprite* evolvedSprite = nullptr;
    const Sprite* pieceSprite = nullptr;
    SoundIndex soundIndex = SoundIndex::CANNON_GROUP_1;
};

// The names, pictures and sounds of all card levels, from assets/tuning/CardResource.json.
class CardResource {
public:
    static constexpr const char* PATH = "CardResource";

    static CardResource& Instance();

    explicit CardResource(const DataValue& data);

    // Null for a level that no card has.
    const CardData* GetCardData(int level) const;

    std::vector<CardData> cardsData;  // every level, in order
};
