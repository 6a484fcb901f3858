#pragma once

#include "platform/objects/Component.h"

class Figure;
class SkeletalAnimation;

// Holds a ready skeleton for every look of MonsterResource, and shows one of them at a time.
class Avatars : public Component {
public:
    Template SampleObj;  // of an object with a SkeletalAnimation

    void Setup();

    // The first look until another is chosen.
    SkeletalAnimation& Current();

    // A figure that no look uses is logged and changes nothing.
    void ChangeSkin(const Figure& data);

    // The skeleton on show, provided that some look uses the figure.
    SkeletalAnimation* GetAttackPosition(const Figure& data) const { return Find(data) ? current.Get() : nullptr; }

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    // Logs the looks that have no hit area.
    void TestCheckBone() const;

private:
    SkeletalAnimation* Find(const Figure& data) const;
    static void ResetAnimation(SkeletalAnimation& animation);
    void ActiveAnimation(SkeletalAnimation& animation);

    Ref<SkeletalAnimation> current;
    std::vector<Ref<SkeletalAnimation>> animations;
};
