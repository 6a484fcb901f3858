/*
 * Plays the game through its settings panel and checks volumes, reminders, languages, statistics,
 * links and the consent block. The fixture's helpers press controls by name and read back what the
 * HUD or the audio sources then hold. Several tests change a setting, check it at once, then call
 * Restart and check again, which covers both the live effect and the saved value. A start has to
 * come first, because the helpers go through HUD1::instance and SoundManager::instance.
 */
#include <re2/re2.h>

#include "economy/pieces/PieceManager.h"
#include "foundation/storage/PreslessData.h"
#include "game/battle/Arena.h"
#include "game/battle/Monster.h"
#include "game/startup/Constants.h"
#include "platform/assets/AppSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiSurvey.h"
#include "play/PanelTest.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/LanguageItem.h"
#include "presentation/hud/LanguagePopup.h"
#include "presentation/hud/SettingsPanel.h"
#include "presentation/hud/StatisticItem.h"
#include "presentation/hud/StatisticPanel.h"

namespace {

using Kestrom::Settings;
using Language = Localizer::Language;

class SettingsPlayTest : public PanelTest {
protected:
    // Its popup would cover the one that a bar's button opens.
    static void NoSponsor() { AppSettings::Override("interstitial_ads", false); }

    // Read from the audio source and not from Settings, so a stored level that never reached the
    // sound would fail.
    static float MusicVolume() { return SoundManager::instance->backGroundSound->Volume(); }
    static float EffectVolume() { return SoundManager::instance->effectSound->Volume(); }

    // Returns a list, so comparing it with one name also proves that no second row is ticked.
    static Names CheckedLanguages() {
        Names checked;
        for (const LanguageItem* row : HUD1::instance->languagePopup->Owner().GetAllInChildren<LanguageItem>()) {
            if (row->checkObject->ActiveSelf()) checked.push_back(row->name->GetText());
        }
        return checked;
    }

    void ChooseLanguage(Language language) {
        // The row is pressed by its position in SupportedLanguages, so the popup must list its
        // rows in that same order.
        const auto& all = Localizer::Instance().SupportedLanguages();
        OpenFromSettings("Language");
        Choose("LanguageItem.OnClick#" + std::to_string(std::ranges::find(all, language) - all.begin()));
    }

    // Calls `look` on the main screen and on every popup that its buttons lead to.
    void Tour(const Action& look) {
        look();
        for (const char* button :
             {"BottomBanner.ShowCardShopPopup", "BottomBanner.ShowGemShopPopup", "BottomBanner.ShowArtifactAndPrestige",
              "TopBanner.ShowAchievementPopup", "AutoMergePowerUp.OnClick", "X2GoldPowerUp.OnClick",
              "SpeedUpPowerUp.OnClickSpeedUp", "HoldTapping.OnHoldTapClicked", "TopBanner.ShowSetting"}) {
            SCOPED_TRACE(button);
            Choose(button);
            // A button that opens nothing would have `look` see the main screen again and pass,
            // hence the check for a popup after the wait.
            game->Wait(0.5);
            EXPECT_NE(Popups(), Names{});
            look();
            CloseAll();
        }
        for (const char* name : {"Statistic", "Support", "Rate"}) {
            SCOPED_TRACE(name);
            OpenFromSettings(name);
            look();
            CloseAll();
        }
    }

