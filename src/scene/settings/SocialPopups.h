#pragma once

class Object;

// The requests to share and to rate the game.
void AddSocialPopups(Object& hud);
