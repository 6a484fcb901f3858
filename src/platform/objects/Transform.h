#pragma once

#include <vector>

#include "platform/objects/Math.h"

class Object;

// The half of an Object that says where it is: its place in the tree, its position, turn and scale, and its rectangle.
//
// The rectangle is empty until it is given a size. Anchors tie it to the parent's rectangle: two points, each a
// fraction of the parent from its bottom left, to whose span SizeDelta is added. Until anchors are set, the object is
// simply placed from the parent's origin, which is the parent's pivot. Depth (z) is carried along and never scaled.
class Transform {
public:
    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }

    float3 LocalPosition() const { return offset + float3(AnchorPoint(), 0); }
    void SetLocalPosition(float3 position);
    float3 LocalScale() const { return scale; }
    void SetLocalScale(float3 localScale);
    void SetLocalScale(float uniform) { SetLocalScale(float3(uniform)); }
    float Rotation() const { return rotation; }  // degrees, anticlockwise, against the parent
    void SetRotation(float degrees);

    float3 Position() const;
    void SetPosition(float3 world);
    float2 WorldScale() const { return {glm::length(ToWorld().x), glm::length(ToWorld().y)}; }
    const Affine& ToWorld() const {
        if (stale) Refresh();
        return toWorld;
    }
    float3 TransformPoint(float3 local) const { return {ToWorld().Point(local), Position().z + local.z}; }
    float3 InverseTransformPoint(float3 world) const {
        return {ToWorld().Inverse().Point(world), world.z - Position().z};
    }

    float2 AnchorMin() const { return anchorMin; }
    float2 AnchorMax() const { return anchorMax; }
    void SetAnchors(float2 min, float2 max);
    float2 Pivot() const { return pivot; }
    void SetPivot(float2 fraction);
    float2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(float2 position);
    float2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(float2 delta);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    float2 OffsetMin() const { return float2(offset) - sizeDelta * pivot; }
    float2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(float2 min, float2 max);

    float2 Size() const;
    void SetSize(float2 size) { SetSizeDelta(size - AnchorSpan()); }
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

protected:
    // Puts the object at `index` among the children of `newParent`, or at their end when there are fewer.
    void Link(Object* newParent, size_t index);
    void SetWorldPlacement(const Affine& world, float worldDepth);

private:
    template <class T>
    void Change(T& field, const T& value);
    void Invalidate();
    void Refresh() const;
    float2 AnchorPoint() const;
    float2 AnchorSpan() const;

    Object* parent = nullptr;
    std::vector<Object*> children;

    float3 offset;
    float3 scale{1};
    float rotation = 0;
    bool anchored = false;
    float2 anchorMin{0.5f};
    float2 anchorMax{0.5f};
    float2 pivot{0.5f};
    float2 sizeDelta;

    // Whenever an object is stale, so is everything below it.
    mutable bool stale = true;
    mutable Affine toWorld;
    mutable float depth = 0;
    mutable float2 size;
};
