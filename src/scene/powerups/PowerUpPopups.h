#pragma once

class Object;

// The popups that sell speed, auto-merge, x2 gold and hold tapping.
void AddPowerUpPopups(Object& hud);
