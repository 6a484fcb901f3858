/*
 * Keeps values in memory and never writes them to disk. One Values object holds a string map, a
 * set of one-shot triggers, the time of a pending save request and a few plain fields; each method
 * reads or changes it through State. Numbers are stored as text and parsed when read. The save
 * request is only a time stamp: callers poll it, save, and clear it themselves.
 */
#include "game/startup/SessionSettings.h"

#include <map>
#include <set>
#include <stdexcept>

#include "foundation/util/TimeUtils.h"
#include "platform/objects/EngineState.h"
#include "platform/serialization/NumberText.h"

namespace {

constexpr double SAVE_REQUEST_AGE = 2;  // seconds

struct Values {
    std::map<std::string, std::string> data;
    std::set<std::string> triggers;
    // Zero means that no save is requested.
    double saveRequestedAt = 0;
    int64_t lastActiveTimeTicks = 0;
    int64_t gameResumeTimeTicks = 0;
    bool appPausedByAds = false;
    SecuredDouble pendingOfflineGold = 0.0;
};

Values& State() {
    return EngineState<Values>();
}

// A missing or empty value gives the default, but text that does not parse throws, so a bad value
// is not mistaken for an absent one.
template <class Number>
Number GetNumber(const std::string& key, Number defaultValue, std::optional<Number> (*parse)(std::string_view)) {
    const std::string text = SessionSettings::GetString(key);
    if (text.empty()) return defaultValue;
    if (const std::optional<Number> number = parse(text)) return *number;
    throw std::invalid_argument(key + " does not hold an integer: " + text);
}

}  // namespace

// A missing key and a stored empty string look the same to the caller.
std::string SessionSettings::GetString(const std::string& key) {
    const auto found = State().data.find(key);
    return found == State().data.end() ? std::string() : found->second;
}

void SessionSettings::SetString(const std::string& key, std::string value) {
    State().data[key] = std::move(value);
}

int SessionSettings::GetInt(const std::string& key, int defaultValue) {
    return GetNumber(key, defaultValue, &ParseInt);
}

int64_t SessionSettings::GetLong(const std::string& key, int64_t defaultValue) {
    return GetNumber(key, defaultValue, &ParseLong);
}

// Setting a trigger that nobody has consumed yet throws; use ClearTrigger first where that can
// happen.
void SessionSettings::SetTrigger(const std::string& key) {
    if (!State().triggers.insert(key).second) throw std::invalid_argument("The trigger " + key + " is already set");
}

// Reading consumes the trigger: the first call after SetTrigger returns true, the next one false.
bool SessionSettings::GetTrigger(const std::string& key) {
    return State().triggers.erase(key) > 0;
}

void SessionSettings::ClearTrigger(const std::string& key) {
    State().triggers.erase(key);
}

void SessionSettings::RequestSaveData() {
    // Later requests keep the first stamp, so a stream of them cannot put the save off. Requests
    // at 100 and 101.5 seconds make it due just after 102.
    if (State().saveRequestedAt < 1) State().saveRequestedAt = TimeUtils::CurrentSeconds();
}

bool SessionSettings::HasSaveDataRequest() {
    const double stamp = State().saveRequestedAt;
    return stamp > 1 && TimeUtils::CurrentSeconds() - stamp > SAVE_REQUEST_AGE;
}

void SessionSettings::ClearSaveDataRequest() {
    State().saveRequestedAt = 0;
}

double SessionSettings::RequestSaveDataTimeStampSeconds() {
    return State().saveRequestedAt;
}

int64_t SessionSettings::LastActiveTimeTicks() {
    return State().lastActiveTimeTicks;
}

void SessionSettings::SetLastActiveTimeTicks(int64_t ticks) {
    State().lastActiveTimeTicks = ticks;
}

int64_t SessionSettings::GameResumeTimeTicks() {
    return State().gameResumeTimeTicks;
}

void SessionSettings::SetGameResumeTimeTicks(int64_t ticks) {
    State().gameResumeTimeTicks = ticks;
}

bool SessionSettings::AppPausedByAds() {
    return State().appPausedByAds;
}

void SessionSettings::SetAppPausedByAds(bool paused) {
    State().appPausedByAds = paused;
}

SecuredDouble SessionSettings::PendingOfflineGold() {
    return State().pendingOfflineGold;
}

void SessionSettings::SetPendingOfflineGold(SecuredDouble gold) {
    State().pendingOfflineGold = gold;
}
