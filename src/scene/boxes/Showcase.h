#pragma once

#include "platform/ui/RectMask.h"
#include "scene/kit/Panel.h"

// A dark well across the panel, with turning rays behind whatever is put in it.
inline Widget<> AddShowcase(const Panel& panel, float height) {
    const auto well = panel.Picture("ui/well_dark").Sized(panel.InnerWidth(), height);
    const auto window = well.Group("Window").Fill(8);
    window.Add<RectMask>();
    window.Skeleton("reward_rays", "idle");
    return well.Group("Reward");
}
