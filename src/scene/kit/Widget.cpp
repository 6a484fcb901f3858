/*
 * Makes the building blocks that the rest of the interface is put together from. Nearly all of
 * them go through Group, which adds a child object, and Make, which puts a component on it. A
 * Widget pairs an object with a component, and several builders pair the outer object with a
 * component further in, so that the caller places the whole but fills the part that changes. The
 * larger ones are made from the smaller: VideoButton from Button, Button from PictureButton,
 * PictureButton from Picture.
 */
#include "scene/kit/Widget.h"

#include "platform/ui/TextFitter.h"
#include "presentation/localization/LocalizedText.h"
#include "scene/kit/ButtonFace.h"
#include "services/ads/WatchVideoButton.h"

namespace {

constexpr float2 BUTTON_SIZE{260, 92};
constexpr float ICON_BUTTON_SIZE = 80;
// Room along a button's lower edge that captions and icons keep clear of.
constexpr float BUTTON_LIP = 8;
constexpr float BUTTON_SWELL = 1.08f;
constexpr float CAPTION_SIZE = 36;

template <class T, class... Args>
Widget<T> Make(const Container& parent, std::string name, Args&&... args) {
    Object& object = parent.Group(std::move(name));
    return {object, object.Add<T>(std::forward<Args>(args)...)};
}

Widget<Text> Caption(const Container& button, std::string_view key, float left) {
    return button.Label(key, Ink::Light(CAPTION_SIZE).Wrapped()).Fill(left, 6, 14, 6 + BUTTON_LIP);
}

}  // namespace

Widget<> Container::Group(std::string name) const {
    return AsWidget(inside->AddChild(std::move(name))).At(0, 0);
}

Widget<HorizontalLayout> Container::Row(float spacing) const {
    const auto row = Make<HorizontalLayout>(*this, "Row", spacing);
    row->fit = true;
    return row;
}

Widget<VerticalLayout> Container::Column(float spacing) const {
    const auto column = Make<VerticalLayout>(*this, "Column", spacing);
    column->fit = true;
    return column;
}

Widget<ScrollView> Container::List(float spacing) const {
    const auto view = Group("List").Fill();
    // With its pivot at the top, the column grows downwards as rows are added.
    const auto content = view.Column(spacing).Across(Anchor::Top, 0, 0);
    content.Owner().SetPivot(Anchor::Top);
    content->stretch = true;
    // The third value is where children go: what is added to the list lands in the scrolling
    // column, while placing the list moves the view.
    return {view, view.Add<ScrollView>(content.Owner()), content.Owner()};
}

Widget<Image> Container::Picture(std::string_view sprite) const {
    const auto picture = Make<Image>(*this, std::string(sprite), sprite);
    // Pictures let touches through by default; one that must catch them calls Solid, as
    // PictureButton does.
    picture->raycastTarget = false;
    picture->SetNativeSize();
    return picture;
}

Widget<Image> Container::Icon(std::string_view sprite, float size) const {
    const auto icon = Picture(sprite.empty() ? "icons/question" : sprite).Sized(size, size);
    // Keeps a sprite that is not square from being stretched to the box.
    icon->preserveAspect = true;
    return icon;
}

Widget<Image> Container::Shade(Color color) const {
    const auto shade = Make<Image>(*this, "Shade", color).Fill();
    shade->raycastTarget = false;
    return shade;
}

Widget<SkeletalAnimation> Container::Skeleton(std::string_view figure, std::string_view loop) const {
    return Make<SkeletalAnimation>(*this, std::string(figure), figure, loop, true);
}

Widget<Text> Container::Label(std::string_view key, const Ink& ink) const {
    const auto label = Value(ink);
    // Names the object after its key; the text itself is left to LocalizedText.
    label.Owner().name = key;
    label.Add<LocalizedText>(key);
    return label;
}

