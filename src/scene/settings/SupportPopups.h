#pragma once

class Object;

// The support form and its thanks.
void AddSupportPopups(Object& hud);
