/*
 * Drives Mediation through a whole engine with PlaceholderAds as the ad SDK, on a clock that the
 * tests move themselves. StartAds brings up the SDK and its first loads, Request asks for a
 * rewarded video, and CloseAfter lets it play and then dismisses it. Actions and events add their
 * names to one list, so the tests compare both what happened and in what order. Tests that play
 * several cases start a new game for each.
 */
#include <thread>

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/BaseSettings.h"
#include "foundation/util/Executor.h"
#include "foundation/util/MainThreadExecutor.h"
#include "game/startup/SessionSettings.h"
#include "platform/assets/AppSettings.h"
#include "platform/sdk/PlaceholderAds.h"
#include "services/ads/MAX.h"
#include "services/ads/Mediation.h"
#include "support/EngineTest.h"
#include "support/Journals.h"

namespace {

using testing::ElementsAre;
using Kind = AdSdk::Kind;
using Type = Mediation::VideoHandler::Type;

class MediationTest : public EngineTest {
protected:
    MediationTest() { NewGame(); }

    // The list is emptied last, so that nothing the old engine noted while ending counts for the
    // new game.
    void NewGame() {
        Restart();
        Spawn<Executor>();
        Spawn<MainThreadExecutor>();
        ran.clear();
    }

    // The time covers both the start of the SDK and a first load that succeeds: a rewarded video
    // is available right after it. With both kinds of ad off, the start takes longer than this.
    void StartAds() {
        Mediation::Initialize();
        RunSeconds(1.25);
    }

    // The action holds a copy of the text but only a pointer to the fixture, so it must not run
    // after the test has ended.
    Action Notes(std::string what) {
        return [this, what] { ran.push_back(what); };
    }

    bool Request(const std::string& name) {
        return Mediation::ShowRewardedVideo(Type::PRESTIGE, Notes(name + " paid"), Notes(name + " unpaid"));
    }

    // Reports reach the main thread one a frame, so the frames after Close let the whole dismissal
    // come through.
    void CloseAfter(double seconds) {
        RunSeconds(seconds);
        Ads().Close();
        RunFrames(5);
    }

    static PlaceholderAds& Ads() { return PlaceholderAds::Instance(); }

