// The back ends, the way to them, and the play time.
#include "services/analytics/Analytics.h"

#include <atomic>
#include <mutex>

#include "foundation/storage/BaseSettings.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"
#include "platform/objects/EngineState.h"
#include "services/analytics/FacebookAnalytics.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/GAAnalytics.h"
#include "services/device/Utils.h"

namespace {

constexpr const char* TIME_PLAYED_KEY = "AnalyticsTimePlayed";
constexpr const char* TIME_PLAYED_REPORTED_KEY = "AnalyticsTimePlayedReported";
constexpr const char* DAYS_RETAINED_REPORTED_KEY = "AnalyticsDaysRetainedReported";
constexpr const char* INSTALL_TIME_KEY = "AnalyticsInstallTime";

// Ties an adapter, which it owns, to the one mask bit that selects it.
struct Provider {
    Analytics::ProviderFlags flag;
    std::unique_ptr<Kestrom::AbstractAnalytics> adapter;
};

struct BackEnds {
    // Stays 0 until the first resume, which tells OnApplicationPause that there is no span to add.
    double lastResumeSeconds = 0;

    std::mutex startLock;  // over the count and the callback
    size_t initializedCount = 0;
    Action initCompleteCallback;
    // Atomic because the last back end may set it on its own thread while IsInitialized reads it
    // without the lock.
    std::atomic<bool> isInitialized = false;

    // Last, so destroyed first: an adapter waits for its worker, which may still be reporting to the fields above.
    const std::array<Provider, 3> providers{{
        {Analytics::Facebook, std::make_unique<Kestrom::FacebookAnalytics>()},
        {Analytics::Firebase, std::make_unique<Kestrom::FirebaseAnalytics>()},
        {Analytics::GameAnalytics, std::make_unique<Kestrom::GAAnalytics>()},
    }};
};

BackEnds& State() {
    return EngineState<BackEnds>();
}

// Picks the adapters whose flag shares a bit with the mask, in the order of `providers`. A mask of
// 5 (Facebook and GameAnalytics) gives the first and the third; Tenjin alone gives an empty list,
// as no adapter carries that bit.
std::vector<Kestrom::AbstractAnalytics*> Adapters(Analytics::ProviderFlags mask = Analytics::All) {
    std::vector<Kestrom::AbstractAnalytics*> adapters;
    for (const Provider& provider : State().providers) {
        if (provider.flag & mask) adapters.push_back(provider.adapter.get());
    }
    return adapters;
}

}  // namespace

std::string ToString(Analytics::ProgressStatus status) {
    constexpr std::array NAMES{"None", "Start", "Fail", "Complete"};
    // A negative value becomes a huge size_t and so fails the range check as well: 2 gives "Fail",
    // 7 gives "7" and -1 gives "-1".
    return size_t(status) < NAMES.size() ? NAMES[size_t(status)] : std::to_string(int(status));
}

void Analytics::Initialize(Action callback) {
    if (IsInitialized()) {
        Logger::Error("Analytics already initialized");
        return;
    }
    {
        // The callback is stored before any adapter starts, since one may complete inside its
        // Initialize call. The block ends the lock first: OnInitialized takes the same mutex,
        // which is not recursive, and would deadlock on this thread.
        const std::lock_guard guard(State().startLock);
        State().initCompleteCallback = std::move(callback);
    }
    std::string names;
    for (const auto* adapter : Adapters()) names += (names.empty() ? "" : ", ") + adapter->Name();
    Log("Analytics.Initialize", Format("Initializing with {0} providers: {1}", State().providers.size(), names));
    for (auto* adapter : Adapters()) adapter->Initialize(&OnInitialized);
}

// Runs once for each adapter, on whatever thread it completes. With three providers the calls that
// count 1 and 2 return early, and the one that counts 3 finishes the start. A back end that could
// not start counts too, so the end of the start does not mean that all of them are ready.
void Analytics::OnInitialized(Kestrom::AbstractAnalytics& adapter) {
    BackEnds& state = State();
    std::unique_lock guard(state.startLock);
    const size_t count = ++state.initializedCount;
    Log("Analytics.OnInitialized", Format("{0} initialized ({1}/{2})", adapter.Name(), count, state.providers.size()));
    if (count != state.providers.size()) return;

    const Action callback = std::exchange(state.initCompleteCallback, nullptr);
    // The callback runs without the lock, so it may reach code that takes the lock itself, and a
    // slow one holds up no other thread.
    guard.unlock();
    callback();
    // Set after the callback, so whoever sees true knows that the callback has returned; inside it
    // IsInitialized still answers false.
    state.isInitialized = true;
    Log("Analytics", "Complete Initialize!");
}

bool Analytics::IsInitialized() {
    return State().isInitialized;
}

// Wants one exact flag, unlike the masks elsewhere: a combination such as All gives null, and so
// does a flag without an adapter, such as Tenjin.
Kestrom::AbstractAnalytics* Analytics::GetClient(ProviderFlags flag) {
    for (const Provider& provider : State().providers) {
        if (provider.flag == flag) return provider.adapter.get();
    }
    return nullptr;
}

// Reaches the adapters whether or not they are ready; one that does not override the call ignores
// it.
void Analytics::GrantGdpr() {
    for (auto* adapter : Adapters()) adapter->GrantGdpr();
}

void Analytics::RevokeGdpr() {
    for (auto* adapter : Adapters()) adapter->RevokeGdpr();
}

