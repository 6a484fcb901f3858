#pragma once

#include <string>

#include "foundation/events/CallBack.h"
#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

class CanvasGroup;
class Control;
class SkeletalAnimation;
class Text;

// One pig in the gold box's popup, whole or broken, and the amount in it. Its routines run on the Executor, so that
// they outlast a popup that covers its own.
class GoldBoxChestItem : public Component {
public:
    Ref<SkeletalAnimation> chestNormal;
    Ref<SkeletalAnimation> chestOpened;
    Ref<Control> button;  // on the whole pig
    Ref<Text> goldText;
    Ref<CanvasGroup> goldLabel;  // that text with its coin
    std::string entranceAnimationName = "entrance";
    std::string idleAnimationName = "Idle";
    std::string brokenAnimationName = "broken";

    SecuredDouble GoldValue() const { return goldValue; }

    // A whole pig enters after `delayTime` and calls back when it has; a broken one calls back at once.
    void Show(SecuredDouble value, bool opened, float delayTime, CallBack callback);
    void Hide();

    void SetChestValue(SecuredDouble value);
    void SetChestOpened(bool opened);
    void SetClickEnable(bool clickEnable);

    // A faded amount belongs to a whole pig, and stands higher to clear it.
    void ShowValue(bool active, float delayTime, float alpha);

    void OnClickChest();

private:
    void OnDestroy() override { StopRoutines(); }

    Routine Enter(float delayTime, CallBack callback);
    void StopRoutines() const;

    SecuredDouble goldValue;
    RoutineHandle entrance;
    RoutineHandle valueDelay;
};
