#pragma once

#include "platform/objects/Component.h"

class IParameter;
class Text;

// The label of the chance of a critical hit, in whole per cent.
class CriticalDisplay : public Component {
public:
    Ref<Text> criticalText;

    void OnCriticalChanged(IParameter& value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};
