#pragma once

#include <optional>
#include <string_view>

// How a value travels from one key to the next.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// The share of the way covered after the share `t` of the time. It is 0 up to t = 0 and 1 from t = 1 on; some eases
// overshoot in between.
float Eased(Ease ease, float t);

// By its name in the assets: "outBack".
std::optional<Ease> EaseNamed(std::string_view name);
