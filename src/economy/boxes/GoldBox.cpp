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
    CellView& view = *Owner().GetInParents<CellView>();
    SoundManager::instance->PlaySoundLuckyBoxOpen();
    view.ShowOpenCardEffect();
    Owner().DestroyNow();
    view.cell->empty = true;
    view.cell->pigType = PigType::None;
    Game::instance->OnOpenGoldBox();
    ShowGoldBoxPopUp();
}

void GoldBox::ShowGoldBoxPopUp() const {
    HUD1::instance->ShowGoldBoxPopUp(BoxData(boxType));
}

Routine GoldBox::Enter(Ref<SkeletalAnimation> pig, std::string entrance) const {
    pig->Play(entrance);
    while (pig->IsPlaying()) co_await NextFrame();
    pig->Play(idleAnimationName, true);
}
