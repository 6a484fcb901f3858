/*
 * Runs the backend client against a server on the loopback and checks both ends of each exchange:
 * the request as the server received it, and the reply as the callback and the log show it. A test
 * chooses the answer with AnswerWith, drives the operation through Complete, and then reads calls,
 * reply and LastRequest. Complete turns frames until the operation's routine has ended, so by then
 * the exchange is over. The server's handler runs outside the test's thread, so the answer and the
 * recorded requests are shared with it under one lock.
 */
#include "backend/Api.h"
#include "backend/BackendPeer.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/startup/App.h"
#include "support/LoopbackServer.h"
#include "support/RulesTest.h"

namespace {

using peer::Json;
using Server::Api;
using Server::ServerResponse;
using testing::HasSubstr;
using testing::Not;

// Every secret in these tests holds "hush".
const std::string TOKEN = "hush-access";

class ApiTest : public RulesTest {
protected:
    // With just a body given, the status is 200 and no signature header is sent.
    struct Answer {
        int status = 200;
        std::string body;
        std::string signature;
    };

    ApiTest() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard guard(lock);
            requests.push_back(request);
            response.status = answer.status;
            response.body = answer.body;
            if (!answer.signature.empty()) response.set_header("signature", answer.signature);
        };
        // One handler serves every path, so a request to a wrong path is still recorded and shows
        // up in the comparison.
        server.http.Get(".*", serve).Post(".*", serve);
        url = server.Start();
        // The address comes from starting the server, so the setting can be overridden only after
        // that.
        AppSettings::Override("backend_url", url);
    }

    void AnswerWith(Answer next) {
        const std::lock_guard guard(lock);
        answer = std::move(next);
    }

    // Returns a copy, which the caller can read without the lock. If nothing has arrived, a blank
    // request takes its place and fails the comparison.
    httplib::Request LastRequest() {
        const std::lock_guard guard(lock);
        return requests.empty() ? httplib::Request() : requests.back();
    }

    // Returns what the operation logged. No time passes, so that the clock in a request is known.
    std::string Complete(const std::function<void()>& operation) {
        const size_t logged = log.Text().size();
        // Routines that were already running do not count: with 2 at the start, the loop ends once
        // there are no more than 2.
        const int routines = Scene::RoutineCount();
        calls = 0;
        operation();
        // The callback may not come from inside the call itself; it has to wait for a frame.
        EXPECT_EQ(calls, 0);
        while (Scene::RoutineCount() > routines) {
            engine->Frame(0);
            // Gives the other threads real time to work on the exchange, while the game's clock
            // stands still.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return log.Text().substr(logged);
    }

    int calls = 0;
    std::optional<ServerResponse> reply;
    // Complete sets calls back to 0 but leaves reply alone, so after an operation without a
    // callback it still holds the reply to an earlier one.
    const std::function<void(const ServerResponse&)> keep = [this](const ServerResponse& received) {
        ++calls;
        reply = received;
    };

    std::string url;

private:
    std::mutex lock;
    Answer answer;
    std::vector<httplib::Request> requests;
    // Declared last and so destroyed first, while the lock, the answer and the list that its
    // handler uses still exist.
    LoopbackServer server;
};

// As "key=value ..." in the order sent. The device's own facts are checked here and shown by their keys alone.
std::string FieldsOf(const Json& fields) {
    // A fact with the right value is shown by its bare key, a wrong one with its value, which then
    // spoils the comparison. An os of "android" and an x of 1 give "os x=1", whereas an os of
    // "other" gives os="other".
    const Json facts = {{"os", "android"},
                        {"device_id", App::DeviceID()},
                        {"device_model", App::DeviceModel()},
                        {"app_version", App::VersionCode()},
                        {"v", App::VersionCode()},
                        {"graphics_memory", App::GraphicsMemory()}};
    std::string text;
    for (const auto& [key, value] : fields.items()) {
        // The nonce has no value that the test could expect, so it is enough that it is a string.
        const bool known = key == "nonce" ? value.is_string() : facts.contains(key) && facts[key] == value;
        text += (text.empty() ? "" : " ") + key + (known ? "" : "=" + value.dump());
    }
    return text;
}

