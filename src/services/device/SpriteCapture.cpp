/*
 * Drawing and saving share one try block, so a standard exception from either reaches the caller
 * as the same runtime_error, with the first one nested inside.
 */
#include "services/device/SpriteCapture.h"

#include <stdexcept>

#include "foundation/util/Logger.h"
#include "platform/render/Graphics.h"

void SpriteCapture::Capture(const Sprite& sprite, const std::filesystem::path& path) {
    try {
        Graphics::CaptureSprite(sprite, {Width, Height}, Color::Hex(0xffffff)).SavePng(path);
    } catch (const std::exception& cause) {
        Logger::ErrorFormat("Failed to capture image {0}", cause.what());
        std::throw_with_nested(std::runtime_error("Failed to capture image"));
    }
}
