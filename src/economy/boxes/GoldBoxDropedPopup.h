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

    // What only the popup holds, a broken box of a share. A box from the board is still held by its cell.
    SecuredDouble GoldOffTheBoard() const { return settled ? SecuredDouble() : bonus; }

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

    SecuredDouble bonus;  // what closing pays: nothing until a pig is broken
    CallBack settled;
    RoutineHandle tripleDelay;
};
