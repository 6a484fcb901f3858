/*
 * Declares the function that adds the quit question to the HUD.
 */
#pragma once

class Object;

void AddQuitPopup(Object& hud);
