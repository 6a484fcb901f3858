#pragma once

#include "platform/objects/Component.h"

class Text;

// Fits its object, the plate behind a piece count, around that text and the icon after it. The text is anchored and
// pivoted at the plate's left end, and the icon at the text's right end.
class PiecesBackground : public Component {
public:
    Ref<Text> status;
    Ref<Object> pieceIcon;
    float paddingSide = 10;

    void UpdateState() const;

private:
    void LateUpdate() override;
    void OnDisable() override { rendered = false; }

    bool rendered = false;
};
