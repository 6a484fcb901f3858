/*
 * A tapped star broadcasts its index, and each enabled star, itself included, compares it with its
 * own. After a tap on 2, star 2 is lit and star 3 is normal.
 */
#include "services/device/RateStar.h"

#include "foundation/events/EventDispatcher.h"
#include "platform/ui/Image.h"

void RateStar::OnStarClicked() {
    EventDispatcher::Instance().Dispatch(EventName::RATE_STAR_CLICKED, index);
}

void RateStar::OnEnable() {
    Owner().Get<Image>()->color = normalColor;
    EventDispatcher::Instance().AddListener(EventName::RATE_STAR_CLICKED, {this, &RateStar::LightUpTo});
}

void RateStar::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::RATE_STAR_CLICKED, {this, &RateStar::LightUpTo});
}

void RateStar::LightUpTo(int lastLit) {
    Owner().Get<Image>()->color = index <= lastLit ? highLightColor : normalColor;
}
