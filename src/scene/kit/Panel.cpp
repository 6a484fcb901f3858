/*
 * Builds the sheet as a vertical layout that starts with no height and grows with its content. The
 * header is its first child and carries the ribbon and the cross.
 */
#include "scene/kit/Panel.h"

#include "platform/ui/TextFitter.h"

namespace {

constexpr float SPACING = 20;
constexpr float HEADER_HEIGHT = 40;
constexpr float LIP_PADDING = 44;

Object& BuildSheet(const Container& parent) {
    const auto sheet = parent.Picture("ui/panel").At(0, -16).Sized(Panel::NARROW, 0).Solid();
    auto& layout = sheet.Add<VerticalLayout>(SPACING);
    layout.padding.bottom = LIP_PADDING;
    layout.fit = true;
    return sheet.Owner();
}

}  // namespace

Panel::Panel(const Container& parent)
    : Container(BuildSheet(parent)), header(Group("Header").Across(Anchor::Top, 0, HEADER_HEIGHT)) {}

Widget<Text> Panel::Title(std::string_view key) const {
    const auto ribbon = header.Picture("ui/ribbon").Across(Anchor::Top, -2, 92, 52);
    // Puts the ribbon behind the header's other children, so that a cross made earlier still lies
    // over it.
    ribbon.Owner().SetSiblingIndex(0);
    const Ink ink = Ink::Light(42);
    return (key.empty() ? ribbon.Value(ink) : ribbon.Label(key, ink)).Fill(56, 4, 56, 24);
}

Widget<Text> Panel::Paragraph(std::string_view key, const Ink& ink) const {
    // The width is read once, here: a sheet of 600 gives 600 - 48 - 24 = 528, and a later Width
    // does not change it. The height of 0 is left to the TextFitter.
    const auto text = (key.empty() ? Value(ink.Wrapped()) : Label(key, ink.Wrapped())).Sized(InnerWidth() - 24, 0);
    text.Add<TextFitter>(Axis::Vertical);
    return text;
}

Widget<> Panel::Area(float height) const {
    return Group("Area").Sized(InnerWidth(), height);
}

Widget<HorizontalLayout> Panel::Buttons(float height) const {
    return Row(SPACING).Sized(0, height);
}

Widget<RippleButton> Panel::CloseButton() const {
    return header.PictureButton("ui/close").At(Anchor::TopRight, -22, -8);
}
