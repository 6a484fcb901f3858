#pragma once

#include <string_view>
#include <vector>

#include "foundation/events/CallBack.h"
#include "foundation/storage/SecuredDouble.h"
#include "presentation/frames/MonoFrame.h"

class GoldBoxChestItem;
class Text;

// The reward of a gold box, whose GoldBox::BoxData is its data: one broken pig, or three of which the player breaks
// one. Closing it pays the amount. A video closes it unpaid, and the collect-gold popup pays three times as much.
// The player who closes three whole pigs turns them down. Those of a share have no cell to keep them, so any other
// ending, such as the closing of the window, pays the middle amount, which is also what a pick is worth on average.
class GoldBoxDropedPopup : public MonoFrame {
public:
    Ref<Text> descriptionText;
    Ref<Object> watchVideoButton;  // with whatever else shows only once the amount is known
    Ref<GoldBoxChestItem> normalBox;
    std::vector<Ref<GoldBoxChestItem>> chestItems;  // under one parent

    void Show(const std::any& data, bool animated) override;
    void Dismiss(bool animated) override;

    // Until a pig is chosen, a box from the board keeps its cell, and a save keeps the box.
    bool HoldsGold() const { return bonus > 0; }

    // What only the popup holds, the box of a share. A box from the board is still held by its cell.
    SecuredDouble GoldOffTheBoard() const { return settled ? SecuredDouble() : bonus; }

    void OnCloseButtonClicked() override;
    void OnCloseByBackPhysics() override;

    void OnClick_WatchVideoButton();
    void WatchedVideo(SecuredDouble goldBonus);

    void SetTripleText();
    void HideTriple();
    void SetChestClickEnable(bool enable);
    void OnChestOpened(SecuredDouble value);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetupNormal(SecuredDouble value);
    void SetupChests(const std::vector<SecuredDouble>& values);
    void OnChestsEntered();
    void Describe(std::string_view key);
    void OnVideoWatched();
    void TurnDownWholePigs();

    SecuredDouble bonus;  // what closing pays: until a pig is broken, nothing, or the middle amount of a share
    bool pigsWhole = false;
    CallBack settled;
    RoutineHandle tripleDelay;
};
