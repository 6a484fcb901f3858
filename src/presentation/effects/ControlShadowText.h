#pragma once

#include <string_view>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

// Gives the text on its object a drop shadow: that text becomes the shadow, and a copy raised a little above it is the
// one that reads. Set the fields, then call CreateShadowText.
class ControlShadowText : public Component {
public:
    enum class TypeText { TextNormal, TextMesh };  // a Text on a canvas, or a WorldText

    TypeText typeText = TypeText::TextNormal;
    float deltaY = 5;  // local units
    Color mainColor;
    Color shadowColor;

    void CreateShadowText();
    void UpdateInfoShadowText();
    void UpdateColor() { SetColor(mainColor, shadowColor); }
    void ResetNow();  // back to a plain text

    void SetText(std::string_view str);
    void SetColor(const Color& aboveColor, const Color& belowColor);
    void SetActive(bool isActive) { Owner().SetActive(isActive); }

    // These three leave a text on a canvas alone.
    void SortingLayerName(std::string_view layerName);
    void SortingOrder(int sortingValue);
    void SetDim(bool isDim);

private:
    bool InWorld() const { return typeText == TypeText::TextMesh; }
    Color& ColorOf(Object& text) const;
    void Write(Object& text, std::string_view str) const;

    Ref<Object> cloneText;
};
