/*
 * Builds the raised copy as a child of the text's object, and from then on writes text, colours
 * and sorting to both. The setters also work while there is no copy, and then touch only the
 * object's own text. `typeText` decides which component they look up, so it must match the one
 * that is on the object.
 */
#include "presentation/effects/ControlShadowText.h"

#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"

void ControlShadowText::CreateShadowText() {
    // A second call makes no second copy, but applies the offset and the colours again.
    if (cloneText) return UpdateInfoShadowText();

    cloneText = Owner().AddChild(Owner().name);
    if (InWorld()) {
        const WorldText& own = *Owner().Get<WorldText>();
        WorldText& copy = cloneText->Add<WorldText>();
        copy.layout = own.layout;
        // One order higher, so that the copy is drawn over its shadow.
        copy.SetSorting(own.SortingLayer(), own.SortingOrder() + 1);
        cloneText->SetLocalPosition({0, deltaY, 0});
    } else {
        const Text& own = *Owner().Get<Text>();
        cloneText->Add<Text>(own.GetText(), own.Style());
        // Anchors in opposite corners stretch the copy over its parent, so it follows the parent's
        // size.
        cloneText->SetAnchors({0, 0}, {1, 1});
    }
    UpdateColor();
}

void ControlShadowText::UpdateInfoShadowText() {
    if (!cloneText) return;
    cloneText->SetAnchoredPosition({0, deltaY});
    UpdateColor();
}

void ControlShadowText::ResetNow() {
    if (cloneText) cloneText->DestroyNow();
    // The object's own text wore the shadow colour until now, and has to read by itself again.
    ColorOf(Owner()) = mainColor;
}

void ControlShadowText::SetText(std::string_view str) {
    Write(Owner(), str);
    if (cloneText) Write(*cloneText, str);
}

void ControlShadowText::SetColor(const Color& aboveColor, const Color& belowColor) {
    // The object's own text is the lower one, so it takes `belowColor` even when there is no copy.
    ColorOf(Owner()) = belowColor;
    if (cloneText) ColorOf(*cloneText) = aboveColor;
}

void ControlShadowText::SortingLayerName(std::string_view layerName) {
    for (WorldText* text : Owner().GetAllInChildren<WorldText>(Among::All)) text->SetSortingLayer(layerName);
}

void ControlShadowText::SortingOrder(int sortingValue) {
    if (!InWorld()) return;
    Owner().Get<WorldText>()->SetSortingOrder(sortingValue);
    // Keeps the gap that CreateShadowText made: a value of 10 puts the shadow at 10 and the copy
    // at 11.
    if (cloneText) cloneText->Get<WorldText>()->SetSortingOrder(sortingValue + 1);
}

void ControlShadowText::SetDim(bool isDim) {
    for (WorldText* text : Owner().GetAllInChildren<WorldText>(Among::All)) text->color.a = isDim ? 0.5f : 1;
}

Color& ControlShadowText::ColorOf(Object& text) const {
    return InWorld() ? text.Get<WorldText>()->color : text.Get<Text>()->color;
}

void ControlShadowText::Write(Object& text, std::string_view str) const {
    if (InWorld()) {
        text.Get<WorldText>()->SetText(str);
    } else {
        text.Get<Text>()->SetText(str);
    }
}
