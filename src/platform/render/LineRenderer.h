#pragma once

#include <vector>

#include "platform/render/Renderer.h"

// A ribbon through points of the world, whatever the place of its object. Width and colour blend from the first point
// to the last, and the sprite is stretched along it from left to right.
class LineRenderer : public Renderer {
public:
    std::vector<float2> points;
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    const Sprite* sprite = &Sprite::White();

    void Draw(DrawList& list) override;

private:
    std::vector<float2> path;  // the points without repeats
};
