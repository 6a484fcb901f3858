/*
 * Builds the maps of fields that the backend's requests carry. Small helpers supply the groups
 * that several requests share, and the methods join these with their own arguments. The map keeps
 * the order of insertion, so the order of the joins decides the order of the JSON. Device data,
 * progress and times are read at the moment of the call.
 */
#include "backend/RequestBuilder.h"

#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/TimeUtils.h"
#include "game/startup/App.h"

namespace Server {

namespace {

// A key in both maps keeps its place from the first and takes its value from the second: {a:1,
// b:2} joined with {a:3, c:4} gives {a:3, b:2, c:4}. The first map is a copy, so the caller's own
// stays as it was.
Fields Join(Fields fields, const Fields& more) {
    for (const auto& [key, value] : more.items()) fields[key] = value;
    return fields;
}

Fields Device() {
    return {{"os", App::OS()}, {"device_id", App::DeviceID()}, {"device_model", App::DeviceModel()}};
}

// Telemetry has the version between the system and the device.
Fields AppAndDevice() {
    // "os" is in both maps and keeps its first place, which gives os, app_version, device_id,
    // device_model.
    return Join({{"os", App::OS()}, {"app_version", App::VersionCode()}}, Device());
}

Fields Progress() {
    const PreslessData& saved = PreslessData::Instance();
    return {{"top_level", saved.TopLevel()}, {"prestige_count", saved.PrestigeCount()}};
}

}  // namespace

Fields RequestBuilder::NewStatusRequest() {
    return {{"os", App::OS()},
            {"device_id", App::DeviceID()},
            {"t0", TimeUtils::CurrentTicks()},
            {"v", App::VersionCode()}};
}

// Progress() does not serve here, because "current_level" goes between its two fields.
Fields RequestBuilder::NewStatsRequest(Text action) {
    Fields fields = Join({{"action", action}}, AppAndDevice());
    fields["top_level"] = PreslessData::Instance().TopLevel();
    fields["current_level"] = Kestrom::Settings::CurrentLevel();
    fields["prestige_count"] = PreslessData::Instance().PrestigeCount();
    return fields;
}

Fields RequestBuilder::NewRateRequest(int stars) {
    Fields fields = Join(AppAndDevice(), Progress());
    fields["stars"] = stars;
    return fields;
}

Fields RequestBuilder::NewFeedbackRequest(Text email, Text category, Text comment) {
    Fields fields = {{"category", category}, {"comment", comment}, {"email", email}};
    // update works like Join, but in place: new keys go to the end, so the three texts stay in
    // front.
    fields.update(AppAndDevice());
    fields.update(Progress());
    fields["time_since_install"] = TimeUtils::TimespanHours(PreslessData::Instance().TimeSinceInstall(), 0);
    fields["graphics_memory"] = App::GraphicsMemory();
    return fields;
}

Fields RequestBuilder::NewCrashRequest(Text category, Text trace) {
    return Join({{"category", category}, {"trace", trace}}, AppAndDevice());
}

Fields RequestBuilder::NewEmailRegisterRequest(Text email, Text password) {
    return {{"email", email}, {"password", password}};
}

Fields RequestBuilder::NewFacebookRegisterRequest(Text facebook, Text token) {
    return {{"fb", facebook}, {"fb_token", token}};
}

Fields RequestBuilder::NewCheckValidationRequest(Text email) {
    // The outer braces matter: a list of pairs that start with a text becomes a map, even with one
    // pair, while {"email", email} alone would become a list of two texts.
    return {{"email", email}};
}

Fields RequestBuilder::NewLoginEmailRequest(Text email, Text password) {
    return Join(NewEmailRegisterRequest(email, password), Device());
}

Fields RequestBuilder::NewLoginFacebookRequest(Text facebook, Text token) {
    return Join(NewFacebookRegisterRequest(facebook, token), Device());
}

Fields RequestBuilder::NewAnonymousLoginRequest(const Fields& dataOverride) {
    return Join(Device(), dataOverride);
}

Fields RequestBuilder::NewAuthRequest(Text token, const Fields& dataOverride) {
    // The override is joined last, so an entry "token" in it replaces even the token given here.
    return Join({{"token", token}}, NewAnonymousLoginRequest(dataOverride));
}

Fields RequestBuilder::NewUpdateInfoRequest(Text name, Text country, Text avatar, int topStage, int magicTools) {
    // Starts as an empty map because a default value is null, and with every argument left out the
    // JSON would be null instead of {}.
    Fields fields = Fields::object();
    if (!name.empty()) fields["name"] = name;
    if (!country.empty()) fields["country"] = country;
    if (!avatar.empty()) fields["avatar"] = avatar;
    if (topStage > 0) fields["top_stage"] = topStage;
    if (magicTools > 0) fields["magic_tools"] = magicTools;
    return fields;
}

Fields RequestBuilder::NewCloudRequest(const Fields& meta) {
    return {{"meta", meta}};
}

Fields RequestBuilder::NewTournamentJoinRequest(int topLevel, int magicTools, int currentLevel) {
    // A current level below 1 is sent as 1, so 0 and -3 both become 1; the top level goes out as
    // given.
    return {{"top_level", topLevel},
            {"magic_tools", magicTools},
            {"current_level", std::max(1, currentLevel)},
            {"time", TimeUtils::CurrentSeconds()}};
}

Fields RequestBuilder::NewTournamentLeaveRequest(int topLevel) {
    return {{"top_level", topLevel}, {"time", TimeUtils::CurrentSeconds()}};
}

Fields RequestBuilder::NewTournamentUpdateScoreRequest(int level, bool fetchLeaderboard) {
    // The flag travels as the number 1 or 0, where a bool would be written as true or false.
    return {{"level", level}, {"time", TimeUtils::CurrentSeconds()}, {"leaderboard", fetchLeaderboard ? 1 : 0}};
}

Fields RequestBuilder::NewTournamentClaimRewardRequest(int level, int rank) {
    return {{"level", level}, {"rank", rank}};
}

}  // namespace Server
