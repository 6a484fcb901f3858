#pragma once

#include "platform/reflection/Reflected.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

// A text set in its object's rectangle. Unlike other graphics it lets the pointer through unless told otherwise.
class Text : public Graphic, public Reflected {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    const std::string& GetText() const { return layout.Text(); }
    void SetText(std::string_view text) { layout.SetText(text); }
    const TextStyle& Style() const { return layout.Style(); }
    void SetStyle(const TextStyle& style) { layout.SetStyle(style); }

    float PreferredWidth() const { return GetLayout().PreferredSize().x; }
    float PreferredHeight() const { return GetLayout().PreferredSize().y; }

    // In the object's own space.
    const TextLayout& GetLayout() const;

    void Draw(DrawList& list) override;

    static const TypeInfo& Type();
    const TypeInfo& GetType() const override { return Type(); }

private:
    mutable TextLayout layout;
};
