#pragma once

class Object;

// The notification, the notice, the yes-or-no question and the tutorial.
void AddMessagePopups(Object& hud);
