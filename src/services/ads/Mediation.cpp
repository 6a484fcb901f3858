/*
 * Runs the game's ads over a single IMediation adapter, with the running state in one Ads struct
 * and the watch counters in BaseSettings. Initialize has to come first: it stores the adapter,
 * subscribes the handlers and starts it, and the completion then loads the first ads. A rewarded
 * request waits in currentHandler until a dismissal, a display failure or a newer request settles
 * it; the action after an interstitial waits in interstitialDismissHandler. Failed loads are
 * retried through an AdReloader, while an ad that has ended is replaced at once.
 */
#include "services/ads/Mediation.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/BaseSettings.h"
#include "foundation/util/Logger.h"
#include "game/startup/SessionSettings.h"
#include "platform/assets/AppSettings.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Guarded.h"
#include "services/ads/AdReloader.h"
#include "services/ads/DummyMediation.h"
#include "services/ads/MAX.h"
#include "services/analytics/Analytics.h"

namespace {

using VideoType = Mediation::VideoHandler::Type;

constexpr const char* WATCH_VIDEO_COUNT_KEY = "_watch_video_count_";
constexpr const char* WATCH_INTERSTITIAL_COUNT_KEY = "_watch_interstitial_count_";
constexpr const char* ADS_ALLOWED_KEY = "HAS_BOUGH_SOMETHING";

constexpr int LONGEST_REWARDED_DELAY = 15;  // seconds
constexpr int LONGEST_INTERSTITIAL_DELAY = 25;

// Declared ahead because the initializer of interstitialReloader takes its address.
void RequestInterstitial();

struct Ads {
    bool supportBanner = false;
    bool supportInterstitial = true;
    bool sdkInitialized = false;
    bool isAdShowing = false;
    bool preloaded = false;
    bool bannerCreated = false;
    std::unique_ptr<IMediation> mediation;

    std::unique_ptr<Mediation::IInterstitialStrategy> strategy =
        std::make_unique<Mediation::InterstitialStrategyInterval>();
    Action interstitialDismissHandler;
    AdReloader interstitialReloader{LONGEST_INTERSTITIAL_DELAY, &RequestInterstitial};

