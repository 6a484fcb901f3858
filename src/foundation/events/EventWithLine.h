#pragma once

#include <vector>

#include "platform/objects/Event.h"
#include "platform/objects/Math.h"

// An event that carries the points of a drawn line.
using EventWithLine = Event<const std::vector<float2>&>;
