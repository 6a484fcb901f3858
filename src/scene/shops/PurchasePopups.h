#pragma once

#include "scene/kit/Widget.h"

class CardDetailPopup;
class ChestPopup;
class GemShopPopup;

// The gem shop's own two popups, each on an overlay of its `screen`.
CardDetailPopup& BuildCardDetailPopup(const Container& screen, GemShopPopup& shop);
ChestPopup& BuildChestPopup(const Container& screen, GemShopPopup& shop);
