#pragma once

#include "platform/animation/Ease.h"
#include "platform/objects/Component.h"

// Moves or scales an object from where it is, over game seconds, and then calls back. A new tween replaces the running
// one of its kind, whose callback is dropped. Tweens wait while their object is inactive and end with it.
//
//     Tween::Scale(panel, float3(1), 0.2f, {this, &Chest::OnPanelShown});
class Tween : public Component {
public:
    static void Move(Object& object, float3 world, float seconds, Action done = {}, Ease ease = Ease::OutQuad);
    static void Scale(Object& object, float3 local, float seconds, Action done = {}, Ease ease = Ease::OutQuad);

    // Leaves the object as it is, and calls nothing back.
    static void Cancel(const Object& object);

private:
    struct Run {
        float3 from;
        float3 to;
        float seconds;
        Ease ease;
        Action done;
        float elapsed = 0;
    };

    static Tween& On(Object& object);

    void Animate() override;
    void Advance(std::optional<Run>& run, void (Transform::*set)(float3));

    std::optional<Run> move;
    std::optional<Run> scale;
};
