#pragma once

#include "play/RewardTest.h"

// The whole game, for tests of the settings panel and what opens from it.
class PanelTest : public RewardTest {
protected:
    // By the button `OnClick_<name>Btn`, opening the settings first where they are not on top.
    void OpenFromSettings(const std::string& name) {
        if (Popups().empty()) Choose("TopBanner.ShowSetting");
        Choose("SettingsPanel.OnClick_" + name + "Btn");
        game->Wait(0.5);
    }

    void CloseAll() {
        for (int press = 0; press < 5 && !Popups().empty(); ++press) game->Back();
        EXPECT_EQ(Popups(), Names{});
    }
};
