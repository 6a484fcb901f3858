/*
 * Runs one pig from its entrance to its breaking, along with the label of its amount. Show resets
 * the state and either breaks the pig at once or starts Enter, whose callback tells the owner that
 * the pig is ready. A click breaks the pig and dispatches its amount as an event, so the item
 * needs no link to the popup.
 */
#include "economy/boxes/GoldBoxChestItem.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/util/Executor.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "presentation/audio/SoundManager.h"

namespace {

constexpr float FADED_LABEL_RISE = 32;

}  // namespace

void GoldBoxChestItem::Show(SecuredDouble value, bool opened, float delayTime, CallBack callback) {
    // An entrance or a delayed label from an earlier showing would otherwise act on the new one.
    StopRoutines();
    Owner().SetActive(true);
    SetChestValue(value);
    SetChestOpened(opened);
    // Has to follow SetChestOpened, which activates the whole pig: SetClickEnable skips a hidden
    // one. The owner enables clicks once the pigs are in.
    SetClickEnable(false);
    if (opened) {
        callback();
    } else {
        entrance = Executor::Start(Enter(delayTime, std::move(callback)));
    }
}

void GoldBoxChestItem::Hide() {
    StopRoutines();
    chestNormal->Owner().SetActive(false);
    chestOpened->Owner().SetActive(false);
    Owner().SetActive(false);
}

void GoldBoxChestItem::SetChestValue(SecuredDouble value) {
    goldValue = value;
    // Only the label is rounded up: for 33.2 it is made from 34, while goldValue stays 33.2.
    goldText->SetText("+" + value.Ceiling().FormattedString());
}

void GoldBoxChestItem::SetChestOpened(bool opened) {
    chestNormal->Owner().SetActive(!opened);
    chestOpened->Owner().SetActive(opened);
    ShowValue(opened, 0, 1);
    if (!opened) return;
    // Drops what is left of an earlier break, so that the animation plays from its start.
    chestOpened->ClearTracks();
    chestOpened->Play(brokenAnimationName);
    SoundManager::instance->PlaySoundBreakPig();
}

void GoldBoxChestItem::SetClickEnable(bool clickEnable) {
    if (chestNormal->Owner().ActiveSelf()) button->interactable = clickEnable;
}

void GoldBoxChestItem::ShowValue(bool active, float delayTime, float alpha) {
    const auto show = [this, active, alpha] {
        Object& label = goldLabel->Owner();
        label.SetActive(active);
        label.SetAnchoredPosition({label.AnchoredPosition().x, alpha == 1 ? 0 : FADED_LABEL_RISE});
        goldLabel->alpha = alpha;
    };
    // The latest call wins: a label still waiting for its delay must not undo it.
    valueDelay.Stop();
    if (delayTime > 0) {
        valueDelay = Executor::Delay(delayTime, show);
    } else {
        show();
    }
}

void GoldBoxChestItem::OnClickChest() {
    SetChestOpened(true);
    EventDispatcher::Instance().Dispatch(EventName::GOLD_CHEST_OPENED, goldValue);
}

Routine GoldBoxChestItem::Enter(float delayTime, CallBack callback) {
    // Hidden during the wait, since SetChestOpened has just activated it.
    chestNormal->Owner().SetActive(false);
    co_await WaitSeconds(delayTime);

    chestNormal->Owner().SetActive(true);
    chestNormal->ClearTracks();
    SoundManager::instance->PlaySoundPigEntrance();
    chestNormal->Play(entranceAnimationName);
    while (chestNormal->IsPlaying()) co_await NextFrame();

    chestNormal->Play(idleAnimationName, true);
    callback();
}

void GoldBoxChestItem::StopRoutines() const {
    entrance.Stop();
    valueDelay.Stop();
}
