/*
 * Builds an inactive model of a card view for each entry of CardResource, with its level, sound
 * and cannon figure already set. Cells then look a model up by level.
 */
#include "game/board/CardPoolList.h"

#include "game/battle/CannonFireAnim.h"
#include "game/battle/CannonVisualAnim.h"
#include "game/board/CardResource.h"
#include "game/board/CardView.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Log.h"
#include "platform/objects/Scene.h"

CardPoolList* CardPoolList::Instance() {
    // Searches the scene when nothing has been registered yet, for callers that come before Awake.
    // If that fails too, it logs an error and returns null.
    if (!instance) instance = Scene::Find<CardPoolList>();
    if (!instance) Log::Error("CardPoolList instance null");
    return instance;
}

void CardPoolList::InitCardPool() {
    for (const CardData& data : CardResource::Instance().cardsData) {
        const auto dress = [data](Object& object) {
            CardView& view = *object.Get<CardView>();
            view.ID = data.level;
            view.SetCannonSound(data.soundIndex);
            view.cannonAnim->cannonAnim->Anim().SetFigure(*data.cannonSkeleton);
        };
        Object& model = cardTemplate.With(dress).Instantiate(&Owner());
        // Models stay inactive, so they neither show nor run on the board.
        model.SetActive(false);
        cardPools.push_back({data.level, model});
    }
}

CardPool CardPoolList::Find(int level) const {
    const auto found = std::ranges::find(cardPools, level, &CardPool::level);
    // A missing level yields an entry with level 0 and no object, so callers must test
    // objReference.
    return found == cardPools.end() ? CardPool() : *found;
}

void CardPoolList::Awake() {
    instance = this;
    InitCardPool();
}
