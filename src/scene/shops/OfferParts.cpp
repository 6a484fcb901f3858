/*
 * Builds the piece tile and the chest tile and hands their widgets to the view passed in. The
 * purchase popups pass themselves as that view.
 */
#include "scene/shops/OfferParts.h"

#include "economy/shops/ChestOfferView.h"
#include "economy/shops/PieceOfferView.h"
#include "scene/shops/ShopParts.h"

namespace {

constexpr Color ENOUGH_PIECES = Color::Hex(0xb8ff8a);

}  // namespace

Widget<Image> AddPieceTile(const Container& parent, PieceOfferView& view, float size, float textSize) {
    const auto tile = parent.Picture("ui/tile_blue").Sized(size, size);
    // The icon scales with the tile: at size 260 it is 221 wide and sits 13 off the centre.
    view.cardDealIconImg = tile.Icon("", size * 0.85f).At(0, size * 0.05f);

    const PiecePlate pieces(tile, textSize);
    pieces.plate.At(Anchor::Bottom, 0, 4);
    view.pieceTxt = pieces.count;
    view.pieceIconImg = pieces.icon;
    view.piecesBackground = pieces.background;
    view.enoughPieceColor = ENOUGH_PIECES;
    view.notEnoughPieceColor = Palette::WHITE;
    return tile;
}

Widget<Image> AddChestTile(const Container& parent, ChestOfferView& view, float scale) {
    const auto tile = parent.Picture("ui/tile_blue");
    view.backgroundImg = tile;
    // Added before the chest so that it lies behind it.
    tile.Icon("effects/glow", 0).Fill(4).Tinted(Palette::WHITE.WithAlpha(0.7f));
    view.chestFigure = tile.Skeleton("chest:wooden").Scaled(scale);
    return tile;
}
