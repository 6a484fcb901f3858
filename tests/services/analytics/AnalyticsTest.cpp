/*
 * Sends events through Analytics and compares what its three back ends, game, social and app,
 * wrote to their journals. Start initialises Analytics, runs the frame that completes it and skips
 * the lines written so far, so a test sees only its own events. Further tests cover events sent
 * before a back end is ready, a start that finishes on different threads, milestones kept over
 * restarts, and the timing of levels.
 */
#include "foundation/storage/BaseSettings.h"
#include "services/analytics/Analytics.h"
#include "support/EngineTest.h"
#include "support/Journals.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = Journals::Lines;
using Type = Analytics::VideoType;

// A level whose second part is absent and whose third can be set later. Absent parts at the end
// are left out, as in [world]; one in the middle is written as null, as in [world,null,3].
struct Level : Analytics::ILevel {
    Analytics::OptionalText AnalyticsID() const override { return "L1"; }
    Analytics::OptionalText Progress01() const override { return "world"; }
    Analytics::OptionalText Progress02() const override { return std::nullopt; }
    Analytics::OptionalText Progress03() const override { return lap; }

    Analytics::OptionalText lap;
};

class AnalyticsTest : public EngineTest {
protected:
    void Start() {
        Analytics::Initialize();
        RunFrames(1);
        journals.Skip();
    }

    // Each read returns only the lines added since the last one, so tests can compare whole lists
    // step by step.
    Journals journals{folder.Path()};
};

TEST_F(AnalyticsTest, EachRouteReachesItsBackEndsInTheirShape) {
    // A back end that a case leaves out expects an empty list, so an event that strays to it fails
    // the case.
    struct Case {
        Action report;
        Lines game;
        Lines social;
        Lines app;
    };
    // The same event takes a different shape in each back end. "Spend Gem" is spend_gem for app,
    // and its 5 is an amount in game, valueToSum in social and a parameter in app. A video type
    // without a name is written as its number, 20. In the last case an invalid byte turns into
    // U+FFFD and the line break is escaped, which keeps the event on one line of the journal.
    const Case cases[] = {
        {[] { Analytics::LogEvent("OPEN", "box"); },
         {"type:design,id:Default Category:OPEN:box"},
         {"type:event,name:OPEN,parameters:{fb_content_id:box}"}},
        {[] { Analytics::LogMergedCard(7); },
         {"type:design,id:Default Category:MERGED_CARD,value:7.0"},
         {"type:event,name:MERGED_CARD,valueToSum:7.0"}},
        {[] { Analytics::LogVideoPopupClickWatch(Type::OFFLINE_X2); },
         {"type:design,id:Default Category:VIDEO_OFFLINE_X2_POPUP_CLICK_WATCH",
          "type:design,id:Default Category:VIDEO_POPUP_CLICK_WATCH"},
         {"type:event,name:VIDEO_OFFLINE_X2_POPUP_CLICK_WATCH", "type:event,name:VIDEO_POPUP_CLICK_WATCH"}},
        {[] { Analytics::LogAdRequest(Mediation::AdType::Rewarded); },
         {"type:design,id:Default Category:REQUEST_Rewarded"},
         {"type:event,name:REQUEST_Rewarded"}},
        {[] { Analytics::LogEvent("TAPS", int64_t(12)); }, {"type:design,id:Default Category:TAPS,value:12.0"}},
        {[] { Analytics::LogEventCategory("Shop", "Buy", "{0}"); }, {"type:design,id:Shop:Buy:{0}"}},
        {[] { Analytics::LogTopLevel(4); }, {}, {"type:event,name:fb_mobile_level_achieved,parameters:{fb_level:4}"}},
        {[] { Analytics::LogUnlockAchievement("Merge", 2); },
         {},
         {"type:event,name:fb_mobile_achievement_unlocked,parameters:{fb_description:Merge,stars:2}"}},
        {[] { Analytics::LogRate(4); },
         {},
         {"type:event,name:fb_mobile_rate,valueToSum:4.0,parameters:{fb_max_rating_value:5}"}},
        {[] { Analytics::LogVideoCompleted(Type::UPGRADE_CARD, 3, Analytics::AllButTenjin); },
         {"type:design,id:videoADs_UPGRADE_CARD_Completed", "type:design,id:Total_VideoADs_Completed"},
         {"type:event,name:videoADs_UPGRADE_CARD_Completed",
          "type:event,name:Total_VideoADs_Completed,parameters:{count:3}"},
         {"name:videoads_upgrade_card_completed", "name:total_videoads_completed,parameters:{count:3}"}},
        {[] { Analytics::LogNoVideoFilled(Type(20), Analytics::Firebase); },
         {},
         {},
         {"name:rewarded_no_filled,parameters:{context:20}"}},
        {[] { Analytics::LogEvent("Zero", 0.f, Analytics::Entries()); },
         {"type:design,id:Zero,value:0.0"},
         {"type:event,name:Zero,valueToSum:0.0,parameters:{}"},
         {"name:zero,parameters:{value:0.0}"}},
        {[] { Analytics::LogSpendCurrency("Gem", 5, "shop", "chest"); },
         {"type:resource,flow:sink,currency:Gem,amount:5.0,itemType:shop,itemId:chest"},
         {"type:event,name:Spend Gem,valueToSum:5.0,parameters:{source:shop,id:chest,amount:5}"},
         {"name:spend_gem,parameters:{value:5.0,source:shop,id:chest,amount:5}"}},
        {[] { Analytics::LogEvent_("Broken \xff\n"); }, {"type:design,id:Default Category:Broken \uFFFD\\n"}},
    };
    Start();
    for (const Case& test : cases) {
        test.report();
        EXPECT_EQ(journals.Game(), test.game);
        EXPECT_EQ(journals.Social(), test.social);
        EXPECT_EQ(journals.App(), test.app);
    }
}

