#pragma once

class Object;

// Adds the gem shop, with its two purchase popups.
void AddGemShopPopup(Object& hud);
