#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/Component.h"

class TextFlyUp;

// Shows the values of collected coins, reusing the texts. It stands on a canvas.
class CoinTextStore : public Component {
public:
    Template textTemplate;  // of an object with a TextFlyUp

    void ShowCoinText(std::string_view text, float3 position);

private:
    void GenCoinText();
    void AddToListText(TextFlyUp& text);

    std::vector<Ref<TextFlyUp>> listText;  // the free ones
};
