#pragma once

#include "platform/render/Renderer.h"

// The base of what fills a rectangle of the interface; an object has at most one. A ray-cast target takes the pointer
// over its whole rectangle, however transparent it is.
class Graphic : public Renderer {
public:
    Color color;
    bool raycastTarget = true;
};