Widget<Text> Container::Value(const Ink& ink, std::string_view text) const {
    return Make<Text>(*this, "Text", text, ink.style).Tinted(ink.color).Fill();
}

Widget<Text> Container::Amount(std::string_view icon, const Ink& ink) const {
    // Icon and gap follow the text size: at 24, the icon is 31.2 high and the gap 4.8. The number
    // starts with no width and the fitter widens it to its digits.
    const float height = ink.style.size * 1.3f;
    const auto row = Row(ink.style.size / 5).Sized(0, height);
    row.Icon(icon, height);
    const auto number = row.Value(ink).Sized(0, height);
    number.Add<TextFitter>(Axis::Horizontal);
    return {row.Owner(), number};
}

Widget<Text> Container::Badge(std::string_view text) const {
    const auto badge = Picture("ui/badge").At(Anchor::TopRight, -8, -8).Sized(40, 42);
    return {badge.Owner(), badge.Value(Ink::Light(24), text).Fill(0, 0, 0, 2)};
}

Widget<Image> Container::Bar(Color color) const {
    const auto track = Picture("ui/track").Sized(240, 32);
    const auto fill = track.Picture("ui/fill").Fill(4).Tinted(color);
    fill->fill = Image::Fill::FromLeft;
    // The component is the fill, not the track, so code that sets the bar's level or tint reaches
    // the coloured part.
    return {track.Owner(), fill};
}

Widget<RippleButton> Container::Button(Tone tone, std::string_view key) const {
    // The sprite of the tone gives the first look, and ButtonFace keeps it in step afterwards. The
    // fixed size replaces the sprite's own.
    const auto button = PictureButton(ButtonFace::SpriteOf(tone).name).Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    button.Add<ButtonFace>(button, *button.Owner().Get<Image>(), tone);
    if (!key.empty()) Caption(button, key, 14);
    return button;
}

Widget<RippleButton> Container::IconButton(Tone tone, std::string_view icon) const {
    const auto button = Button(tone).Sized(ICON_BUTTON_SIZE, ICON_BUTTON_SIZE + BUTTON_LIP / 2);
    // On the default 80 by 84 these margins leave a square of 56. As the icon fills the button, it
    // follows when a caller sizes the button anew.
    button.Icon(icon, 0).Fill(12, 10, 12, 10 + BUTTON_LIP);
    return button;
}

Widget<RippleButton> Container::VideoButton(std::string_view key) const {
    const auto button = Button(Tone::Navigate);
    // Covers the button's own picture with the disabled one, so the button looks grey while this
    // group shows, whatever ButtonFace does underneath.
    const auto waiting = button.Picture(ButtonFace::SpriteOf(Tone::Disabled).name).Fill();
    waiting.Icon("icons/clock", 52).At(Anchor::Left, 46, BUTTON_LIP / 2);
    const auto ready = button.Group("Ready").Fill();
    ready.Icon("icons/video", 56).At(Anchor::Left, 46, BUTTON_LIP / 2);
    auto& sign = button.Add<WatchVideoButton>();
    sign.videoAvailable = ready;
    sign.videoNoAvailable = waiting;
    // Added last, so that it lies over both looks. It starts at 78 because the wider icon, 56
    // centred at 46, ends at 74.
    if (!key.empty()) Caption(button, key, 78);
    return button;
}

Widget<RippleButton> Container::PictureButton(std::string_view sprite) const {
    const auto face = Picture(sprite).Solid();
    auto& button = face.Add<RippleButton>();
    button.activeScale = BUTTON_SWELL;
    return {face.Owner(), button};
}

Widget<Toggle> Container::Switch() const {
    // An invisible area that catches the touches for both looks, which let them through.
    const auto area = Shade(Color().WithAlpha(0)).Sized(112, 72).Solid();
    auto& toggle = area.Add<Toggle>();
    toggle.onLook = area.Picture("ui/toggle_on");
    toggle.offLook = area.Picture("ui/toggle_off");
    return {area.Owner(), toggle};
}
