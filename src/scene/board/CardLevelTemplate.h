#pragma once

#include "platform/objects/Template.h"

// A row of unlit stars, as wide as a card, with a CardLevelPresent to light them.
Template CardLevelTemplate();
