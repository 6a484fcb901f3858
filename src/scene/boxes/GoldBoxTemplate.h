#pragma once

#include "platform/objects/Template.h"

// A piggy bank of either colour, the size of a cell.
Template GoldBoxTemplate();
