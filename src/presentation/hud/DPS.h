#pragma once

#include "platform/objects/Component.h"

class IParameter;
class Text;

// The label of the whole board's damage, with a sign while the damage power-up runs.
class DPS : public Component {
public:
    Ref<Text> totalDamageText;
    Ref<Object> damageBoostIcon;

    void OnTotalDamageChanged2(IParameter& value);

private:
    void Awake() override;
    void Show(IParameter& totalDamage);
};
