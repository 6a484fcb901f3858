/*
 * Turns each server operation into an HTTP request and gives the parsed reply to a callback. Most
 * operations pass a Route and their fields to Call, where Prepare builds the request and Exchange
 * sends it, logs the reply and calls back. Time, CloudGet and CloudUpload build their own requests
 * and join at Exchange. Sending is a coroutine on the Executor, so an operation returns before its
 * callback runs.
 */
#include "backend/Api.h"

#include "backend/FieldDump.h"
#include "backend/ReplyLog.h"
#include "backend/RequestBuilder.h"
#include "backend/ServerRequest.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/util/CryptoUtils.h"
#include "foundation/util/Executor.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"
#include "platform/assets/AppSettings.h"
#include "platform/net/HttpTransfer.h"

namespace Server {

namespace {

enum class Form { Query, SignedQuery, SignedData };  // the first two are GETs, the last is a POST

// How an operation travels, and what the log says about it.
struct Route {
    // Appended to URL() as it stands.
    const char* endpoint;
    Form form = Form::SignedData;
    ReplyLog replyLog = ReplyLog::Dump;
    // Covers the request only; the reply is logged as `replyLog` says.
    bool logsRequest = true;
};

// Tournament requests are not logged, only their replies.
Route Tournament(const char* endpoint, Form form = Form::SignedData, ReplyLog replyLog = ReplyLog::Dump) {
    return {endpoint, form, replyLog, false};
}

// The method follows from the content: a body or parts make a POST, anything else is a GET. Both
// results are literals, so the pointer may be kept for as long as needed.
const char* Method(const HttpRequest& rq) {
    return rq.body || !rq.parts.empty() ? "POST" : "GET";
}

void Authenticate(HttpRequest& rq, const std::string& token) {
    rq.headers.emplace_back("Authentication", "Token " + token);
}

// The method runs into the "ing" of the format, as in "GETing" or "POSTing".
void LogRequest(const HttpRequest& rq, const ServerRequest& request) {
    Logger::DebugFormat("{0}ing {1}... Data: \n{2}", Method(rq), rq.url, request.Dump());
}

template <class Reply>
void Exchange(const HttpRequest& rq, ReplyLog replyLog, Api::Callback<Reply> callback) {
    // The reply arrives frames later, when the caller's request may be gone, so the lambda keeps
    // copies of the URL and the callback. The reply is logged before the callback runs, so its
    // line comes ahead of whatever the callback logs.
    Api::Send(rq, [method = Method(rq), url = rq.url, replyLog, callback](const HttpResponse& response) {
        const Reply reply(response);
        LogReply(replyLog, method, url, reply);
        callback(reply);
    });
}

HttpRequest Prepare(const Route& route, Fields fields, const std::string& token) {
    const ServerRequest request(fields);
    // The two GET forms carry the fields in the URL. SignedData puts them in the body and leaves
    // the query empty.
    const HttpRequest rq =
        route.form == Form::SignedData
            ? Api::HttpPostRequest(route.endpoint, "", request.SignedData(), token)
            : Api::HttpGetRequest(route.endpoint, route.form == Form::Query ? request.Query() : request.SignedQuery(),
                                  token);
    if (route.logsRequest) LogRequest(rq, request);
    return rq;
}

// Reply is deduced from the callback, so the callback's type decides how the response is parsed.
// An empty token means that no authentication header is sent.
template <class Reply>
void Call(const Route& route, Fields fields, const Api::Callback<Reply>& callback, const std::string& token = {}) {
    Exchange(Prepare(route, std::move(fields), token), route.replyLog, callback);
}

// A flag of the wrong kind is a failure too: whoever waits for the outcome must hear one.
bool Succeeded(const StatusResponse& status) {
    try {
        return status.IsSuccess();
    } catch (const FieldTypeError& error) {
        // Returning false here makes Start dispatch STATUS_UPDATE_FAILED; an escaping exception
        // would leave its listeners with no event.
        Logger::Error(error.what());
        return false;
    }
}

}  // namespace

// No slash is put between this and an endpoint. Since "account/delete" does not begin with one,
// the setting has to end with one.
std::string Api::URL() {
    return AppSettings::Text("backend_url");
}

// Each reply leads to exactly one of the two events, and only the successful one carries the
// status.
void Api::Start() {
    Status([](const StatusResponse& status) {
        if (Succeeded(status)) {
            EventDispatcher::Instance().Dispatch(STATUS_UPDATED, status);
        } else {
            EventDispatcher::Instance().Dispatch(STATUS_UPDATE_FAILED);
        }
    });
}

void Api::Status(Callback<StatusResponse> callback, Text token) {
    Call({STATUS_ENDPOINT, Form::Query}, RequestBuilder::NewStatusRequest(), callback, token);
}

// Sends nothing but the local clock's ticks as t0, with no token. It bypasses Call because there
// are no request fields to build, sign or dump.
void Api::Time(Callback<TimeResponse> callback) {
    const HttpRequest rq = HttpGetRequest(TIME_ENDPOINT, Format("t0={0}", TimeUtils::CurrentTicks()), "");
    Logger::DebugFormat("{0}ing {1}...", Method(rq), rq.url);
    Exchange(rq, ReplyLog::Dump, callback);
}

void Api::Stats(Text action, Callback<> callback, Text token) {
    Call({STATS_ENDPOINT}, RequestBuilder::NewStatsRequest(action), callback, token);
}

void Api::Rate(int stars, Callback<> callback, Text token) {
    Call({RATE_ENDPOINT}, RequestBuilder::NewRateRequest(stars), callback, token);
}

void Api::Feedback(Text email, Text category, Text comment, Callback<> callback, Text token) {
    Call({FEEDBACK_ENDPOINT, Form::SignedData, ReplyLog::ShortDump},
         RequestBuilder::NewFeedbackRequest(email, category, comment), callback, token);
}

void Api::CrashReport(Text category, Text trace, Callback<> callback, Text token) {
    Call({CRASH_ENDPOINT, Form::SignedData, ReplyLog::ShortDump}, RequestBuilder::NewCrashRequest(category, trace),
         callback, token);
}

void Api::RegisterEmail(Text email, Text password, Callback<RegisterResponse> callback) {
    Call({REGISTER_ENDPOINT}, RequestBuilder::NewEmailRegisterRequest(email, password), callback);
}

// The token here is a field of the request. It is not passed on to Call, so no authentication
// header goes out.
void Api::RegisterFacebook(Text facebook, Text token, Callback<RegisterResponse> callback) {
    Call({REGISTER_ENDPOINT, Form::SignedData, ReplyLog::DumpThenBody},
         RequestBuilder::NewFacebookRegisterRequest(facebook, token), callback);
}

void Api::CheckValidation(Text email, Callback<CheckValidationResponse> callback) {
    Call({CHECK_VALIDATE_ENDPOINT, Form::SignedQuery, ReplyLog::BodyThenDump},
         RequestBuilder::NewCheckValidationRequest(email), callback);
}

// Takes the same fields as CheckValidation; the endpoint and the type of the reply tell them
// apart.
void Api::ResendValidation(Text email, Callback<> callback) {
    Call({RESEND_VALIDATE_ENDPOINT, Form::SignedQuery, ReplyLog::BodyThenDump},
         RequestBuilder::NewCheckValidationRequest(email), callback);
}

void Api::LoginEmail(Text email, Text password, Callback<LoginResponse> callback) {
    Call({LOGIN_ENDPOINT, Form::SignedData, ReplyLog::DumpOrBody},
         RequestBuilder::NewLoginEmailRequest(email, password), callback);
}

// Sends what LoginEmail sends, but to another endpoint and with a reply type of its own. A change
// to the shared request builder affects both.
void Api::CheckLoginEmail(Text email, Text password, Callback<CheckLoginResponse> callback) {
    Call({CHECK_LOGIN_ENDPOINT, Form::SignedData, ReplyLog::DumpOrBody},
         RequestBuilder::NewLoginEmailRequest(email, password), callback);
}

void Api::LoginFacebook(Text facebook, Text token, Callback<LoginResponse> callback) {
    Call({LOGIN_ENDPOINT, Form::SignedData, ReplyLog::DumpOrBody},
         RequestBuilder::NewLoginFacebookRequest(facebook, token), callback);
}

// Stands to LoginFacebook as CheckLoginEmail does to LoginEmail.
void Api::CheckLoginFacebook(Text facebook, Text token, Callback<CheckLoginResponse> callback) {
    Call({CHECK_LOGIN_ENDPOINT, Form::SignedData, ReplyLog::DumpOrBody},
         RequestBuilder::NewLoginFacebookRequest(facebook, token), callback);
}

void Api::LoginAnonymous(Callback<LoginResponse> callback, const Fields& dataOverride) {
    Call({ANONYMOUS_LOGIN_ENDPOINT}, RequestBuilder::NewAnonymousLoginRequest(dataOverride), callback);
}

// The token travels among the fields here, not in the header as it does for UpdateInfo.
void Api::Auth(Text token, Callback<AuthResponse> callback, const Fields& dataOverride) {
    Call({AUTH_ENDPOINT}, RequestBuilder::NewAuthRequest(token, dataOverride), callback);
}

void Api::UpdateInfo(Text token, Text name, Text country, Text avatar, int topStage, int magicTools,
                     Callback<UpdateInfoResponse> callback) {
    Call({UPDATE_INFO_ENDPOINT}, RequestBuilder::NewUpdateInfoRequest(name, country, avatar, topStage, magicTools),
         callback, token);
}

// The caller gets no result: the callback is a default one, and the reply shows only in the log.
void Api::Validate(Text id) {
    Call({VALIDATE_ENDPOINT, Form::Query, ReplyLog::Body}, {{"id", id}}, Callback<>());
}

void Api::ResetPassword(Text token, Text email, Callback<> callback) {
    Call({RESET_PASSWORD_ENDPOINT, Form::SignedData, ReplyLog::Body}, {{"email", email}}, callback, token);
}

// Both passwords are plain fields of the signed body, while the token in the header says whose
// they are.
void Api::ChangePassword(Text token, Text password, Text new_password, Callback<> callback) {
    Call({CHANGE_PASSWORD_ENDPOINT, Form::SignedData, ReplyLog::Body},
         {{"password", password}, {"new_password", new_password}}, callback, token);
}

void Api::DeleteAccount(Text email, Text fb, Callback<> callback) {
    // The email wins when both are given; `fb` counts only when the email is empty. No token is
    // sent, so these fields alone name the account.
    const Fields account = email.empty() ? Fields{{"fb", fb}} : Fields{{"email", email}};
    Call({"account/delete", Form::SignedData, ReplyLog::Body}, account, callback);
}

void Api::CloudGet(Text token, Callback<CloudGetResponse> callback) {
    // The query is empty, so the token in the header is all that tells the server whose save is
    // wanted.
    const HttpRequest rq = HttpGetRequest(CLOUD_ENDPOINT, "", token);
    LogRequest(rq, ServerRequest(RequestBuilder::NewAuthRequest(token, {})));  // says who asks; it is not sent
    // Reply is named because it cannot be deduced from a lambda.
    Exchange<CloudGetResponse>(rq, ReplyLog::DumpOrBody, [callback](const CloudGetResponse& reply) {
        // The time is stored before the callback runs, so the callback already finds the new
        // value. A reply without data leaves the old one in place.
        if (reply.Data()) PreslessData::Instance().SetLastCloudSaveTicks(reply.Data()->timeStamp);
        callback(reply);
    });
}

void Api::CloudUpload(const std::optional<std::string>& token, const CloudSave::Data& data, Callback<> callback) {
    // Zipped once and kept, because the signature must be taken over the very bytes that are
    // uploaded.
    const std::string zipped = data.GetZippedBytes();
    Fields fields = RequestBuilder::NewCloudRequest(data.GetMetadata());
    // Has to be set before the ServerRequest is made from the fields, or the request would go out
    // without it.
    fields["signature"] = CryptoUtils::Sign(zipped);
    const ServerRequest request(fields);

    HttpRequest rq{.url = URL() + CLOUD_ENDPOINT};
    // The save travels as a file part beside the two request fields. Having parts is what makes
    // Method report a POST, as no body is set.
    rq.parts = {{"data", zipped, "data.dat", "application/octet-stream"}, {"q", request.Q()}, {"s", request.S()}};
    // Only a missing token leaves the header out. An empty string would still add one, unlike in
    // HttpGetRequest.
    if (token) Authenticate(rq, *token);
    Logger::DebugFormat("{0} {1}... Data: \n{2}", Method(rq), rq.url, request.Dump());
    Exchange(rq, ReplyLog::Dump, callback);
}

// The fields go unsigned in the query, as they do for GetTournamentLeaderboard; the other
// tournament operations sign theirs and post them.
void Api::GetCurrentTournament(Text token, Callback<TournamentGetCurrentResponse> callback) {
    Call(Tournament(TOURNAMENT_GET_ENDPOINT, Form::Query, ReplyLog::BodyAsDump),
         RequestBuilder::NewTournamentGetCurrentRequest(), callback, token);
}

void Api::JoinTournament(Text token, int topLevel, int magicTools, int currentLevel,
                         Callback<TournamentJoinResponse> callback) {
    Call(Tournament(TOURNAMENT_JOIN_ENDPOINT),
         RequestBuilder::NewTournamentJoinRequest(topLevel, magicTools, currentLevel), callback, token);
}

void Api::LeaveTournament(Text token, int topLevel, Callback<> callback) {
    Call(Tournament(TOURNAMENT_LEAVE_ENDPOINT), RequestBuilder::NewTournamentLeaveRequest(topLevel), callback, token);
}

// The flag is passed on to the request builder along with the level, so one call can cover both
// the score and the leaderboard.
void Api::UpdateTournamentScore(Text token, int level, bool fetcLeaderboard,
                                Callback<TournamentUpdateScoreResponse> callback) {
    Call(Tournament(TOURNAMENT_UPDATE_ENDPOINT),
         RequestBuilder::NewTournamentUpdateScoreRequest(level, fetcLeaderboard), callback, token);
}

void Api::ClaimTournamentReward(Text token, int level, int rank, Callback<TournamentClaimRewardResponse> callback) {
    Call(Tournament(TOURNAMENT_CLAIM_REWARD_ENDPOINT), RequestBuilder::NewTournamentClaimRewardRequest(level, rank),
         callback, token);
}

void Api::GetTournamentLeaderboard(Text token, Callback<TournamentGetLeaderboardResponse> callback) {
    Call(Tournament(TOURNAMENT_LEADERBOARD_ENDPOINT, Form::Query), RequestBuilder::NewTournamentGetLeaderboardRequest(),
         callback, token);
}

HttpRequest Api::HttpGetRequest(Text endpoint, Text query, Text token) {
    // The query is not escaped here, so it must arrive encoded. Endpoint "time" with query "t0=5"
    // ends the URL in "time?t0=5"; an empty query leaves a bare "?".
    HttpRequest rq{.url = URL() + endpoint + "?" + query};
    if (!token.empty()) Authenticate(rq, token);
    return rq;
}

// Starts from the GET request for the URL and the header; setting the body is what turns it into a
// POST.
HttpRequest Api::HttpPostRequest(Text endpoint, Text query, const FormFields& data, Text token) {
    HttpRequest rq = HttpGetRequest(endpoint, query, token);
    rq.body = UrlEncoding::Form(data);
    return rq;
}

// Returns without waiting for the transfer. The request and the callback are moved into the
// coroutine, which owns them from here on.
void Api::Send(HttpRequest rq, Callback<HttpResponse> callback) {
    Executor::Start(DoSend(std::move(rq), std::move(callback)));
}

// The parameters are taken by value so that they live in the coroutine's frame across both waits.
// References would dangle once Send has returned.
Routine Api::DoSend(HttpRequest rq, Callback<HttpResponse> callback) {
    HttpTransfer transfer(std::move(rq));
    transfer.Poll();
    co_await NextFrame();  // even a request that fails at once must not call back inside the operation
    co_await transfer.Finished();
    // Reached for failed transfers too, so the response may stand for an error, and it is up to
    // the reply type to tell.
    callback(transfer.Response());
}

std::string Api::Dump(const Fields& data, int indent) {
    return FieldDump::Lines(data, indent);
}

}  // namespace Server
