#pragma once

#include "platform/objects/Component.h"
#include "platform/ui/Text.h"

// The plate behind a text, kept a little wider than the text.
class FVBackGround : public Component {
public:
    Ref<Text> textTransform;
    float space = 0;

    void AdjustSize() { Owner().SetSize({textTransform->PreferredWidth() + space, Owner().Size().y}); }
};
