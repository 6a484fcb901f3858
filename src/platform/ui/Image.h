#pragma once

#include <string_view>

#include "platform/reflection/Reflected.h"
#include "platform/ui/Graphic.h"

// A sprite over its object's rectangle, or plain colour when it has none. A sprite with a border is nine-sliced; as a
// bar that fills, it keeps both of its ends at every length that has room for them.
class Image : public Graphic, public Reflected {
public:
    // Where the filled part grows from; Radial goes clockwise from the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Radial };

    explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) {}
    explicit Image(std::string_view spriteName) : sprite(&Sprite::Named(spriteName)) {}
    explicit Image(Color plain) { color = plain; }

    const Sprite* sprite = nullptr;
    bool preserveAspect = false;  // whole and centred, as large as fits
    float borderScale = 1;
    Fill fill = Fill::None;

    void SetSprite(std::string_view name) { sprite = &Sprite::Named(name); }

    // Gives the object the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Draw(DrawList& list) override;

    static const TypeInfo& Type();
    const TypeInfo& GetType() const override { return Type(); }

private:
    Rect Frame() const;
    Rect FilledPart(float2 amount) const;
    bool Sliced() const;
    void DrawSliced(DrawList& list, const Rect& frame) const;
    void DrawSector(DrawList& list, const Sprite& picture, const Rect& frame) const;

    float fillAmount = 1;
};
