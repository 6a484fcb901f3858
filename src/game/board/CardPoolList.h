#pragma once

#include <vector>

#include "platform/objects/Component.h"

struct CardPool {
    int level = 0;
    Ref<Object> objReference;
};

// One inactive card view for each level, for the cells to copy. It wakes before the first card is shown.
class CardPoolList : public Component {
public:
    static CardPoolList* Instance();

    Template cardTemplate;

    void InitCardPool();

    // An entry with no object for a level that no card has.
    CardPool Find(int level) const;

private:
    static inline Ref<CardPoolList> instance;

    void Awake() override;

    std::vector<CardPool> cardPools;
};
