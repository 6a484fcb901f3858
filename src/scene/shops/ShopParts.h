#pragma once

#include "economy/pieces/PiecesBackground.h"
#include "scene/kit/Panel.h"

// What the card shop and the gem shop are both made of.

// Hidden room for a popup of a shop's own. It dims the shop and keeps the pointer from it.
Widget<> AddShopOverlay(const Container& screen, std::string name);

// The currency strip. Add it last: it stays bright over the overlays, where the gems are spent.
void AddBalances(const Container& screen, bool offersGems);

// A dark plate with a count of pieces and their icon.
struct PiecePlate {
    PiecePlate(const Container& parent, float textSize);

    const Widget<Image> plate;
    const Widget<Text> count;
    const Widget<Image> icon;
    PiecesBackground& background;
};

// A big button with a caption over an amount of gems.
struct GemButton {
    GemButton(const Container& parent, Tone tone, std::string_view key);

    const Widget<RippleButton> button;
    const Widget<Text> price;
};

// Slowly turning rays, `size` across, for a prize to stand in front of.
Widget<SkeletalAnimation> AddRays(const Container& parent, float size);
