#pragma once

#include <string>
#include <string_view>

#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/hud/RippleButton.h"
#include "scene/kit/Palette.h"

// Points of a parent's rectangle.
struct Anchor {
    static constexpr float2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
    static constexpr float2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
    static constexpr float2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

template <class T = Object>
class Widget;

// A place in the interface that builders add things to. Sizes are canvas units, and y points up. New things stand in
// the middle until they are placed; in a row, column or list they are lined up instead. Only buttons, and what is made
// Solid, take the pointer.
//
//     auto row = list.Picture("ui/row").Sized(600, 120);
//     row.Picture("icons/coin").At(Anchor::Left, 60, 0);
//     item.nameText = row.Value(Ink::Dark(30).Left()).At(-40, 20).Sized(280, 40);
//     row.Button(Tone::Confirm, "BT.OK").At(Anchor::Right, -110, 0).Calls(item, &Item::Take, "Take");
class Container {
public:
    explicit Container(Object& inside) : inside(&inside) {}

    Object& Inside() const { return *inside; }

    Widget<> Group(std::string name = "Group") const;
    Widget<HorizontalLayout> Row(float spacing) const;   // as wide as its content; give it a height
    Widget<VerticalLayout> Column(float spacing) const;  // as high as its content; give it a width
    Widget<ScrollView> List(float spacing) const;        // a column that scrolls, with rows as wide as it is

    Widget<Image> Picture(std::string_view sprite) const;           // at its own size; sliced or stretched to any other
    Widget<Image> Icon(std::string_view sprite, float size) const;  // fitted into a square; "" for one that code sets
    Widget<Image> Shade(Color color) const;                         // plain colour over the whole parent
    Widget<SkeletalAnimation> Skeleton(std::string_view figure, std::string_view loop = {}) const;

    // Both fill the parent until they are placed or sized.
    Widget<Text> Label(std::string_view key, const Ink& ink) const;        // follows the language
    Widget<Text> Value(const Ink& ink, std::string_view text = {}) const;  // filled by code

    Widget<Text> Amount(std::string_view icon, const Ink& ink) const;  // an icon and a number, centred together
    Widget<Text> Badge(std::string_view text = "!") const;             // a red count, on the top right corner
    Widget<Image> Bar(Color color) const;                              // a track; the part is its fill

    // Buttons turn grey while they are not interactable. Without a key the face is empty, to be filled like any place.
    Widget<RippleButton> Button(Tone tone, std::string_view key = {}) const;
    Widget<RippleButton> IconButton(Tone tone, std::string_view icon) const;
    Widget<RippleButton> VideoButton(std::string_view key = {}) const;  // grey while no video is ready
    Widget<RippleButton> PictureButton(std::string_view sprite) const;  // any sprite as the button
    Widget<Toggle> Switch() const;

private:
    Object* inside;
};

// Something just built, with the one part that code cares for: a label's Text, a bar's fill. It converts to a Ref to
// that part or to its object, and it is a place for more things.
template <class T>
class Widget : public Container {
public:
    Widget(Object& object, T& part) : Widget(object, part, object) {}
    Widget(Object& object, T& part, Object& inside) : Container(inside), object(&object), part(&part) {}

    Object& Owner() const { return *object; }
    T* operator->() const { return part; }
    operator T&() const { return *part; }

    template <class U>
    requires std::is_base_of_v<U, T> || std::is_same_v<U, Object>
    operator Ref<U>() const {
        if constexpr (std::is_same_v<U, Object>) {
            return object;
        } else {
            return part;
        }
    }

    // Another component on the same object.
    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return object->Add<C>(std::forward<Args>(args)...);
    }

    // Its centre, from the parent's centre or from an anchor.
    Widget At(float x, float y) const { return At(Anchor::Center, x, y); }
    Widget At(float2 anchor, float x, float y) const {
        const float2 size = object->Size();
        object->SetAnchors(anchor, anchor);
        object->SetAnchoredPosition({x, y});
        object->SetSizeDelta(size);
        return *this;
    }

    Widget Sized(float width, float height) const {
        if (object->AnchorMin() != object->AnchorMax()) At(0, 0);
        object->SetSizeDelta({width, height});
        return *this;
    }

    // Stretched over the parent, less these margins.
    Widget Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
    Widget Fill(float left, float top, float right, float bottom) const {
        object->SetAnchors({0, 0}, {1, 1});
        object->SetOffsets({left, bottom}, {-right, -top});
        return *this;
    }

    // As wide as the parent less `margin` on each side, with its centre `y` from the anchor's height.
    Widget Across(float2 anchor, float y, float height, float margin = 0) const {
        object->SetAnchors({0, anchor.y}, {1, anchor.y});
        object->SetOffsets({margin, y - height / 2}, {-margin, y + height / 2});
        return *this;
    }

    Widget Scaled(float scale) const {
        object->SetLocalScale(scale);
        return *this;
    }

    Widget Hidden() const {
        object->SetActive(false);
        return *this;
    }

    Widget Tinted(Color color) const {
        part->color = color;
        return *this;
    }

    Widget Solid() const {
        object->Get<Graphic>()->raycastTarget = true;
        return *this;
    }

    // Binds a control to an operation of `receiver`, and names it "Class.operation" for the driver.
    template <class Receiver, class Method>
    Widget Calls(Receiver& receiver, Method method, std::string_view operation) const {
        part->Calls(TypeName(typeid(receiver)).append(".").append(operation), Action(&receiver, method));
        return *this;
    }

    // The same, for the nearest component above that has the operation: usually the popup.
    template <class Class, class Method>
    Widget Calls(Method Class::*method, std::string_view operation) const {
        return Calls(*object->GetInParents<Class>(), method, operation);
    }

private:
    Object* object;
    T* part;
};

// An object as a widget, as a template's builder needs it.
inline Widget<> AsWidget(Object& object) {
    return {object, object};
}
