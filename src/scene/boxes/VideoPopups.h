#pragma once

class Object;

// The offers of a reward for a video, and the notices about ads.
void AddVideoPopups(Object& hud);