    Mediation::VideoHandler currentHandler;  // without actions while no request is pending
    bool requestPending = false;
    // Carries the news of a reward over to the dismissal, which reads and clears it to choose
    // between onComplete and onNotComplete.
    bool rewardReceived = false;
    AdReloader rewardedReloader{LONGEST_REWARDED_DELAY, &Mediation::RequestRewardedVideo};
};

Ads& State() {
    return EngineState<Ads>();
}

// Throws while there is no adapter. Queries that may come earlier, such as IsRewardedAvailable,
// therefore test MainMediation() first.
IMediation& Adapter() {
    if (!State().mediation) throw std::logic_error("Mediation is not initialized");
    return *State().mediation;
}

void Info(std::string_view method, std::string_view message = {}) {
    Logger::DebugFormat("<color=green>Mediation.{0}</color>: {1}", method, message);
}

void Error(std::string_view method, std::string_view message) {
    Logger::ErrorFormat("Mediation.{0}: {1}", method, message);
}

void Post(std::string_view event) {
    EventDispatcher::Instance().Dispatch(event);
}

// Returns the count after the increase: with nothing stored, 1 is saved and returned; with 4
// stored, 5.
int CountOneMore(const char* key) {
    const int count = BaseSettings::GetInt(key, 0) + 1;
    BaseSettings::SetInt(key, count);
    return count;
}

void RequestInterstitial() {
    Adapter().LoadInterstitial();
}

// Rewarded videos are requested whatever ShouldShowAds says; it holds back only the other two
// kinds. With the initial flags, banners are unsupported, so at most a video and an interstitial
// are loaded.
void LoadAllAds() {
    Mediation::RequestRewardedVideo();
    if (Mediation::ShouldShowInterstitial()) RequestInterstitial();
    if (Mediation::ShouldShowBanner()) Mediation::LoadBanner(Mediation::BannerPosition::BottomCenter);
}

void OnSdkInitializedEvent() {
    Info(__func__);
    Post(EventName::MOPUB_INITIALIZED);
    State().sdkInitialized = true;
    LoadAllAds();
}

// An ad that paused the game has seen it resume by now. One that did not, as on the desktop, must not cost the player
// the offline gold of their next real absence.
void EndAd() {
    State().isAdShowing = false;
    SessionSettings::SetAppPausedByAds(false);
}

// Interstitials

bool StrategyAllows(const Mediation::IInterstitialEventData* data) {
    // No strategy means no: after SetActiveInterstitialStrategy(nullptr), TriggerInterstitialEvent
    // runs its action at once and shows nothing. A direct ShowInterstitial does not ask the
    // strategy.
    return State().strategy && State().strategy->ShouldShowInterstitial(data);
}

void DelayRequestInterstitial() {
    if (const auto delay = State().interstitialReloader.Schedule()) {
        Error(__func__, Format("Request new Interstitial in {0} seconds", *delay));
    }
}

// Reached by a dismissal and by a display failure alike, so the game goes on in both cases. EndAd
// comes before the action: the action then sees IsAdShowing() as false, and if it opens another
// ad, the flag set for that one is not cleared afterwards. The handler is taken out of the state
// before it runs, so a new one stored by the action is kept.
void FinishInterstitial() {
    EndAd();
    Guarded("the action after an interstitial", std::exchange(State().interstitialDismissHandler, nullptr));
    RequestInterstitial();
}

void OnInterstitialLoaded(const std::string& unit) {
    Info(__func__, unit);
    State().interstitialReloader.OnLoaded();
}

void OnInterstitialLoadFailed(const std::string& unit, const std::string&) {
    Error(__func__, unit);
    DelayRequestInterstitial();
}

void OnInterstitialDisplayed(const std::string& unit) {
    Info(__func__, unit);
    Analytics::LogEvent(Analytics::EventInterstitialShown, "count", ToText(CountOneMore(WATCH_INTERSTITIAL_COUNT_KEY)));
    // Set when the ad is really on screen, not when it is requested; EndAd takes it back.
    SessionSettings::SetAppPausedByAds(true);
}

void OnInterstitialDisplayFailed(const std::string& unit, const std::string&) {
    Info(__func__, unit);
    FinishInterstitial();
}

void OnInterstitialClicked(const std::string& unit) {
    Info(__func__, unit);
}

void OnInterstitialDismissed(const std::string& unit) {
    Info("OnInterstitialDismissed ", unit);
    FinishInterstitial();
}

void OnInterstitialExpired(const std::string& unit) {
    Error(__func__, unit);
    RequestInterstitial();
}

// Rewarded videos

// The request is over before its action runs, so an action that asks for another video, or throws, is not run again.
void SettleRequest(bool watched) {
    // This also resets the type, so analytics that read currentHandler.type have to be sent before
    // the request is settled.
    const Mediation::VideoHandler handler = std::exchange(State().currentHandler, {});
    State().requestPending = false;
    Guarded("the action after a video", watched ? handler.onComplete : handler.onNotComplete);
}

void DelayRequestRewardedVideo() {
    if (const auto delay = State().rewardedReloader.Schedule()) {
        Error(__func__, Format("Request new rewarded video in {0} seconds", *delay));
    }
}

void OnRewaredVideoLoaded(const std::string&) {
    Info(__func__);
    State().rewardedReloader.OnLoaded();
    Post(EventName::INCENTIVIZED_CHANGED);
}

void OnRewaredVideoFailedToLoad(const std::string& unit, const std::string&) {
    Error(__func__, unit);
    DelayRequestRewardedVideo();
}

void OnRewaredVideoDisplayed(const std::string&) {
    Info(__func__);
    SessionSettings::SetAppPausedByAds(true);
    Post(EventName::ADS_AUDIO_START);
    Analytics::LogVideoShown(State().currentHandler.type, Analytics::All);
}

// The request counts as not watched. The next video is requested directly, without the delay that
// a failed load gets from the reloader.
void OnRewaredVideoDisplayFailed(const std::string& unit, const std::string& error) {
    Error(__func__, Format("unit={0}, error={1}", unit, error));
    EndAd();
    SettleRequest(false);
    Mediation::RequestRewardedVideo();
    Post(EventName::INCENTIVIZED_CHANGED);
}

void OnRewaredVideoClicked(const std::string&) {
    Info(__func__);
    Analytics::LogVideoClicked(State().currentHandler.type);
}

// Decides how the request ended. If a reward was reported first, rewardReceived is true and
// onComplete runs; if the player closed the video early, it is false and onNotComplete runs. An
// adapter must therefore report the reward before the dismissal. EndAd precedes the action,
// because an action that shows another video sets isAdShowing again.
void OnRewaredVideoDismissed(const std::string&) {
    Info(__func__);
    Post(EventName::ADS_AUDIO_FINISHED);
    Mediation::RequestRewardedVideo();
    EndAd();
    SettleRequest(std::exchange(State().rewardReceived, false));
    Post(EventName::INCENTIVIZED_CHANGED);
}

void OnRewaredVideoReceivedReward(const std::string& unit, const Mediation::Reward& reward) {
    Info(__func__, Format("{0}, {1}", unit, reward));
    Analytics::LogVideoCompleted(State().currentHandler.type, CountOneMore(WATCH_VIDEO_COUNT_KEY), Analytics::All);
    // The player's action is not run yet, since the ad is still open at this point.
    State().rewardReceived = true;
    Info(__func__, "Delay reward to video dismissed");
    // With the interval strategy this restarts the clock, so an interstitial does not follow right
    // after a video.
    if (State().strategy) State().strategy->OnRewardedBonus();
}

void OnRewardedVideoExpired(const std::string& unit) {
    Error(__func__, unit);
    // An expired video waits for the reloader, whereas an expired interstitial is requested again
    // at once.
    DelayRequestRewardedVideo();
    Analytics::LogEvent(Analytics::AllButTenjin, "Video Expired", std::nullopt, std::nullopt);
    Post(EventName::INCENTIVIZED_CHANGED);
}

void Subscribe(IMediation& adapter) {
    adapter.OnInterstitialLoadedEvent += &OnInterstitialLoaded;
    adapter.OnInterstitialLoadFailedEvent += &OnInterstitialLoadFailed;
    adapter.OnInterstitialDisplayedEvent += &OnInterstitialDisplayed;
    adapter.OnInterstitialDisplayFailedEvent += &OnInterstitialDisplayFailed;
    adapter.OnInterstitialClickedEvent += &OnInterstitialClicked;
    adapter.OnInterstitialDismissedEvent += &OnInterstitialDismissed;
    adapter.OnInterstitialExpiredEvent += &OnInterstitialExpired;
    adapter.OnRewardedAdLoadedEvent += &OnRewaredVideoLoaded;
    adapter.OnRewardedAdLoadFailedEvent += &OnRewaredVideoFailedToLoad;
    adapter.OnRewardedAdDisplayedEvent += &OnRewaredVideoDisplayed;
    adapter.OnRewardedAdDisplayFailedEvent += &OnRewaredVideoDisplayFailed;
    adapter.OnRewardedAdClickedEvent += &OnRewaredVideoClicked;
    adapter.OnRewardedAdDismissedEvent += &OnRewaredVideoDismissed;
    adapter.OnRewardedAdReceivedRewardEvent += &OnRewaredVideoReceivedReward;
    adapter.OnRewardedAdExpiredEvent += &OnRewardedVideoExpired;
}

}  // namespace