    std::map<Statistic, std::string> Statistics() {
        CloseAll();
        OpenFromSettings("Statistic");
        std::map<Statistic, std::string> rows;
        for (const StatisticItem* row : HUD1::instance->statisticPopup->Owner().GetAllInChildren<StatisticItem>()) {
            // Keyed by statistic, so that two snapshots can be compared whatever the order of the
            // rows.
            rows[row->statisticName] = row->content->GetText();
        }
        CloseAll();
        return rows;
    }
};

TEST_F(SettingsPlayTest, VolumesChangeAtOnceAndHoldAfterARestart) {
    Start();
    Choose("TopBanner.ShowSetting");
    const float fullMusic = MusicVolume();
    const float fullEffects = EffectVolume();

    // One press takes full to off, and the next takes off to a third of full. Music gets one press
    // here and effects two, which also shows that the two settings are independent.
    Choose("MusicSetting.OnSelected");
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(EffectVolume(), fullEffects);
    Choose("SfxSetting.OnSelected");
    Choose("SfxSetting.OnSelected");
    EXPECT_FLOAT_EQ(EffectVolume(), fullEffects / 3);

    Restart();
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_FLOAT_EQ(EffectVolume(), fullEffects / 3);
    Choose("TopBanner.ShowSetting");
    game->Wait(0.5);
    EXPECT_TRUE(ShowsText("Off") && ShowsText("Low"));
    // The step goes on from the restored level: off becomes a third, as it did for the effects
    // before the restart.
    Choose("MusicSetting.OnSelected");
    EXPECT_FLOAT_EQ(MusicVolume(), fullMusic / 3);
}

TEST_F(SettingsPlayTest, AStoredVolumeBetweenTwoLevelsShowsAsTheHigherOne) {
    Start([] {
        Settings::SetSoundVolume(1.5f);
        Settings::SetEffectVolume(7);
    });
    // Once the panel is open the settings themselves read as whole levels: 1.5 has become 2, and
    // 7, beyond the top, has become 3.
    Choose("TopBanner.ShowSetting");
    EXPECT_EQ(Settings::SoundVolume(), 2);
    EXPECT_EQ(Settings::EffectVolume(), 3);
}

TEST_F(SettingsPlayTest, RemindersStopWhenSwitchedOffAndStayOffAfterARestart) {
    // The button toggles, so the first call switches reminders off and the second switches them on
    // again. The first must find no entry in the log, or that entry could satisfy the second.
    const auto remindsAfterSwitching = [this] {
        Choose("TopBanner.ShowSetting");
        Choose("NotificationSetting.OnSelected");
        game->Away(1300);
        return log.Has("Desktop: notify");
    };
    Start();
    EXPECT_FALSE(remindsAfterSwitching());
    Restart();
    EXPECT_TRUE(PreslessData::Instance().DisableNotifications());
    game->Wait(2);
    CloseAll();
    EXPECT_TRUE(remindsAfterSwitching());
}

TEST_F(SettingsPlayTest, ALanguageHoldsAtOnceAndAfterARestart) {
    options.language = "fr";
    Start();
    OpenFromSettings("Language");
    EXPECT_EQ(CheckedLanguages(), Names{"Français"});
    CloseAll();

    ChooseLanguage(Language::German);
    EXPECT_EQ(CheckedLanguages(), Names{"Deutsch"});
    EXPECT_TRUE(ShowsText("Sprache"));

    // The option still says "fr", so German can only come back from the saved choice.
    Restart();
    OpenFromSettings("Language");
    EXPECT_EQ(CheckedLanguages(), Names{"Deutsch"});
}

// Every screen is seen in English first, so that a text which is filled only once shows up.
TEST_F(SettingsPlayTest, ALanguageChangeReachesEveryText) {
    UseSaves("midgame");
    Start(&NoSponsor);
    game->Wait(2);
    CloseAll();
    // An empty action: this pass just opens and closes the screens while they are still in
    // English.
    Tour({});
    ChooseLanguage(Language::Russia);
    CloseAll();

    Tour([] {
        // Matches three Latin letters in a row, or "Lv", with no "<" between them and the start of
        // the text or a ">". So "<color=red>12</color>" passes, "<color=red>Gold</color>" is
        // caught, and short units such as "K" are let through.
        const RE2 english("(^|>)[^<]*([A-Za-z]{3}|Lv)");  // outside colour tags
        for (const Text* evenIfScrolledAway : HUD1::instance->Owner().GetAllInChildren<Text>()) {
            EXPECT_FALSE(RE2::PartialMatch(evenIfScrolledAway->GetText(), english)) << evenIfScrolledAway->GetText();
        }
        // The survey adds what the plain text can't tell: whether it fits its box and whether the
        // font has its glyphs.
        for (const UiSurvey::TextInfo& shown : UiSurvey::Texts()) {
            EXPECT_FALSE(RE2::PartialMatch(shown.text, english)) << shown.text;
            EXPECT_FALSE(shown.overflows) << shown.text;
            EXPECT_EQ(shown.missingGlyphs, 0) << shown.text;
        }
    });
}

TEST_F(SettingsPlayTest, EveryStatisticShownAdvancesInPlay) {
    StartWithBoard({"# 4 . . . #", "# . . . . #", "# . . . . #"}, [] {
        NoSponsor();
        Settings::SetCurrentRace(Constants::PrestigeStage, 10, true);
        PreslessData::Instance().SetMaxLevelUnlocked(4);
    });
    const auto before = Statistics();

    for (int lap = 10; lap <= 11; ++lap) {
        // The blow equals the monster's whole health, so one is enough for each fight. The next
        // has to wait until the arena is fighting again; `lap` only counts the two rounds.
        ASSERT_TRUE(RunUntil([] { return Arena::current->State() == FightingState::FIGHTING; }));
        Arena::current->AttackDamage(Arena::current->monster->MonsterHp(), false, false);
        game->Wait(3);
    }
    for (int tap = 0; tap < 12; ++tap) Choose("TapTap.OnClick");

    // Gems come only from selling the pieces of a fully evolved cannon.
    PieceManager::Instance()->GetPiece(2)->BindPersistentData(StoredValue::From(Piece::Data{{}, 7, 10}));
    // The order matters: the shop holds the card, and the card opens the view with the sell
    // button.
    for (const char* button :
         {"BottomBanner.ShowCardShopPopup", "CardItem.ShowCannonInfo#0", "CannonInfo.SellPieces"}) {
        Choose(button);
    }
    CloseAll();

    // The prestige comes before the long wait, because the time since the last one is counted from
    // here.
    Globals::Prestige();
    game->Wait(61);
    // Added to the 61 and 2 seconds of waiting, this makes 2 days, 5 hours, 7 minutes and 3
    // seconds, shown as "2d 05:07". Time played leaves the absence out and stays at one full
    // minute.
    game->Away(2 * 86400 + 5 * 3600 + 6 * 60);
    game->Wait(2);

    const auto after = Statistics();
    // Compares every row of the first snapshot; `at` throws if one has gone from the second. The
    // number printed tells which statistic stood still.
    for (const auto& [statistic, text] : before) EXPECT_NE(after.at(statistic), text) << int(statistic);
    EXPECT_EQ(after.at(Statistic::HighestRaceLevelReached), "55");
    EXPECT_EQ(after.at(Statistic::TimePlayed), "00:01");
    EXPECT_EQ(after.at(Statistic::TimeSinceLastPrestige), "2d 05:07");
    EXPECT_EQ(after.at(Statistic::DaySinceInstall), "2d");
}

TEST_F(SettingsPlayTest, TheMakersPagesOpenAtTheirLinks) {
    Start([] {
        // Each page has a host of its own, and {id} is filled with a different constant for each,
        // so a mixed-up link or id shows in the log.
        for (const std::string page : {"social", "microblog", "developer"}) {
            AppSettings::Override(page + "_link", "https://" + page + ".test/{id}");
        }
    });
    for (const char* name : {"Facebook", "Twitter", "MoreGame"}) OpenFromSettings(name);
    EXPECT_TRUE(log.Has("open https://social.test/" + Constants::FacebookAppId()));
    EXPECT_TRUE(log.Has("open https://microblog.test/" + Constants::TwitterUsername()));
    EXPECT_TRUE(log.Has("open https://developer.test/" + Constants::DEVELOPER_ID()));
}

TEST_F(SettingsPlayTest, TheConsentBlockShowsOnlyWhereItApplies) {
    Start();
    Choose("TopBanner.ShowSetting");
    // Lets the panel finish opening, so that the button is out of reach because of its block and
    // not because the panel isn't up yet.
    game->Wait(0.5);
    EXPECT_FALSE(Reachable("SettingsPanel.OnClick_GDPR"));
    HUD1::instance->settingsPanel->ToggleGdpr();
    game->RunFrames(1);
    EXPECT_TRUE(Reachable("SettingsPanel.OnClick_GDPR"));
}

}  // namespace
