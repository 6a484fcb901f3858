#pragma once

#include "platform/objects/Component.h"

class Text;

// The strip of gold, gems and relics that a shop shows along the top of the screen.
class DataInfoDisplay : public Component {
public:
    Ref<Text> gemText;
    Ref<Text> beanText;  // the relics
    Ref<Text> goldText;
    float paddingTopScreen = 30;
    float paddingTopScreenIphoneX = 100;

    void OnShow();
    void ShowGemShop();

    // Puts it under the screen's top edge. It is anchored to the top of its parent, wherever that stands.
    void SetPosition();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetPosition(); }
};
