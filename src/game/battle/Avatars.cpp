/*
 * Builds one inactive skeleton for each distinct figure among the monster classes, then switches
 * which of them is active. Setup has to run before Current or ChangeSkin, since both draw on the
 * list it fills. A change of skin rewinds and hides the old skeleton, then activates the new one
 * and remembers it in `current`.
 */
#include "game/battle/Avatars.h"

#include "foundation/util/Logger.h"
#include "game/battle/MonsterResource.h"
#include "platform/animation/SkeletalAnimation.h"

void Avatars::Setup() {
    for (const MonsterClass* monsterClass : MonsterResource::Instance().Classes()) {
        for (const MonsterAvatar& look : monsterClass->avatars) {
            if (Find(*look.avatar)) continue;  // classes may share looks
            Object& object = SampleObj.Instantiate(&Owner());
            object.name = look.avatar->Name();
            SkeletalAnimation& animation = *object.Get<SkeletalAnimation>();
            animation.SetFigure(*look.avatar);
            ResetAnimation(animation);
            animations.push_back(animation);
        }
    }
}

SkeletalAnimation& Avatars::Current() {
    // If Setup found no looks, `at` throws here instead of handing out an invalid reference.
    if (!current) ActiveAnimation(*animations.at(0));
    return *current;
}

void Avatars::ChangeSkin(const Figure& data) {
    SkeletalAnimation* const found = Find(data);
    if (!found) return Logger::Error("Cannot Find Animation:" + data.Name());
    // Hiding comes before showing, so choosing the skin already on show restarts its entrance. In
    // the reverse order that skeleton would end up hidden.
    if (current) ResetAnimation(*current);
    ActiveAnimation(*found);
}

void Avatars::TestCheckBone() const {
    Logger::ErrorFormat("{0}", int(animations.size()));
    for (const SkeletalAnimation* animation : animations) {
        if (!animation->HasBone("hitpoint2")) Logger::Error("Can't find bone: " + animation->Owner().name);
    }
}

SkeletalAnimation* Avatars::Find(const Figure& data) const {
    const auto found = std::ranges::find(animations, &data, [](const auto& each) { return each->GetFigure(); });
    return found == animations.end() ? nullptr : found->Get();
}

// A look waits at the start of its entrance, so that it never flashes up in another pose.
void Avatars::ResetAnimation(SkeletalAnimation& animation) {
    animation.Play("entrance");
    animation.Owner().SetActive(false);
}

void Avatars::ActiveAnimation(SkeletalAnimation& animation) {
    animation.Owner().SetActive(true);
    current = animation;
}