TEST_F(AnalyticsTest, ABackEndThatIsNotReadyMissesItsEventsButNotTheStart) {
    // Has to be set before Initialize. It keeps app out for the whole test, yet the start as a
    // whole still completes.
    AppAnalyticsJournal::Instance().dependencies = AppAnalyticsSdk::DependencyStatus::Unavailable;
    Analytics::Initialize();
    // Before the first frame only game takes events, and it keeps them behind its start line. The
    // ad request leaves no line at all, and social begins with its activation, so what was sent
    // earlier does not turn up there later.
    Analytics::LogEvent("EARLY");
    Analytics::LogAdRequest(Mediation::AdType::Banner);
    Analytics::LogEvent("Masked", "key", "value");
    EXPECT_FALSE(Analytics::IsInitialized());
    RunFrames(1);
    Analytics::LogEvent("Later", "key", "value");

    EXPECT_TRUE(Analytics::IsInitialized());
    EXPECT_THAT(journals.Game(),
                ElementsAre(testing::StartsWith("type:start,build:1."), "type:design,id:Default Category:EARLY",
                            "type:design,id:Masked", "type:design,id:Later"));
    EXPECT_THAT(journals.Social(), ElementsAre("type:activate", "type:event,name:Later,parameters:{key:value}"));
    EXPECT_THAT(journals.App(), IsEmpty());
    EXPECT_TRUE(log.Has("Analytics.LogEvent(Later). FirebaseAnalytics is not ready"));
}

TEST_F(AnalyticsTest, TheStartCompletesOnceWhicheverThreadIsLast) {
    options.isolated = false;
    // Which thread finishes last can differ from run to run, hence the repeats.
    for (int run = 0; run < 20; ++run) {
        Restart();
        std::atomic<int> completions = 0;
        Analytics::Initialize([&] { ++completions; });
        while (!Analytics::IsInitialized()) RunFrames(1);
        // Asked again after the start has completed; its callback must not add a second
        // completion.
        Analytics::Initialize([&] { ++completions; });
        // Ending the engine before the count is checked lets a late completion still show, and
        // lets no callback outlive the counter it refers to.
        Restart();
        EXPECT_EQ(completions, 1);

        Analytics::Initialize();  // and this engine ends with the check under way
    }
}

