#pragma once

class Object;

// The celebration of a new cannon, and the two popups that show a single card.
void AddCardPopups(Object& hud);
