#pragma once

#include "scene/kit/Widget.h"

// The cream sheet of a popup or dialog. What is added to it lines up from the top, and the sheet grows to fit; keep it
// under 1,130 units, so that it shows whole on every screen.
class Panel : public Container {
public:
    static constexpr float NARROW = 600;
    static constexpr float WIDE = 680;
    static constexpr float PADDING = 24;

    explicit Panel(const Container& parent);

    // Call it first. Rows and paragraphs take their width from it.
    void Width(float width) const { Inside().SetSize({width, Inside().Size().y}); }
    float InnerWidth() const { return Inside().Size().x - 2 * PADDING; }

    // Without a key, these two are filled by code.
    Widget<Text> Title(std::string_view key = {}) const;
    Widget<Text> Paragraph(std::string_view key = {}, const Ink& ink = Ink::Dark(32)) const;

    Widget<> Area(float height) const;                          // free room, to place things in
    Widget<HorizontalLayout> Buttons(float height = 92) const;  // for buttons side by side
    Widget<RippleButton> CloseButton() const;                   // the cross on the corner

private:
    Widget<> header;
};
