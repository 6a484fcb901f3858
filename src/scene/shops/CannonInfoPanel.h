#pragma once

#include "scene/kit/Widget.h"

class CannonInfo;

// The details of a cannon, on an overlay of the card shop.
CannonInfo& BuildCannonInfo(const Widget<>& overlay);