// Each row holds an operation, the request it must send, the fields inside q and a piece of the
// log. One signed reply serves all rows.
TEST_F(ApiTest, EveryOperationSendsItsRequestLogsNoSecretAndCallsBackOnce) {
    PreslessData::Instance().SetTopLevel(83);
    PreslessData::Instance().SetPrestigeCount(2);
    // An install 5400 seconds ago gives time_since_install=1.5, in hours. A second has 10,000,000
    // ticks, so the same clock appears below as t0=18000000000000000 in ticks and as
    // time=1800000000.0 in seconds.
    PreslessData::Instance().SetInstallTimeTicks(int64_t(START_UTC - 5400) * 10'000'000);
    Kestrom::Settings::SetCurrentLevel(57);
    // One token stands at the top of the reply and another inside a list, so the log has to mask
    // both depths.
    AnswerWith({.body = peer::SignedReply(R"({"success":1,"token":"hush-new","all":[{"token":"hush-old"}]})")});

    // These texts cover the logged reply only up to its first masked token. The rest is left to
    // the search for the secret at the end of the loop.
    const std::string body = R"({"signed":1,"r":{"success":1,"token":"********")";
    const std::string dump = " signed = <integer>1\nr:\n\t success = <integer>1\n\t token = <string>********\n";
    const std::string dumped = "Complete: Dumped Response\n" + dump, brief = "Complete:  Response\n" + dump;
    const std::string bodyLast = "\n\n" + body, bodyFirst = "Complete: Body: " + body;
    const std::string device = "os device_id device_model nonce", app = "os app_version device_id device_model";
    const std::string byEmail = R"(email="a@b" password="hush" )", bySocial = R"(fb="f" fb_token="hush" )";
    const struct {
        std::function<void()> operation;
        std::string request;  // method, path, parameters, and "token" with the header
        std::string fields;
        std::string replyLog;
    } cases[] = {
        // clang-format off
        {[&] { Api::Status(keep, TOKEN); }, "GET /status q token", "os device_id t0=18000000000000000 v nonce", dumped},
        {[&] { Api::Status(keep, ""); }, "GET /status q", "os device_id t0=18000000000000000 v nonce", dumped},
        {[&] { Api::Time(keep); }, "GET /time t0", "", "time?t0=18000000000000000...\n"},
        {[&] { Api::Stats("go", keep, TOKEN); }, "POST /stats q s token",
         R"(action="go" )" + app + " top_level=83 current_level=57 prestige_count=2 nonce", dumped},
        {[&] { Api::Rate(4, keep, TOKEN); }, "POST /rate q s token",
         app + " top_level=83 prestige_count=2 stars=4 nonce", dumped},
        {[&] { Api::Feedback("a@b", "bug", "~~~ é??? {0}", keep, TOKEN); }, "POST /feedback q s token",
         R"(category="bug" comment="~~~ é??? {0}" email="a@b" )" + app +
         " top_level=83 prestige_count=2 time_since_install=1.5 graphics_memory nonce", brief},
        {[&] { Api::CrashReport("c", "t", keep, TOKEN); }, "POST /crash q s token",
         R"(category="c" trace="t" )" + app + " nonce", brief},
        {[&] { Api::RegisterEmail("a@b", "hush", keep); }, "POST /account/register q s", byEmail + "nonce", dumped},
        {[&] { Api::RegisterFacebook("f", "hush", keep); }, "POST /account/register q s", bySocial + "nonce", bodyLast},
        {[&] { Api::CheckValidation("~~~???", keep); }, "GET /account/check-validation q s",
         R"(email="~~~???" nonce)", bodyFirst},
        {[&] { Api::ResendValidation("a@b", keep); }, "GET /account/resend-validation q s",
         R"(email="a@b" nonce)", bodyFirst},
        {[&] { Api::LoginEmail("a@b", "hush", keep); }, "POST /account/login q s", byEmail + device, dumped},
        {[&] { Api::CheckLoginEmail("a@b", "hush", keep); }, "POST /account/check-login q s", byEmail + device, dumped},
        {[&] { Api::LoginFacebook("f", "hush", keep); }, "POST /account/login q s", bySocial + device, dumped},
        {[&] { Api::CheckLoginFacebook("f", "hush", keep); }, "POST /account/check-login q s",
         bySocial + device, dumped},
        {[&] { Api::LoginAnonymous(keep, {{"x", 1}, {"os", "other"}}); }, "POST /account/anonlogin q s",
         R"(os="other" device_id device_model x=1 nonce)", dumped},
        {[&] { Api::Auth("hush", keep); }, "POST /account/auth q s", R"(token="hush" )" + device, dumped},
        {[&] { Api::UpdateInfo(TOKEN, "n", "c", "a", 7, 8, keep); }, "POST /account/update_info q s token",
         R"(name="n" country="c" avatar="a" top_stage=7 magic_tools=8 nonce)", dumped},
        {[&] { Api::UpdateInfo(TOKEN, "", "", "", 0, -1, keep); }, "POST /account/update_info q s token",
         "nonce", dumped},
        {[&] { Api::Validate("i"); }, "GET /account/validate q", R"(id="i" nonce)", bodyLast},
        {[&] { Api::ResetPassword(TOKEN, "a@b", keep); }, "POST /account/reset q s token",
         R"(email="a@b" nonce)", bodyLast},
        {[&] { Api::ChangePassword(TOKEN, "hush", "hush2", keep); }, "POST /account/change q s token",
         R"(password="hush" new_password="hush2" nonce)", bodyLast},
        {[&] { Api::DeleteAccount("a@b", "f", keep); }, "POST /account/delete q s", R"(email="a@b" nonce)", bodyLast},
        {[&] { Api::DeleteAccount("", "f", keep); }, "POST /account/delete q s", R"(fb="f" nonce)", bodyLast},
        {[&] { Api::CloudGet(TOKEN, keep); }, "GET /cloud token", "", "cloud? " + dumped},
        {[&] { Api::GetCurrentTournament(TOKEN, keep); }, "GET /tournament/current q token",
         "nonce", "Complete: Dumped Response\n" + body},
        {[&] { Api::JoinTournament(TOKEN, 9, 8, 0, keep); }, "POST /tournament/join q s token",
         "top_level=9 magic_tools=8 current_level=1 time=1800000000.0 nonce", dumped},
        {[&] { Api::LeaveTournament(TOKEN, 9, keep); }, "POST /tournament/leave q s token",
         "top_level=9 time=1800000000.0 nonce", dumped},
        {[&] { Api::UpdateTournamentScore(TOKEN, 9, true, keep); }, "POST /tournament/update q s token",
         "level=9 time=1800000000.0 leaderboard=1 nonce", dumped},
        {[&] { Api::ClaimTournamentReward(TOKEN, 9, 3, keep); }, "POST /tournament/claim q s token",
         "level=9 rank=3 nonce", dumped},
        {[&] { Api::GetTournamentLeaderboard(TOKEN, keep); }, "GET /tournament/leaderboard q token", "nonce", dumped},
        // clang-format on
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.request);
        const std::string logged = Complete(expected.operation);
        const httplib::Request sent = LastRequest();

        std::string request = sent.method + " " + sent.path;
        // httplib puts the parameters of a query and of a posted form into the same sorted map, so
        // both methods are read alike and q comes before s.
        for (const auto& parameter : sent.params) request += " " + parameter.first;
        if (sent.has_header("Authentication")) {
            // A token that differs is named as wrong in the text, and a missing header adds
            // nothing, so either one fails the comparison.
            request += sent.get_header_value("Authentication") == "Token " + TOKEN ? " token" : " wrong token";
        }
        EXPECT_EQ(request, expected.request);
        const std::string q = sent.get_param_value("q");
        // Some requests, such as /time, carry no q; their row has an empty field list, and nothing
        // is decoded.
        EXPECT_EQ(q.empty() ? "" : FieldsOf(peer::DecodeJson(q)), expected.fields);
        // The signature must fit q exactly as it arrived. Without an s both sides are empty;
        // whether there should be one is settled by the request column.
        EXPECT_EQ(sent.get_param_value("s"), sent.has_param("s") ? peer::Sign(q) : "");

        EXPECT_EQ(calls, sent.path == "/account/validate" ? 0 : 1);
        // Validate takes no callback, so in its row this looks at the reply kept from the row
        // before.
        EXPECT_TRUE(reply->Signed() && reply->ValidSignature() && reply->IsSuccess());
        // An equality, so it works both ways: the tournament operations must not begin their log
        // with this line, and all others must.
        EXPECT_EQ(logged.starts_with(sent.method + "ing " + url), !sent.path.starts_with("/tournament"));
        EXPECT_THAT(logged, HasSubstr(expected.replyLog));
        EXPECT_THAT(logged, Not(HasSubstr("hush")));
    }
}

