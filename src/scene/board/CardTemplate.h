#pragma once

#include "platform/objects/Template.h"

// A card view of no level yet: the card pool gives each copy its cannon.
Template CardTemplate();
