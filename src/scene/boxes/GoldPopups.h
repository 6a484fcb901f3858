#pragma once

class Object;

// The popups that pay gold: the gold box's, the offline panel and the one that collects a multiplied amount.
void AddGoldPopups(Object& hud);
