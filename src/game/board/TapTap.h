#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

class CooldownProgress;

// The generator, which lives on the big button of the bottom bar. Whenever its cooldown runs out it puts a box on the
// board, and each tap brings that a little closer. It rests while the board is full.
class TapTap : public Component, public PressHandler {
public:
    static inline Ref<TapTap> instance;

    Ref<CooldownProgress> cooldownProgress;
    Ref<Object> taptapLabel;
    Ref<Object> fullLabel;
    int unitTime = 1;  // seconds that a tap takes off the cooldown

    // Plain cards count the first up to the second, and the card generated when they are equal is a lucky one.
    int countAfterActivePowerUp = 3;
    int timesDropLuckyBox = 3;

    void StartTapTap();
    void OnClick();

    // To be called when a cell has been filled or freed.
    void UpdateState();
    bool IsFull() const { return isFull; }

    void ResetCooldown() { ResetTime(); }
    void StopCooldown() { cooldown.Stop(); }
    float CooldownTime() const { return cooldownTime; }  // seconds left

    // Takes up a new length of the cooldown, of which the same share is left.
    void UpdateCooldownValue();

    // Starts the clock that switches the hold-tapping booster off again.
    void StartEnableHoldTapping();

    // Whether the best cannon is good enough for there to be lucky cards.
    static bool CanShowSpecialBox() { return RangeLevelSpecialBox() > 0; }
    static int RangeLevelSpecialBox();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Awake() override { instance = this; }

    void ResetTime();
    void StartCooldown();
    void Cooldown(float seconds);
    void ShowProgress() const;
    void SetFullState();
    void SetNormalState();

    void Generate();
    void AddNewCard();
    static void AddLuckyCard();
    static void AddPlainCard();
    static bool LastCellIsPromised();  // to the card that a running video earns
    void OnLuckyCardPromised(int withinCards);

    Routine IECooldown();
    Routine IEAutoTap();
    static Routine IEEnableHoldTapping();

    bool isFull = false;
    float duration = 0;  // seconds of the whole cooldown
    float cooldownTime = 0;
    RoutineHandle cooldown;
    RoutineHandle autoTap;  // runs while the button is held
};
