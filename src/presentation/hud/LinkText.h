#pragma once

#include "platform/objects/Component.h"

// Makes the text on its object a link to the address that it shows.
class LinkText : public Component {
public:
    void ClickLink();
};
