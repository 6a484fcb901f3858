/*
 * Keeps an object's placement relative to its parent and works out its world matrix, depth and
 * size only when they are read. Setters go through Change, which marks the object and its
 * descendants stale when a value really differs. Reading a world value of a stale object runs
 * Refresh, which brings the parent up to date first.
 */
#include "platform/objects/Transform.h"

#include "platform/objects/Object.h"

template <class T>
void Transform::Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
}

void Transform::SetLocalPosition(float3 position) {
    Change(offset, position - float3(AnchorPoint(), 0));
}

void Transform::SetLocalScale(float3 localScale) {
    Change(scale, localScale);
}

void Transform::SetRotation(float degrees) {
    Change(rotation, degrees);
}

float3 Transform::Position() const {
    if (stale) Refresh();
    return {toWorld.origin, depth};
}

void Transform::SetPosition(float3 world) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetAnchors(float2 min, float2 max) {
    Change(anchored, true);
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void Transform::SetPivot(float2 fraction) {
    Change(pivot, fraction);
}

void Transform::SetAnchoredPosition(float2 position) {
    Change(offset, float3(position, offset.z));
}

void Transform::SetSizeDelta(float2 delta) {
    Change(sizeDelta, delta);
}

void Transform::SetOffsets(float2 min, float2 max) {
    SetSizeDelta(max - min);
    // Reads the sizeDelta just set, so the order matters: min 10, max 30 and pivot 0.5 give a
    // delta of 20 and a position of 20.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

float2 Transform::Size() const {
    if (stale) Refresh();
    return size;
}

void Transform::Link(Object* newParent, size_t index) {
    Object* const self = static_cast<Object*>(this);
    // Taken out before the index is applied, so within the same parent `index` counts the siblings
    // without this object.
    if (parent) std::erase(parent->children, self);
    parent = newParent;
    if (parent) {
        std::vector<Object*>& siblings = parent->children;
        siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), self);
    }
    Invalidate();
}

void Transform::SetWorldPlacement(const Affine& world, float worldDepth) {
    SetPosition({world.origin, worldDepth});
    const Affine local = parent ? parent->ToWorld().Inverse() * world : world;
    // A negative determinant means a flip, which goes into the x scale: axes (-1, 0) and (0, 1)
    // give rotation 0 and scale (-1, 1), not a half turn.
    const bool mirrored = local.x.x * local.y.y < local.x.y * local.y.x;
    const float2 axis = mirrored ? -local.x : local.x;
    SetRotation(Degrees(std::atan2(axis.y, axis.x)));
    SetLocalScale({(mirrored ? -1 : 1) * glm::length(local.x), glm::length(local.y), scale.z});
}

void Transform::Invalidate() {
    if (stale) return;
    stale = true;
    for (Object* child : children) child->Invalidate();
}

void Transform::Refresh() const {
    size = sizeDelta + AnchorSpan();
    toWorld = Affine::Of(LocalPosition(), rotation, scale);
    depth = offset.z;
    if (parent) {
        toWorld = parent->ToWorld() * toWorld;
        // Can be read directly, as ToWorld() above has just refreshed the parent.
        depth += parent->depth;
    }
    stale = false;
}

float2 Transform::AnchorPoint() const {
    if (!anchored || !parent) return {};
    // With both anchors at 1, a parent 100 wide and its pivot at 0.5, this lies 50 right of the
    // parent's pivot.
    return (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size();
}

float2 Transform::AnchorSpan() const {
    return anchored && parent ? (anchorMax - anchorMin) * parent->Size() : float2();
}
