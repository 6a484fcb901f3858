/*
 * Wraps a TextLayout that is measured and drawn in the object's rectangle.
 */
#include "platform/ui/Text.h"

#include "platform/reflection/TypeInfo.h"

Text::Text(std::string_view text, const TextStyle& style) {
    raycastTarget = false;
    layout.SetText(text);
    layout.SetStyle(style);
}

const TextLayout& Text::GetLayout() const {
    // Set at every request, so measuring and drawing follow a rectangle that changed since the
    // last.
    layout.SetBox(Owner().LocalRect());
    return layout;
}

void Text::Draw(DrawList& list) {
    GetLayout().Draw(list, Owner().ToWorld(), PaintWith(color));
}

const TypeInfo& Text::Type() {
    static const TypeInfo type(typeid(Text), {MemberInfo::Property("text", &Text::GetText, &Text::SetText)});
    return type;
}
