/*
 * Clicks through the consent pages and checks the stored restrictions, the number of GDPR_CHANGED
 * events and the dialog events in the game's journal. The fixture starts the game before it
 * registers its listener, so the count covers what happens after startup. Each call of Events
 * gives only what is new, so the expected lists follow one another and none repeats an earlier
 * step.
 */
#include <gmock/gmock.h>

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/Settings.h"
#include "services/consent/PolicyController.h"
#include "support/Journals.h"
#include "support/PlayTest.h"

using Kestrom::Settings;
using testing::ElementsAre;

class ConsentTest : public PlayTest {
protected:
    ConsentTest() {
        Start();
        game->Wait(2);
        EventDispatcher::Instance().AddListener(EventName::GDPR_CHANGED, [this] { ++changes; });
    }

    // The consent events since the last look, as "3_SHOW".
    std::vector<std::string> Events() {
        constexpr std::string_view PREFIX = "CONSENT_DIALOG_";
        std::vector<std::string> events;
        for (const std::string& line : journals.Game()) {
            const size_t at = line.find(PREFIX);
            if (at == std::string::npos) continue;
            // A line with "CONSENT_DIALOG_3_SHOW," yields "3_SHOW". Without a comma the whole rest
            // is kept.
            const std::string rest = line.substr(at + PREFIX.size());
            events.push_back(rest.substr(0, rest.find(',')));
        }
        return events;
    }

    static bool GameIsFree() { return Reachable("TapTap.OnClick"); }

    Journals journals{folder.Path()};
    int changes = 0;
};

TEST_F(ConsentTest, StaysHiddenUntilShownAndAsksNothingOnceAllIsAllowed) {
    EXPECT_TRUE(GameIsFree());
    PolicyController::Instance->Show();
    EXPECT_FALSE(GameIsFree());
    TapUi("PolicyFrame.CompletePolicy");
    EXPECT_TRUE(Settings::PolicyChecked());
    EXPECT_EQ(changes, 1);

    // With everything allowed this call shows nothing and logs nothing, so the list below has a
    // single "0_SHOW".
    PolicyController::Instance->Show();
    EXPECT_TRUE(GameIsFree());
    PolicyController::Instance->ShowOptOut();
    TapUi("AdjustDataFrame.Back");
    EXPECT_TRUE(GameIsFree());
    EXPECT_THAT(Events(), ElementsAre("0_SHOW", "0_ACCEPT", "3_SHOW"));
}

TEST_F(ConsentTest, ARefusalIsStoredWarnedAboutAndCanBeTakenBack) {
    PolicyController::Instance->Show();
    // Three taps lead from page 0 to page 3, where the choices are made.
    for (int i = 0; i < 3; ++i) TapUi("PolicyFrame.Next");
    TapUi("AdjustDataFrame.ChangeAdvertisState");
    TapUi("AdjustDataFrame.Accept");
    // The order counts: page 4 is logged as shown before the refusal that led to it.
    EXPECT_THAT(Events(),
                ElementsAre("0_SHOW", "1_SHOW", "2_SHOW", "3_SHOW", "4_SHOW", "3_DECLINE", "3_ACCEPT_ANALYTICS"));
    EXPECT_TRUE(Settings::PolicyAdsRestricted());
    EXPECT_FALSE(Settings::PolicyAnalyticsRestricted());
    TapUi("PolicyController.Hide");
    EXPECT_TRUE(GameIsFree());

    PolicyController::Instance->Show();
    // With a restriction stored, Show opens page 4 directly and skips the earlier ones.
    TapUi("HaveRestrictFrame.Next");
    TapUi("AdjustDataFrame.Back");
    EXPECT_THAT(Events(), ElementsAre("4_SHOW", "3_SHOW", "4_FIX", "4_SHOW"));

    TapUi("HaveRestrictFrame.Next");
    TapUi("AdjustDataFrame.ChangeAdvertisState");
    TapUi("AdjustDataFrame.Accept");
    EXPECT_THAT(Events(), ElementsAre("3_SHOW", "4_FIX", "3_ACCEPT", "3_ACCEPT_ADS", "3_ACCEPT_ANALYTICS"));
    EXPECT_FALSE(Settings::AnyPolicyRestricted());
    // One change for the refusal and one for taking it back; leaving with Back in between adds
    // none.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(GameIsFree());
}