void Analytics::OnApplicationPause() {
    // Skips a pause that no resume came before. Otherwise the span is added to the stored total: a
    // resume at 1000 and a pause at 1090 add 90 seconds.
    if (State().lastResumeSeconds > 1) {
        const double active = TimeUtils::CurrentSeconds() - State().lastResumeSeconds;
        SetTimePlayedSeconds(TimePlayedSeconds() + float(active));
        Logger::DebugFormat("[Analytics] Application active for {0} seconds. Accumulative time play {1}", active,
                            TimePlayedSeconds());
    }
    for (auto* adapter : Adapters()) adapter->OnApplicationPause();
    // Comes after the total is updated, so a mark passed during the span just ended is reported
    // now and not at the next resume.
    ReportMilestones();
}

void Analytics::OnApplicationResume() {
    State().lastResumeSeconds = TimeUtils::CurrentSeconds();
    for (auto* adapter : Adapters()) adapter->OnApplicationResume();
    ReportMilestones();
}

// Reads the stored bits, lets the report calls update them by reference, and stores them again, so
// what was reported is remembered between runs. With 2000 seconds played, 33.3 minutes are past
// the marks 5 and 30; once both are reported, bits 0 and 1 are set and 3 is stored.
void Analytics::ReportMilestones() {
    int marks = TimePlayedReported();
    ReportTimePlayed(TimePlayedEventMinutes, TimePlayedSeconds() / 60, marks);
    SetTimePlayedReported(marks);

    int days = DaysRetainedReported();
    ReportDaysRetained(DaysRetainedEvents, DaysSinceInstall(), days);
    SetDaysRetainedReported(days);
}

float Analytics::TimePlayedSeconds() {
    return BaseSettings::GetFloat(TIME_PLAYED_KEY, 0);
}

void Analytics::SetTimePlayedSeconds(float seconds) {
    BaseSettings::SetFloat(TIME_PLAYED_KEY, seconds);
}

int Analytics::TimePlayedReported() {
    return BaseSettings::GetInt(TIME_PLAYED_REPORTED_KEY, 0);
}

void Analytics::SetTimePlayedReported(int bits) {
    BaseSettings::SetInt(TIME_PLAYED_REPORTED_KEY, bits);
}

int Analytics::DaysRetainedReported() {
    return BaseSettings::GetInt(DAYS_RETAINED_REPORTED_KEY, 0);
}

void Analytics::SetDaysRetainedReported(int bits) {
    BaseSettings::SetInt(DAYS_RETAINED_REPORTED_KEY, bits);
}

int64_t Analytics::InstallTimeTicks() {
    int64_t ticks = BaseSettings::PrefsGetLong(INSTALL_TIME_KEY, -1);
    // A missing key gives -1, and a stored 0 or negative value is treated the same: the present
    // becomes the install time.
    if (ticks <= 0) {
        ticks = TimeUtils::CurrentTicks();
        BaseSettings::PrefsSetLong(INSTALL_TIME_KEY, ticks);
        // Saved at once, because losing this value would start the count of days again.
        BaseSettings::Save();
    }
    return ticks;
}

float Analytics::DaysSinceInstall() {
    const int64_t installed = InstallTimeTicks();
    if (installed <= 0) return 0;
    // Subtracts in whole ticks and divides in double, so part days are kept: 36 hours give 1.5. A
    // clock set back to before the install time gives a negative result.
    return float(double(TimeUtils::CurrentTicks() - installed) / TimeUtils::TicksPerDay);
}

float Analytics::HoursSinceInstall() {
    const int64_t installed = InstallTimeTicks();
    return float(TimeUtils::TimespanHours(TimeUtils::CurrentTicks(), installed));
}

void Analytics::LogEvent(ProviderFlags mask, std::string_view name, Value value, const Data& data) {
    Log("Analytics.LogEvent", Format("({0}, {1}, {2})", name, value, data ? Utils::ToJsonString(*data) : "null"));
    for (auto* adapter : Adapters(mask)) {
        // Asked for each adapter and event, so one that is still starting, or failed to start,
        // does not keep the event from the others.
        if (adapter->Ready()) {
            adapter->LogEvent(name, value, data);
        } else {
            Logger::ErrorFormat("Analytics.LogEvent({0}). {1} is not ready", name, adapter->Name());
        }
    }
}

void Analytics::LogProgress(ProgressStatus status, const IProgress& progress, std::optional<int> score) {
    for (auto* adapter : Adapters()) adapter->LogProgress(status, progress, score);
}

void Analytics::LogEarnCurrency(const std::string& currency, int amount, const std::string& type, const std::string& id,
                                ProviderFlags mask) {
    // An adapter that keeps the base version passes this to its own LogEvent, so the readiness
    // check in Analytics::LogEvent does not apply here.
    for (auto* adapter : Adapters(mask)) adapter->LogEarnCurrency(currency, amount, type, id);
}

void Analytics::LogSpendCurrency(const std::string& currency, int amount, const std::string& type,
                                 const std::string& id, ProviderFlags mask) {
    for (auto* adapter : Adapters(mask)) adapter->LogSpendCurrency(currency, amount, type, id);
}

void Analytics::Log(std::string_view tag, std::string_view message) {
    Logger::DebugFormat("<color=green>{0}</color>: {1}", tag, message);
}

void Analytics::Error(std::string_view tag, std::string_view message) {
    // Goes out at debug level like Log; only the colour sets it apart.
    Logger::DebugFormat("<color=red>{0}</color>: {1}", tag, message);
}
