#pragma once

#include "platform/objects/Component.h"

class Control;

// Keeps the relic button on its object locked until stage 5 of the first run. It looks again at every merge.
class BeanButton : public Component {
public:
    Ref<Object> OnIconObj;
    Ref<Object> OffIconObj;

private:
    void Awake() override;
    void Start() override { Check(); }
    void OnEnable() override;
    void OnDisable() override;
    void Check();

    Ref<Control> button;
    bool showing = false;
};
