#pragma once

#include "platform/objects/Component.h"

class Text;

// A label that says whether the lucky boost runs. The boost announces only its start, so the label also follows the
// chance of a lucky card, which drops again when the boost ends.
class LuckyBoostDisplay : public Component {
public:
    Ref<Text> luckyBoostText;

    void OnLuckyChanged() const;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
