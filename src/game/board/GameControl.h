#pragma once

#include "platform/objects/Component.h"

class CardView;
class DragShadowCard;
class SwipeControl;

// The player's hold on the board. It switches on the one control style that GameConfig names, and all of them off
// while auto-merge runs. Whatever else a touch on the board does, it is also a tap on the generator. It wakes after the
// board view.
class GameControl : public Component {
public:
    static inline Ref<GameControl> instance;

    Ref<SwipeControl> swipeControl;
    Ref<DragShadowCard> shadownCard;

    // Whether cards may be moved. Every scene starts out that way.
    bool Controlable() const { return _controllable; }
    void SetControlable(bool value);

    // These switch the components of the present style, and leave Controlable alone.
    void EnableControl() { OnSwitchControllable(true); }
    void DisableControl() { OnSwitchControllable(false); }
    void OnSwitchControllable(bool on);

    void DisableAllControl();
    void UpdateControlMode();
    static void SwitchControlStyle();  // to the next one

    // What a card view reports: its start, and presses while its cell is not busy.
    void SetupControlTo(CardView& view) const;
    void OnMouseDownCardView(CardView& view);
    void OnMouseUpCardView(CardView& view) const;

    void SetTargetShadownCard(CardView& view);

private:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnSwitchMergeMode(bool autoMerging) { SetControlable(!autoMerging); }
    void OnSwitchControllStyle() { UpdateControlMode(); }

    bool _controllable = true;
};
