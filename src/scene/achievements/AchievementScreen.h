#pragma once

class Object;

// The popup that lists the achievements.
void AddAchievementPopup(Object& hud);
