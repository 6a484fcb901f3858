#pragma once

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace vek {

struct CameraExtension {
    // Zooms so that a picture of this many art pixels covers at most these fractions of the screen's width and height.
    static void MatchObjectBySize(Camera& camera, float objWidth, float objHeight, float fillWidthPercent,
                                  float fillHeightPercent) {
        const float height = std::max(objHeight / fillHeightPercent, objWidth / fillWidthPercent / Screen::Aspect());
        camera.orthographicSize = height / (2 * PIXELS_PER_UNIT);
    }
};

}  // namespace vek
