#pragma once

#include <string_view>

#include "platform/objects/Object.h"
#include "platform/ui/Text.h"

// One of the action buttons of a cannon's details, with the gems that it takes or gives.
class EvolveButton : public Component {
public:
    Ref<Text> price;

    void SetPriceText(std::string_view text) const { price->SetText(text); }
    void SetActive(bool active) const { Owner().SetActive(active); }
};
