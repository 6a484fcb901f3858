#pragma once

#include <vector>

class DataValue;
class Figure;

enum class AttackType { RANGE, MELEE };

// How the hero of one card level looks and throws.
struct HeroAvatar {
    const Figure* skeletonDataAsset = nullptr;
    AttackType attackType = AttackType::RANGE;
    int level = 0;
    const Figure* bullet = nullptr;
    float bulletDuration = 0.8f;  // seconds
};

// The hero figures, from assets/tuning/HeroResource.json.
struct HeroResource {
    static constexpr const char* PATH = "tuning/HeroResource";

    static const HeroResource& Instance();

    explicit HeroResource(const DataValue& data);

    std::vector<HeroAvatar> heroes;
};
