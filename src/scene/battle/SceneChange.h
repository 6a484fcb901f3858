#pragma once

#include "platform/objects/Template.h"

// The ChangeSceneManager on its canvas, which lies over all others.
void BuildSceneChange();

// A splash screen that shows one of the figures "splash:*".
Template SplashTemplate(const std::string& figure);