    std::vector<std::string> ran;
};

// A request takes two actions, one for a reward and one for none. Whatever becomes of the video,
// one of them has to run, and never both, or the player is paid twice or left waiting.
TEST_F(MediationTest, ExactlyOneActionOfEachRequestRuns) {
    struct Case {
        const char* name;
        Action play;
        std::vector<std::string> expected;
    };
    // The reward falls due between 4.9 and 5.1 seconds, which the first two cases straddle. A
    // second request while a video plays costs the first its reward: both end unpaid, although the
    // video then runs for 6 seconds.
    const Case cases[] = {
        {"watched", [&] { StartAds(), Request("a"), CloseAfter(5.1); }, {"a paid"}},
        {"closed early", [&] { StartAds(), Request("a"), CloseAfter(4.9); }, {"a unpaid"}},
        {"watched, then closed early",
         [&] { StartAds(), Request("a"), CloseAfter(6), RunSeconds(1), Request("b"), CloseAfter(1); },
         {"a paid", "b unpaid"}},
        {"no fill", [&] { AppSettings::Override("rewarded_ads", false), StartAds(), Request("a"); }, {"a unpaid"}},
        {"display failure", [&] { StartAds(), Ads().FailDisplays(Kind::Rewarded, 1), Request("a"); }, {"a unpaid"}},
        {"second request", [&] { StartAds(), Request("a"), Request("b"), CloseAfter(6); }, {"a unpaid", "b unpaid"}},
        {"request from within the reward",
         [&] {
             StartAds();
             // b is requested while a's reward is still running. It is turned down at once, and
             // the payment of a stands.
             Mediation::ShowRewardedVideo(
                 Type::BUY_CARD, [&] { ran.push_back("a paid"), Request("b"); }, Notes("a unpaid"));
             CloseAfter(6);
         },
         {"a paid", "b unpaid"}},
        {"reward that throws",
         [&] {
             StartAds();
             // The reward notes nothing before it throws, so the expected list shows that a's
             // other action does not run in its place. The later request shows that the exception
             // leaves no video marked as showing.
             Mediation::ShowRewardedVideo(
                 Type::BUY_CARD, [] { throw std::runtime_error("broken"); }, Notes("a unpaid"));
             CloseAfter(6), RunSeconds(1), Request("b"), CloseAfter(1);
         },
         {"b unpaid"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NewGame();
        test.play();
        // Leaves time for a late second action to show up and for the next video to load, which
        // the check of availability relies on.
        RunSeconds(10);
        EXPECT_EQ(ran, test.expected);
        EXPECT_FALSE(Mediation::IsAdShowing());
        EXPECT_EQ(Mediation::IsRewardedAvailable(), AppSettings::Flag("rewarded_ads"));
    }
}

TEST_F(MediationTest, AVideoPaysOnDismissalAndIsAnnouncedAndCounted) {
    for (const auto event : {EventName::MOPUB_INITIALIZED, EventName::INCENTIVIZED_CHANGED, EventName::ADS_AUDIO_START,
                             EventName::ADS_AUDIO_FINISHED}) {
        // Events go into the same list as the actions, so the checks below also fix the order
        // between the two.
        EventDispatcher::Instance().AddListener(event, [this, event] { ran.emplace_back(event); });
    }
    EXPECT_FALSE(Mediation::IsRewardedAvailable());
    StartAds();
    EXPECT_TRUE(Request("a"));
    // Longer than the reward needs, yet the list below holds no payment: it waits until the video
    // is dismissed.
    RunSeconds(6);
    EXPECT_TRUE(Mediation::IsAdShowing());
    EXPECT_TRUE(SessionSettings::AppPausedByAds());
    EXPECT_THAT(ran, ElementsAre("MOPUB_INITIALIZED", "INCENTIVIZED_CHANGED", "ADS_AUDIO_START"));

    ran.clear();
    CloseAfter(0);
    // The sound is given back before the reward runs, and the change of availability is announced
    // after it.
    EXPECT_THAT(ran, ElementsAre("ADS_AUDIO_FINISH", "a paid", "INCENTIVIZED_CHANGED"));
    EXPECT_FALSE(SessionSettings::AppPausedByAds()) << "the next absence would earn no offline gold";
    EXPECT_EQ(BaseSettings::GetInt("_watch_video_count_", 0), 1);
    EXPECT_THAT(Journals(folder.Path()).Game(),
                ElementsAre("type:design,id:videoADs_PRESTIGE", "type:design,id:Total_VideoADs",
                            "type:design,id:videoADs_PRESTIGE_Completed", "type:design,id:Total_VideoADs_Completed"));
}

TEST_F(MediationTest, AVideoDoesNotPlayWhileTheGameIsMinimised) {
    StartAds();
    Request("a");
    engine->Pause();
    // The minute away does not count as watching. Only the 1 second after the return does, which
    // is short of the 5 or so that pay; had the minute counted, 61 seconds would have paid.
    engine->PassTime(60);
    engine->Resume();
    CloseAfter(1);
    EXPECT_THAT(ran, ElementsAre("a unpaid"));
}

// With a cap of 15 there are 17 failures in a row. The waits after them are 1, 2 and so on to 15,
// then 15 twice more, and the load that follows succeeds. One more failure must then wait 1 second
// again.
TEST_F(MediationTest, ReloadsWaitLongerUpToTheirCapAndStartOverAfterALoad) {
    for (const auto& [kind, cap] : {std::pair(Kind::Rewarded, 15), std::pair(Kind::Interstitial, 25)}) {
        NewGame();
        std::vector<int> waits;
        std::optional<double> failedAt;
        const auto noteWait = [&] {
            // A retry reports only after its own loading time, so that is taken off to leave the
            // wait alone. Rounding absorbs the length of a frame. The first failure of a series
            // has nothing before it and adds no entry.
            if (failedAt) waits.push_back(int(std::lround(Time::Now() - *failedAt - PlaceholderAds::LOAD_SECONDS)));
        };
        auto& reports = kind == Kind::Rewarded ? Ads().rewarded : Ads().interstitial;
        // The wait is noted first because it is measured from the previous failure, which the
        // assignment then overwrites.
        reports.LoadFailed += [&](const std::string&, int) { noteWait(), failedAt = Time::Now(); };
        reports.Loaded += [&](const std::string&) { noteWait(), failedAt.reset(); };

        Ads().FailLoads(kind, cap + 2);
        StartAds();
        // Enough for the longer series: its waits add up to 325 + 25 + 25 = 375 seconds, and the
        // loads come on top.
        RunSeconds(400);
        Ads().FailLoads(kind, 1);
        Ads().Load(kind, "another unit");
        RunSeconds(5);

        std::vector<int> expected;
        for (int wait = 1; wait <= cap; ++wait) expected.push_back(wait);
        expected.insert(expected.end(), {cap, cap, 1});
        EXPECT_EQ(waits, expected);
    }
}

TEST_F(MediationTest, AReloadSurvivesThePrestigeStoppingItsTimer) {
    Ads().FailLoads(Kind::Rewarded, 1);
    StartAds();
    // Raised by hand while the timer of the first failure is still running. It is logged, but must
    // neither start a second timer nor lengthen the wait.
    Ads().rewarded.LoadFailed("unit", -7);
    RunFrames(2);
    EXPECT_TRUE(log.Has("MAX.OnRewardedAdLoadFailed: unit, error = -7"));
    EXPECT_FALSE(log.Has("in 2 seconds")) << "one timer at a time";

    // Stopping the routines kills the reload timer, and removing the executor leaves nothing to
    // run a new one. The reload has to be remembered elsewhere and go ahead once an executor is
    // back.
    Executor::Instance()->StopAllRoutines();
    RunSeconds(0.5);
    Executor::Instance()->Remove();
    RunSeconds(3);
    // If the video had already loaded here, the last check would prove nothing about the new
    // executor.
    ASSERT_FALSE(Mediation::IsRewardedAvailable());
    Spawn<Executor>();
    RunSeconds(2);
    EXPECT_TRUE(Mediation::IsRewardedAvailable());
}

TEST_F(MediationTest, InterstitialsKeepTheirDistanceFromTheStartAndFromOtherAds) {
    // Brackets the limit: an interstitial is still refused at the given moment and allowed a tenth
    // of a second later. The moment must not lie in the past, since the difference is passed on as
    // time.
    const auto expectAllowedJustAfter = [&](double moment) {
        engine->PassTime(moment - Time::RealNow());
        EXPECT_FALSE(Mediation::CanShowInterstitial());
        engine->PassTime(0.1);
        EXPECT_TRUE(Mediation::CanShowInterstitial());
    };
    StartAds();
    // A refused interstitial still runs its action at once, so whatever waits behind the ad goes
    // on.
    Mediation::TriggerInterstitialEvent(Notes("too early"));
    expectAllowedJustAfter(75);

    Mediation::TriggerInterstitialEvent(Notes("dismissed"));
    const double shownAt = Time::RealNow();
    RunSeconds(4);
    EXPECT_EQ(Ads().ShowingKind(), Kind::Interstitial);
    EXPECT_THAT(ran, ElementsAre("too early"));
    CloseAfter(0);
    RunSeconds(1);
    EXPECT_EQ(Mediation::WatchInterstitialCount(), 1);
    // The distance of 60 seconds is measured from when the ad was shown, not from when it was
    // closed about 4 seconds later.
    expectAllowedJustAfter(shownAt + 59.99);

    Request("video");
    // For a rewarded video the distance counts from the moment the reward is earned, although the
    // video stays open until 6 seconds have passed.
    const double rewardedAt = Time::RealNow() + PlaceholderAds::REWARDED_SECONDS;
    CloseAfter(6);
    expectAllowedJustAfter(rewardedAt + 59.99);

    Ads().FailDisplays(Kind::Interstitial, 1);
    Mediation::TriggerInterstitialEvent(Notes("failed"));
    RunSeconds(1);
    EXPECT_THAT(ran, ElementsAre("too early", "dismissed", "video paid", "failed"));
    EXPECT_FALSE(Mediation::IsAdShowing());
    EXPECT_TRUE(Mediation::IsInterstitialAvaliable());
}

TEST_F(MediationTest, APlayerWithoutAdsKeepsTheRewardedVideos) {
    // A stored false is enough to make this a player without ads; the other tests store nothing
    // under this key and do get interstitials.
    BaseSettings::SetBool("HAS_BOUGH_SOMETHING", false);
    StartAds();
    // Well past the 75 seconds after the start, so the early refusal cannot be what holds the
    // interstitial back.
    engine->PassTime(100);
    Mediation::TriggerInterstitialEvent(Notes("at once"));
    EXPECT_THAT(ran, ElementsAre("at once"));
    EXPECT_FALSE(Mediation::IsInterstitialAvaliable());
    EXPECT_TRUE(Mediation::IsRewardedAvailable());
}

TEST_F(MediationTest, WithBothKindsOffItStartsOnceAndWithoutAds) {
    AppSettings::Override("rewarded_ads", false);
    AppSettings::Override("interstitial_ads", false);
    StartAds();
    const IMediation* adapter = Mediation::MainMediation();
    EXPECT_FALSE(Mediation::SdkInitialized());
    // The second call must keep the adapter and let the start under way finish: not done after
    // 1.25 seconds, done after 2.5.
    StartAds();
    EXPECT_TRUE(Mediation::SdkInitialized());
    EXPECT_EQ(Mediation::MainMediation(), adapter);
    EXPECT_FALSE(Request("a"));
    EXPECT_THAT(ran, ElementsAre("a unpaid"));
}

TEST_F(MediationTest, TheBannerIsMadeOnceAndOnlyWhenSupported) {
    // Overrides only the creation of banners and notes each position as the SDK's own number; the
    // rest behaves like PlaceholderAds.
    struct BannerSpy : PlaceholderAds {
        void CreateBanner(const std::string&, BannerPosition position) override { created.push_back(int(position)); }
        std::vector<int> created;
    } sdk;
    Mediation::Initialize(std::make_unique<MAX>(sdk));
    RunSeconds(1);
    // Ignored, as banners are not supported yet. The next call makes the banner, and the load
    // after that must not make another, so one entry remains.
    Mediation::ShowBanner(Mediation::BannerPosition::TopLeft);
    Mediation::SetSupportBanner(true);
    Mediation::ShowBanner(Mediation::BannerPosition::BottomLeft);
    Mediation::LoadBanner(Mediation::BannerPosition::TopRight);
    EXPECT_THAT(sdk.created, ElementsAre(6));
}

TEST_F(MediationTest, ReportsFromAnotherThreadArriveInOrderOneAFrame) {
    constexpr size_t REPORTS = 200;
    StartAds();
    const auto mainThread = std::this_thread::get_id();
    auto& clicked = Mediation::MainMediation()->OnInterstitialClickedEvent;
    // This listener runs on the main thread, as it checks itself, so the list needs no lock
    // although the reports come from another.
    clicked += [&](const std::string& unit) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ran.push_back(unit);
    };
    const AdSdk::Report& report = Ads().interstitial.Clicked;
    // Declared after everything it refers to, so it is joined before they go, even when an
    // assertion leaves the test early.
    const std::jthread network([&] {
        const Delegate<void(const std::string&)> passerBy = [](const std::string&) {};
        for (size_t i = 0; i < REPORTS; ++i) {
            // Adding and removing a listener around each report makes the list of listeners change
            // while the main thread is calling it.
            clicked += passerBy;
            report(std::to_string(i));
            clicked -= passerBy;
        }
    });
    while (ran.size() < REPORTS) {
        const size_t before = ran.size();
        RunFrames(1);
        // A frame may deliver nothing, but never more than one report.
        ASSERT_LE(ran.size(), before + 1);
    }
    for (size_t i = 0; i < REPORTS; ++i) ASSERT_EQ(ran[i], std::to_string(i));
}

}  // namespace
