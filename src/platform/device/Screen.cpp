/*
 * Takes the size from the engine's options and the density from its diagonal: 720 by 1280 is about
 * 1469 pixels, which over 5.5 inches gives 267.
 */
#include "platform/device/Screen.h"

#include "platform/objects/Engine.h"

namespace {

constexpr float DIAGONAL_INCHES = 5.5f;

}  // namespace

int2 Screen::Size() {
    return Engine::Options().screenSize;
}

float Screen::Dpi() {
    return glm::length(float2(Size())) / DIAGONAL_INCHES;
}
