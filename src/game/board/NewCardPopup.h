#pragma once

#include "game/board/CardPopup.h"

// Presents a card with its level and the damage of its shot.
class NewCardPopup : public CardPopup {
public:
    Ref<Text> cardLevel;
    Ref<Text> cardDamage;

    void Close() { OnCloseButtonClicked(); }

private:
    void Refresh() override;
};
