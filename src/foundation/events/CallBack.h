#pragma once

#include "platform/objects/Delegate.h"

// The game's names for a callback without arguments.
using CallBack = Action;
using ActionMethod = Action;
