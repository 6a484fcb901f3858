#pragma once

#include "platform/objects/Component.h"

// Shows and hides a panel of power-ups.
class PowerUpBtn : public Component {
public:
    Ref<Object> powerUpPanel;

    void Show() const { powerUpPanel->SetActive(true); }
    void Close() const { powerUpPanel->SetActive(false); }
};
