#pragma once

#include <optional>

#include "platform/objects/Component.h"

class Text;

// The smallest cheat panel: adds or spends the typed gold, without saving. A spend above the balance is refused.
class AddMoney : public Component {
public:
    Ref<Text> coinTxt;

    // Nothing unless the text is a finite number.
    static std::optional<double> GoldIn(const Text& field);

    void AddCoin() const;
    void SpendCoin() const;
};
