/*
 * Assembles a card from a CardView, a collider and four children: the box it arrives in, the
 * cannon, the recall animation and the damage label. Each Add function makes one child and stores
 * it in the CardView, which is thus the one place that reaches all the parts.
 */
#include "scene/board/CardTemplate.h"

#include "game/battle/CannonFireAnim.h"
#include "game/battle/CannonVisualAnim.h"
#include "game/board/CardView.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/WorldText.h"
#include "presentation/effects/ControlShadowText.h"

namespace {

void AddBox(CardView& card) {
    auto& box = card.Owner().AddChild("Box").Add<SkeletalAnimation>("box:plain", "animation");
    // The opening animation plays first, and its end starts the idle loop. The test keeps the end
    // of an idle round from starting idle afresh.
    box.Completed += [&box](std::string_view animation) {
        if (animation != "idle") box.Play("idle", true);
    };
    card.box = box;
    card.boxSpecial = &Figure::Named("box:mysterious");
    card.boxBuyFromShop = &Figure::Named("box:bought");
    card.boxWatchedVideo = &Figure::Named("box:video");
}

void AddCannon(CardView& card) {
    Object& object = card.Owner().AddChild("Cannon");
    object.Add<SkeletalAnimation>().GetMaterial().fillColor = Color::Hex(0xcaa877);

    auto& cannon = object.Add<CannonFireAnim>();
    cannon.cannonAnim = object.Add<CannonVisualAnim>();
    // Card and cannon refer to each other: the cannon gets its card here, and the card gets the
    // cannon below.
    cannon.thisCardView = card;
    cannon.dimColor = Color::Hex(0xd9d2cc);
    card.cannonAnim = cannon;
}

void AddRecall(CardView& card) {
    Object& object = card.Owner().AddChild("Recall");
    object.SetActive(false);
    card.reCall = object.Add<SkeletalAnimation>("recall");
    card.reCall->SetSortingLayer(CardView::MOVING_LAYER);
}

void AddDamageLabel(CardView& card) {
    Object& object = card.Owner().AddChild("Damage");
    object.SetLocalPosition({0, -0.58f, 0});
    auto& text = object.Add<WorldText>(TextStyle{.size = 36, .minSize = 24, .outline = 0.11f});
    text.layout.SetBox(Rect::Around({}, {136, 0}));

    auto& label = object.Add<ControlShadowText>();
    label.typeText = ControlShadowText::TypeText::TextMesh;
    label.deltaY = 0.03f;
    // The kind of text and the offset are set before this call, so the shadow is made with them.
    label.CreateShadowText();

    card.damageTxt = label;
    card.damageHighlightColor = Color::Hex(0xffe066);
    // A highlight changes the colour of the text alone, as both shadows are the same ink.
    card.damageNormalShadowColor = card.damageHighlightShadowColor = TextStyle::INK;
}

void BuildCard(Object& object) {
    auto& card = object.Add<CardView>();
    card.boxCollider2D = object.Add<BoxCollider>(float2(1.48f));
    AddBox(card);
    AddCannon(card);
    AddRecall(card);
    AddDamageLabel(card);
    // Called after the parts are added, so that the card can pass the layer on to them.
    card.UpdateSortingLayerName(CardView::RESTING_LAYER);
}

}  // namespace

Template CardTemplate() {
    return {"Card", BuildCard};
}