TEST_F(AnalyticsTest, MilestonesAreReportedOnceAcrossRestarts) {
    constexpr double DAY = 86400;
    // Plays one session: a new engine whose clock starts the given number of days in, then the
    // given minutes between resume and pause. Saving at the end is what carries the totals into
    // the next session.
    const auto play = [&](double day, double minutes) {
        options.virtualUtc = START_UTC + day * DAY;
        Restart();
        Start();
        Analytics::OnApplicationResume();
        engine->PassTime(minutes * 60);
        Analytics::OnApplicationPause();
        BaseSettings::Save();
        Lines names = journals.Game();
        // Keeps what follows the last colon, so "type:design,id:Default Category:PLAYED_5_MINS"
        // becomes "PLAYED_5_MINS". A line without a colon stays whole, because npos + 1 is 0.
        for (std::string& line : names) line.erase(0, line.rfind(':') + 1);
        return names;
    };
    // A pause with no resume before it has no session to add.
    Analytics::OnApplicationPause();
    EXPECT_EQ(Analytics::TimePlayedSeconds(), 0);

    EXPECT_THAT(play(0, 4), IsEmpty());
    // Play time adds up over the sessions: 4 + 57 = 61 minutes pass the marks of 5, 30 and 60 at
    // once. Two sessions of 1 minute and one of 120 bring it to 183, past 180. The retained days
    // depend on the date alone, and a return on day 4 reports none.
    EXPECT_THAT(play(1.2, 57), ElementsAre("DAY_1_RETAINED", "PLAYED_5_MINS", "PLAYED_30_MINS", "PLAYED_60_MINS"));
    EXPECT_THAT(play(1.5, 1), IsEmpty());
    EXPECT_THAT(play(4.5, 1), IsEmpty());
    EXPECT_THAT(play(7.5, 120), ElementsAre("DAY_7_RETAINED", "PLAYED_180_MINS"));
    // Two bits for the two days reported; the one between them stays clear.
    EXPECT_EQ(BaseSettings::GetInt("AnalyticsDaysRetainedReported", 0), 0b101);
}

TEST_F(AnalyticsTest, ALevelIsTimedFromItsStartToItsEnd) {
    Start();
    Level level;
    // Time before the level starts must not count: the value below is 2.5, not 11.5.
    Analytics::Update(9);
    Analytics::OnLevelStarted(level);
    Analytics::Update(2.5f);
    level.lap = "3";
    // The ID of the level wins over an entry that is also called level, so L1 replaces "stale",
    // while mode goes through unchanged.
    Analytics::OnLevelPassed(level, Analytics::Entries{{"level", "stale"}, {"mode", "boss"}});
    EXPECT_THAT(journals.Game(),
                ElementsAre("type:design,id:Level Started", "type:progression,status:start,parts:[world]",
                            "type:design,id:Level Achieved,value:2.5",
                            "type:progression,status:complete,parts:[world,null,3]"));
    EXPECT_THAT(journals.App(), ElementsAre("name:level_started,parameters:{level:L1}",
                                            "name:level_achieved,parameters:{value:2.5,level:L1,mode:boss}"));
    EXPECT_FALSE(log.Has("color=red"));

    Analytics::OnLevelStarted("L2");
    journals.Skip();
    // The name does not match the level being timed, so nothing is reported and the mismatch is
    // logged.
    Analytics::OnLevelFailed("");
    EXPECT_THAT(journals.Game(), IsEmpty());
    EXPECT_TRUE(log.Has("Currently Tracking L2, while passed "));
}

}  // namespace
