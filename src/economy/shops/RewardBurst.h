#pragma once

#include "platform/objects/Object.h"

// Takes a burst from the pool and plays it once, at that point of `parent`. Its template is a skeleton.
Object& SpawnRewardBurst(const Template& burst, Object& parent, float2 position = {});
