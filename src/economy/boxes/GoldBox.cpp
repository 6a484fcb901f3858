/*
 * Plays a pig's entrance on the board, breaks it on a tap and hands its reward to the popup. The
 * box itself lives on, hidden, until the popup calls FreeCell back.
 */
#include "economy/boxes/GoldBox.h"

#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "platform/animation/SkeletalAnimation.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/frames/HUD1.h"

void GoldBox::SetBoxType(BoxType type) {
    boxType = type;
    const bool green = type == BoxType::Chest;
    greenPig->Owner().SetActive(green);
    pinkPig->Owner().SetActive(!green);
    StartRoutine(green ? Enter(greenPig, greenEntranceAnimationName) : Enter(pinkPig, pinkEntranceAnimationName));
}

void GoldBox::OpenGoldBox() {
    SoundManager::instance->PlaySoundLuckyBoxOpen();
    Owner().GetInParents<CellView>()->ShowOpenCardEffect();
    // From here on OnPointerUp ignores taps, so one box cannot open two popups.
    broken = true;
    greenPig->Owner().SetActive(false);
    pinkPig->Owner().SetActive(false);
    ShowGoldBoxPopUp();
}

void GoldBox::ShowGoldBoxPopUp() {
    BoxData data(boxType);
    // This callback also tells the popup that the box came from the board.
    data.settled = {this, &GoldBox::FreeCell};
    HUD1::instance->ShowGoldBoxPopUp(data);
}

void GoldBox::FreeCell() {
    // Looked up first, because the box can no longer find its cell's view once it is destroyed.
    CellView& view = *Owner().GetInParents<CellView>();
    Owner().DestroyNow();
    view.cell->empty = true;
    view.cell->pigType = PigType::None;
    Game::instance->OnOpenGoldBox();
}

Routine GoldBox::Enter(Ref<SkeletalAnimation> pig, std::string entrance) const {
    pig->Play(entrance);
    while (pig->IsPlaying()) co_await NextFrame();
    pig->Play(idleAnimationName, true);
}