TEST_F(ApiTest, EveryFailureReachesTheCallbackOnceAndLeaksNothing) {
    // Runs one operation that carries a token and checks that the callback came once. The reply is
    // returned as a copy, because the next run overwrites it.
    const auto fails = [&](const std::string& token) {
        Complete([&] { Api::ResetPassword(token, "a@b", keep); });
        EXPECT_EQ(calls, 1);
        return *reply;
    };
    const auto answered = [&](Answer answer) {
        AnswerWith(std::move(answer));
        return fails(TOKEN);
    };

    // An error that the server has put into words keeps its code and message, and is not taken for
    // a network error.
    const ServerResponse error = answered({500, R"({"e":{"code":14,"msg":"expired"}})"});
    EXPECT_TRUE(error.IsError() && !error.HasResponse() && !error.IsNetworkError());
    EXPECT_EQ(error.ErrorCode(), 14);
    EXPECT_EQ(error.AnyError(), "expired");

    // The body breaks off after 19 bytes, in the middle of the secret. The log may give its length
    // but not its text.
    EXPECT_TRUE(answered({.body = R"({"r":{"token":"hush)"}).ParseError());
    EXPECT_TRUE(log.Has("(19 bytes, not JSON)"));
    // This body is well-formed, but its lists are nested 200,000 deep, and it must end as a parse
    // error too.
    EXPECT_TRUE(
        answered({.body = R"({"r":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"}).ParseError());
    // The signature is right but success is a boolean. The request itself completes, and the
    // exception comes only when the test asks for the result.
    EXPECT_THROW(answered({.body = peer::SignedReply(R"({"success":true})")}).IsSuccess(), FieldTypeError);

    const std::string forged = peer::ForgedReply(R"({"success":1,"token":"hush"})");
    // A wrong signature and a missing one are treated alike: the token is in the body, yet the
    // reply does not give it out.
    for (const std::string& untrusted : {forged, std::string(R"({"r":{"success":1,"token":"hush"}})")}) {
        const ServerResponse refused = answered({.body = untrusted});
        EXPECT_TRUE(!refused.ValidSignature() && !refused.IsSuccess() && !refused.Get<std::string>("r/token"));
        EXPECT_EQ(refused.ErrorCode(), int(Server::ErrorCode::ErrorInvalidSignature));
    }
    // In the forged reply r is a string with JSON inside, and that string must not be logged as it
    // stands either.
    EXPECT_FALSE(log.Has(Json::parse(forged)["r"].get<std::string>()));

    // The line break would start a second header, so the request has to fail instead of being sent
    // that way.
    EXPECT_TRUE(fails(TOKEN + "\r\nAdmin: yes").IsNetworkError());
    // First an address where no server is expected to listen, then none at all. Both must give an
    // error text and no body.
    for (const std::string unreachable : {"http://127.0.0.1:1/", ""}) {
        AppSettings::Override("backend_url", unreachable);
        EXPECT_TRUE(fails(TOKEN).IsNetworkError() && reply->AnyError() && !reply->Body());
    }
    EXPECT_FALSE(log.Has("hush"));
    EXPECT_EQ(CaughtCount(), 0);
}

// Start takes no callback, and its outcome is heard through two events. The bodies are a signed
// reply, an unsigned one, a forged one, a signed one without fields, and a signed one whose
// success is text. Each event adds to one string, so a second event for the same reply would show
// as an extra word.
TEST_F(ApiTest, StartPostsOneOutcomeOnTheBus) {
    std::string heard;
    EventDispatcher::Instance().AddListener("ServerApi.StatusUpdated", [&](const std::any& status) {
        heard += std::any_cast<const Server::StatusResponse&>(status).VersionName().value();
    });
    EventDispatcher::Instance().AddListener("ServerApi.StatusUpdateFailed", [&] { heard += " failed"; });
    const std::string current = R"({"success":1,"v":{"name":"2.0","required":"true"}})";
    const std::string bodies[] = {peer::SignedReply(current), R"({"r":)" + current + "}", peer::ForgedReply(current),
                                  peer::SignedReply("{}"), peer::SignedReply(R"({"success":"1"})")};
    for (const std::string& body : bodies) {
        AnswerWith({.body = body});
        Complete(&Api::Start);
    }
    EXPECT_EQ(heard, "2.0 failed failed failed failed");
}

TEST_F(ApiTest, ASnapshotGoesUpAndComesBackEqualOnlyWithItsSignature) {
    StartFrom("midgame");
    // Set again after StartFrom, so that the requests reach this server whatever that call did to
    // the settings.
    AppSettings::Override("backend_url", url);
    const CloudSave::Data snapshot = CloudSave::GetData();
    const std::string plain = snapshot.GetBytes();
    EXPECT_THAT(Complete([&] { Api::CloudUpload("", snapshot, keep); }), HasSubstr("POST " + url + "cloud... Data:"));
    EXPECT_EQ(calls, 1);

    const httplib::Request upload = LastRequest();
    // The upload is a multipart form, so q and s are read as parts of it and not as parameters.
    const httplib::MultipartFormData file = upload.get_file_value("data");
    const std::string q = upload.get_file_value("q").content;
    EXPECT_EQ(upload.target, "/cloud");
    // The token is empty here, and the space after the word may be lost on the way, so both forms
    // are accepted.
    EXPECT_THAT(upload.get_header_value("Authentication"), testing::AnyOf("Token", "Token "));
    EXPECT_EQ(file.filename + " " + file.content_type, "data.dat application/octet-stream");
    EXPECT_EQ(upload.get_file_value("s").content, peer::Sign(q));
    EXPECT_EQ(peer::DecodeJson(q)["meta"]["level"], "57");
    // The signature of the file is a field of q, and s signs q, so the file and its description
    // hold together.
    EXPECT_EQ(peer::DecodeJson(q)["signature"], peer::Sign(file.content));

    // An empty signature leaves the header out. If the callback never came, value() throws and the
    // test fails.
    const auto download = [&](const std::string& body, const std::string& signature) {
        std::optional<Server::CloudGetResponse> got;
        AnswerWith({200, body, signature});
        Complete([&] { Api::CloudGet(TOKEN, [&](const Server::CloudGetResponse& received) { got = received; }); });
        return got.value();
    };
    // Remembered in order to show that refused downloads leave the time of the last cloud save
    // untouched.
    const int64_t before = PreslessData::Instance().LastCloudSaveTicks();
    const auto forged = download(file.content, peer::Sign("other"));
    const auto bare = download(file.content, "");
    for (const Server::CloudGetResponse& refused : {forged, bare}) {
        EXPECT_TRUE(refused.InvalidSignature() && !refused.Data());
        EXPECT_EQ(refused.ErrorCode(), int(Server::ErrorCode::ErrorInvalidSignature));
    }
    // The signature fits, but the content is no snapshot, so this one fails later, when it is
    // read.
    EXPECT_FALSE(download("junk", peer::Sign("junk")).Data());
    EXPECT_TRUE(log.Has("Deserialize exception"));
    EXPECT_EQ(PreslessData::Instance().LastCloudSaveTicks(), before);

    EXPECT_TRUE(download(file.content, peer::Sign(file.content)).Data().value().GetBytes() == plain);
    // The accepted download takes over the snapshot's own time stamp, not the time at which it
    // arrived.
    EXPECT_EQ(PreslessData::Instance().LastCloudSaveTicks(), snapshot.timeStamp);
    EXPECT_EQ(LastRequest().target, "/cloud?");
}

}  // namespace