void Mediation::Initialize() {
    // One enabled kind is enough to choose the SDK. With both flags off, the dummy takes its
    // place, so later calls still find an adapter.
    if (AppSettings::Flag("rewarded_ads") || AppSettings::Flag("interstitial_ads")) {
        Initialize(std::make_unique<MAX>());
    } else {
        Initialize(std::make_unique<DummyMediation>());
    }
}

void Mediation::Initialize(std::unique_ptr<IMediation> adapter) {
    // The first adapter stays. One passed to a later call is destroyed with the parameter, without
    // being subscribed or started.
    if (State().mediation) {
        Logger::Debug("Mediation is already initialized");
        return;
    }
    // Stored and subscribed before the start, because an adapter may report or complete before its
    // Initialize returns, and the completion reaches LoadAllAds, which looks the adapter up
    // through Adapter().
    State().mediation = std::move(adapter);
    Subscribe(Adapter());
    Adapter().Initialize(&OnSdkInitializedEvent);
}

bool Mediation::SdkInitialized() {
    return State().sdkInitialized;
}

IMediation* Mediation::MainMediation() {
    return State().mediation.get();
}

bool Mediation::IsAdShowing() {
    return State().isAdShowing;
}

bool Mediation::ShouldShowAds() {
    // The stored flag is read as the permission itself: true or no entry allows ads, and false
    // turns off ShouldShowInterstitial and ShouldShowBanner.
    return BaseSettings::GetBool(ADS_ALLOWED_KEY, true);
}

bool Mediation::IsRewardedAvailable() {
    return MainMediation() && Adapter().IsRewardedAvailable();
}

void Mediation::RequestRewardedVideo() {
    Adapter().LoadRewarded();
}

// True means that the adapter was asked to show the video, not that it was watched. When the
// result is false, onNotComplete has already been run, so the caller must not handle the refusal a
// second time.
bool Mediation::ShowRewardedVideo(VideoHandler handler) {
    Info(__func__, Format("type={0}", handler.type));
    if (State().requestPending) {
        Error(__func__, Format("Another rewarded seems to be in progress: {0}", handler.type));
        // The older request gives way: it is answered as not watched before the new handler
        // overwrites it, so its caller is not left waiting.
        SettleRequest(false);
    }
    if (handler.type == VideoType::NONE) Error(__func__, "Show rewarded with invalid type");
    // Recorded before the availability check, so that SettleRequest(false) below answers this
    // request, and before ShowRewarded, whose reports read the handler.
    State().currentHandler = std::move(handler);
    State().requestPending = true;

    if (!IsRewardedAvailable()) {
        Error(__func__, "No rewarded available");
        SettleRequest(false);
        return false;
    }
    State().isAdShowing = true;
    Adapter().ShowRewarded();
    return true;
}

