#pragma once

class Object;

// The settings, the languages and the statistics.
void AddSettingsPopups(Object& hud);
