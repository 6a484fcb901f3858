#pragma once

#include <map>
#include <vector>

#include "game/battle/HeroResource.h"
#include "platform/objects/Component.h"

class Hero;

// Knows the heroes, the slots that they can stand on and which of those are taken.
class HeroManager : public Component {
public:
    static inline Ref<HeroManager> instance;

    Template heroItemTemplate;
    std::vector<Ref<Object>> heroSlots;

    std::vector<HeroAvatar> heroesData;
    std::vector<Ref<Hero>> listHeroes;
    std::map<const Object*, Ref<Object>> slotDict;  // from a hero's object to its slot

    // A free one; null when all are taken.
    Object* RandomSlot() const;

private:
    void Awake() override;
    void Start() override { heroesData = HeroResource::Instance().heroes; }
};