bool Mediation::ShowRewardedVideo(VideoType type, Action onComplete, Action onNotComplete) {
    return ShowRewardedVideo({type, std::move(onComplete), std::move(onNotComplete)});
}

int Mediation::WatchVideoCount() {
    return BaseSettings::GetInt(WATCH_VIDEO_COUNT_KEY, 0);
}

bool Mediation::SupportInterstitial() {
    return State().supportInterstitial;
}

void Mediation::SetSupportInterstitial(bool support) {
    State().supportInterstitial = support;
}

Mediation::IInterstitialStrategy* Mediation::ActiveInterstitialStrategy() {
    return State().strategy.get();
}

void Mediation::SetActiveInterstitialStrategy(std::unique_ptr<IInterstitialStrategy> strategy) {
    State().strategy = std::move(strategy);
}

bool Mediation::ShouldShowInterstitial() {
    return SupportInterstitial() && ShouldShowAds();
}

bool Mediation::IsInterstitialAvaliable() {
    return MainMediation() && Adapter().IsInterstitialAvailable();
}

bool Mediation::CanShowInterstitial() {
    return StrategyAllows(nullptr) && ShouldShowInterstitial() && IsInterstitialAvaliable();
}

void Mediation::TriggerInterstitialEvent(Action final) {
    TriggerInterstitialEvent(nullptr, std::move(final));
}

// The action runs at once when ads are off, the strategy refuses or nothing is loaded; otherwise
// it waits until the ad is dismissed or fails to display. The data serves the strategy's decision
// and the log, and may be null.
void Mediation::TriggerInterstitialEvent(const IInterstitialEventData* data, Action final) {
    State().interstitialDismissHandler = nullptr;
    Info(__func__, Format("data={0}", data ? TypeName(typeid(*data)) : std::string()));
    if (!ShouldShowInterstitial() || !StrategyAllows(data)) {
        final();
    } else if (IsInterstitialAvaliable()) {
        // Stored before the ad is shown, so that a dismissal reported during ShowInterstitial
        // already finds it.
        State().interstitialDismissHandler = std::move(final);
        ShowInterstitial();
    } else {
        final();
        Error(__func__, "No Interstitial to Show");
    }
}

void Mediation::ShowInterstitial() {
    if (!IsInterstitialAvaliable()) {
        Error(__func__, "No Interstitial Available");
        return;
    }
    State().isAdShowing = true;
    Adapter().ShowInterstitial();
    // The strategy is told as soon as the adapter has been asked, so the interval counts from the
    // showing and not from the dismissal.
    if (State().strategy) State().strategy->OnInterstitialShown();
}

int Mediation::WatchInterstitialCount() {
    return BaseSettings::GetInt(WATCH_INTERSTITIAL_COUNT_KEY, 0);
}

bool Mediation::SupportBanner() {
    return State().supportBanner;
}

void Mediation::SetSupportBanner(bool support) {
    State().supportBanner = support;
}

bool Mediation::ShouldShowBanner() {
    return SupportBanner() && ShouldShowAds();
}

void Mediation::LoadBanner(BannerPosition position) {
    // The position of the first call stays in force: once LoadAllAds has created the banner at
    // BottomCenter, ShowBanner with TopLeft passes no new position to the adapter.
    if (State().bannerCreated) return;
    Adapter().LoadBanner(position);
    State().bannerCreated = true;
}

void Mediation::ShowBanner(BannerPosition position) {
    if (!ShouldShowBanner()) return;
    LoadBanner(position);
    Adapter().ShowBanner();
}

void Mediation::HideBanner() {
    Adapter().HideBanner();
}

void Mediation::DestroyBanner() {
    Adapter().DestroyBanner();
}

void Mediation::GrantGdpr() {
    Adapter().GrantGdpr();
}

void Mediation::RevokeGdpr() {
    Adapter().RevokeGdpr();
}

void Mediation::OnGdprChanged() {
    Logger::Debug("Mediation.OnGdprChanged, cache ads if hadn't");
    // The exchange gives the old value: the first change finds false and goes on to load, and
    // later ones find true and stop here. An adapter must be set by then, because LoadAllAds
    // throws without one.
    if (std::exchange(State().preloaded, true)) return;
    Logger::Debug("GDPR Changed. Request all ads");
    LoadAllAds();
}
