#pragma once

#include "platform/objects/Component.h"

// Marks the outline of a notched phone, which is a help in laying out the bars and never for the player to see.
class iPhoneX : public Component {
private:
    void OnEnable() override { Owner().SetActive(false); }
};
