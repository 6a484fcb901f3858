/*
 * Keeps at most one move and one scale in a Tween component added on first use, steps both each
 * frame and ends exactly on the target.
 */
#include "platform/animation/Tween.h"

void Tween::Move(Object& object, float3 world, float seconds, Action done, Ease ease) {
    On(object).move = Run{object.Position(), world, seconds, ease, std::move(done)};
}

void Tween::Scale(Object& object, float3 local, float seconds, Action done, Ease ease) {
    On(object).scale = Run{object.LocalScale(), local, seconds, ease, std::move(done)};
}

void Tween::Cancel(const Object& object) {
    if (Tween* const tween = object.Get<Tween>()) tween->move = tween->scale = std::nullopt;
}

Tween& Tween::On(Object& object) {
    Tween* const existing = object.Get<Tween>();
    return existing ? *existing : object.Add<Tween>();
}

void Tween::Animate() {
    Advance(move, &Transform::SetPosition);
    Advance(scale, &Transform::SetLocalScale);
}

void Tween::Advance(std::optional<Run>& run, void (Transform::*set)(float3)) {
    // The move's callback may have stopped this component just before the scale's turn.
    if (!run || !IsRunning()) return;
    run->elapsed += Time::Delta();
    // False at once for zero seconds, so nothing divides by zero.
    if (run->elapsed < run->seconds) {
        (Owner().*set)(glm::mix(run->from, run->to, Eased(run->ease, run->elapsed / run->seconds)));
        return;
    }
    // Taken out first, so that the callback can start another tween of this kind without losing
    // it.
    const Run finished = *std::exchange(run, std::nullopt);
    (Owner().*set)(finished.to);
    finished.done();
}
