#pragma once

#include "scene/kit/Widget.h"

class ChestOfferView;
class PieceOfferView;

// The pictures of the gem shop's offers, small in its lists and large in its purchase popups.

// Stands for a chest's pieces, whose cannons are not drawn yet.
inline constexpr std::string_view ANY_PIECE_ICON = "cannons/gold/piece_13";

// The cannon on a square tile, with the player's pieces of it on the lower edge.
Widget<Image> AddPieceTile(const Container& parent, PieceOfferView& view, float size, float textSize);

// The chest, at `scale`, on a tile of its colour; give it a size.
Widget<Image> AddChestTile(const Container& parent, ChestOfferView& view, float scale);
