#pragma once

#include <optional>
#include <string>

#include "backend/replies/AccountResponses.h"
#include "backend/replies/CloudGetResponse.h"
#include "backend/replies/StatusResponses.h"
#include "backend/replies/TournamentResponses.h"
#include "foundation/events/EventName.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/UrlEncoding.h"
#include "platform/objects/Delegate.h"
#include "platform/objects/Routine.h"

namespace Server {

// The client of the game's backend, for a host to call: the game never does. An operation returns at once, and in a
// later frame hands its callback, which may be empty, exactly one reply, whatever went wrong. A reply shows a result
// only when its signature holds (ServerResponse), so IsSuccess alone tells a callback that the backend agreed. The
// client keeps nothing between calls, not even a token. See docs/backend.md.
class Api {
public:
    template <class Reply = ServerResponse>
    using Callback = Delegate<void(const Reply&)>;
    using Text = const std::string&;

    static constexpr std::string_view STATUS_UPDATED = EventName::SERVER_STATUS_UPDATED;
    static constexpr std::string_view STATUS_UPDATE_FAILED = EventName::SERVER_STATUS_UPDATE_FAILED;

    static constexpr const char* TIME_ENDPOINT = "time";
    static constexpr const char* STATUS_ENDPOINT = "status";
    static constexpr const char* STATS_ENDPOINT = "stats";
    static constexpr const char* RATE_ENDPOINT = "rate";
    static constexpr const char* FEEDBACK_ENDPOINT = "feedback";
    static constexpr const char* CRASH_ENDPOINT = "crash";
    static constexpr const char* REGISTER_ENDPOINT = "account/register";
    static constexpr const char* LOGIN_ENDPOINT = "account/login";
    static constexpr const char* ANONYMOUS_LOGIN_ENDPOINT = "account/anonlogin";
    static constexpr const char* AUTH_ENDPOINT = "account/auth";
    static constexpr const char* VALIDATE_ENDPOINT = "account/validate";
    static constexpr const char* UPDATE_INFO_ENDPOINT = "account/update_info";
    static constexpr const char* CLOUD_ENDPOINT = "cloud";
    static constexpr const char* CHECK_VALIDATE_ENDPOINT = "account/check-validation";
    static constexpr const char* RESEND_VALIDATE_ENDPOINT = "account/resend-validation";
    static constexpr const char* CHECK_LOGIN_ENDPOINT = "account/check-login";
    static constexpr const char* RESET_PASSWORD_ENDPOINT = "account/reset";
    static constexpr const char* CHANGE_PASSWORD_ENDPOINT = "account/change";
    static constexpr const char* TOURNAMENT_GET_ENDPOINT = "tournament/current";
    static constexpr const char* TOURNAMENT_JOIN_ENDPOINT = "tournament/join";
    static constexpr const char* TOURNAMENT_LEAVE_ENDPOINT = "tournament/leave";
    static constexpr const char* TOURNAMENT_UPDATE_ENDPOINT = "tournament/update";
    static constexpr const char* TOURNAMENT_LEADERBOARD_ENDPOINT = "tournament/leaderboard";
    static constexpr const char* TOURNAMENT_CLAIM_REWARD_ENDPOINT = "tournament/claim";

    // The setting backend_url, which ends in a slash.
    static std::string URL();

    // Asks for the status, then posts STATUS_UPDATED with the StatusResponse, or STATUS_UPDATE_FAILED.
    static void Start();

    // Telemetry.
    static void Status(Callback<StatusResponse> callback, Text token = {});
    static void Time(Callback<TimeResponse> callback);
    static void Stats(Text action, Callback<> callback, Text token = {});
    static void Rate(int stars, Callback<> callback, Text token = {});
    static void Feedback(Text email, Text category, Text comment, Callback<> callback, Text token = {});
    static void CrashReport(Text category, Text trace, Callback<> callback, Text token = {});

    // Accounts. A token that follows `facebook` is the social network's.
    static void RegisterEmail(Text email, Text password, Callback<RegisterResponse> callback);
    static void RegisterFacebook(Text facebook, Text token, Callback<RegisterResponse> callback);
    static void CheckValidation(Text email, Callback<CheckValidationResponse> callback);
    static void ResendValidation(Text email, Callback<> callback);
    static void LoginEmail(Text email, Text password, Callback<LoginResponse> callback);
    static void CheckLoginEmail(Text email, Text password, Callback<CheckLoginResponse> callback);
    static void LoginFacebook(Text facebook, Text token, Callback<LoginResponse> callback);
    static void CheckLoginFacebook(Text facebook, Text token, Callback<CheckLoginResponse> callback);
    static void LoginAnonymous(Callback<LoginResponse> callback, const Fields& dataOverride = {});
    static void Auth(Text token, Callback<AuthResponse> callback, const Fields& dataOverride = {});
    static void UpdateInfo(Text token, Text name, Text country, Text avatar, int topStage, int magicTools,
                           Callback<UpdateInfoResponse> callback);
    static void Validate(Text id);
    static void ResetPassword(Text token, Text email, Callback<> callback);
    static void ChangePassword(Text token, Text password, Text new_password, Callback<> callback);
    static void DeleteAccount(Text email, Text fb, Callback<> callback);  // by `fb` only when `email` is empty

    // The cloud snapshot. A download notes the snapshot's time in PreslessData, and restores nothing. An upload sends
    // even an empty token, and throws before sending when the snapshot cannot be written.
    static void CloudGet(Text token, Callback<CloudGetResponse> callback);
    static void CloudUpload(const std::optional<std::string>& token, const CloudSave::Data& data, Callback<> callback);

    // Tournaments.
    static void GetCurrentTournament(Text token, Callback<TournamentGetCurrentResponse> callback);
    static void JoinTournament(Text token, int topLevel, int magicTools, int currentLevel,
                               Callback<TournamentJoinResponse> callback);
    static void LeaveTournament(Text token, int topLevel, Callback<> callback);
    static void UpdateTournamentScore(Text token, int level, bool fetcLeaderboard,
                                      Callback<TournamentUpdateScoreResponse> callback);
    static void ClaimTournamentReward(Text token, int level, int rank,
                                      Callback<TournamentClaimRewardResponse> callback);
    static void GetTournamentLeaderboard(Text token, Callback<TournamentGetLeaderboardResponse> callback);

    // What the operations are made of. An empty token sends no header.
    static HttpRequest HttpGetRequest(Text endpoint, Text query, Text token);
    static HttpRequest HttpPostRequest(Text endpoint, Text query, const FormFields& data, Text token);
    static void Send(HttpRequest rq, Callback<HttpResponse> callback);

    // A map as the log shows it.
    static std::string Dump(const Fields& data, int indent);
    static void Dump(const Fields& data, int indent, std::string& builder) { builder += Dump(data, indent); }

private:
    static Routine DoSend(HttpRequest rq, Callback<HttpResponse> callback);
};

}  // namespace Server
