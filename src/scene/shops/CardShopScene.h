#pragma once

class Object;

// Adds the card shop, and the popup that names the card won by its video.
void AddCardShopPopups(Object& hud);
