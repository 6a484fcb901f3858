#pragma once

#include "platform/objects/Component.h"

class RippleButton;
class Text;

// The cheat panel, which slides in from the screen's right edge. It goes through the game's ordinary operations and
// saves nothing itself. A command whose field holds no number does nothing, and spending stops at the balance.
class TestToolUI : public Component {
public:
    static constexpr float WIDTH = 300;

    Ref<Text> beanText;
    Ref<Text> coinText;
    Ref<Text> gemText;
    Ref<Text> cardText;
    Ref<RippleButton> autoMergeBtn;
    Ref<Object> parrent;  // what slides
    Ref<Text> showLabel;

    bool Showing() const { return showing; }
    void ShowOrHide();

    void AddBean() const;
    void SpendBean() const;
    void AddCoin() const;
    void SpendCoin() const;
    void AddGem() const;
    void SpendGem() const;

    void AddCard() const;   // of the typed level
    void AddCard2() const;  // of the board's best
    void AddAllCard() const;
    void AddSpecialCannon() const;
    void AddGoldBox() const;
    void ExpandAll() const;

    void AutoMerge() const;
    void SetupAutoMergeButton(bool isActive) const;

private:
    void OnEnable() override;

    bool showing = false;
};
