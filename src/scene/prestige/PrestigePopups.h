#pragma once

class Object;

// The relic screen, and the three popups that ask before a prestige.
void AddPrestigePopups(Object& hud);
