/*
 * Steps through a list of figures and plays the chosen animation of the current one. Awake gathers
 * the monsters' figures and then the cannons', and must run before Start shows the first.
 * ShowFigure swaps the figure and refills the dropdown, and Play then reads the dropdown and the
 * loop toggle.
 */
#include "services/debug/TestSkeletonMonster.h"

#include "game/battle/MonsterResource.h"
#include "game/board/CardResource.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

void TestSkeletonMonster::ClickArrow(int direct) {
    const int count = int(listSkeletonData.size());
    // Adding the count keeps the sum from going negative: of 5 figures, going back from 0 gives (0
    // + 5 - 1) % 5 = 4, and going on from 4 gives 0. The list must not be empty.
    indexMonster = (indexMonster + count + (direct ? 1 : -1)) % count;
    ShowFigure();
}

void TestSkeletonMonster::Awake() {
    currentSkeletonAnimation = Owner().Get<SkeletalAnimation>();
    for (const MonsterClass* const monsters : MonsterResource::Instance().Classes()) {
        for (const MonsterAvatar& look : monsters->avatars) listSkeletonData.push_back(look.avatar);
    }
    for (const CardData& card : CardResource::Instance().cardsData) listSkeletonData.push_back(card.cannonSkeleton);
}

void TestSkeletonMonster::ShowFigure() {
    const Figure& figure = *listSkeletonData[indexMonster];
    currentSkeletonAnimation->SetFigure(figure);
    textNameMonster->SetText(figure.Name());

    // Read before the options are replaced and set again after, so that the same place in the list
    // stays chosen from figure to figure.
    const int selected = dropdownSelectAnimation->Value();
    dropdownSelectAnimation->SetOptions(currentSkeletonAnimation->AnimationNames());
    dropdownSelectAnimation->SetValue(selected);
    Play();
}

void TestSkeletonMonster::Play() const {
    currentSkeletonAnimation->ClearTracks();
    currentSkeletonAnimation->Play(dropdownSelectAnimation->Options().at(dropdownSelectAnimation->Value()),
                                   toggleIsLoop->IsOn());
}
