/*
 * Checks how replies are verified and then read. Bodies are made by the peer helpers or by hand,
 * given to a response class, and judged by its validity, error code and lookups. A result that
 * fails verification is dropped before the typed getters can reach it, so the later tests sign
 * their replies to get at the values. The last test covers the text form of a token map.
 */
#include "backend/Api.h"
#include "backend/BackendPeer.h"
#include "backend/MapBasedData.h"
#include "support/EngineTest.h"

namespace {

using namespace Server;
using ServerResponseTest = EngineTest;

TEST_F(ServerResponseTest, OnlyAValidlySignedResultIsDecodedAndAnyOtherReadsAsAFailure) {
    // The encoded result without a signature, for bodies put together by hand below.
    const std::string seven = peer::Encode(R"({"n":7})");
    constexpr int INVALID = int(ErrorCode::ErrorInvalidSignature);
    const struct {
        std::string body;
        bool valid;
        std::string result;
        int code;
    } cases[] = {
        {peer::SignedReply(R"({"n":7})"), true, R"({"n":7})", 0},
        {peer::SignedReply("[7]"), true, "null", 0},
        {peer::SignedReply("{cut"), true, "{}", 0},
        {R"({"r":{"n":7,"success":1}})", false, "absent", INVALID},
        {R"({"r":{"success":1},"e":{"code":12,"msg":"no"}})", false, "absent", 12},
        {peer::ForgedReply(R"({"n":7})"), false, "absent", INVALID},
        {R"({"signed":0,"r":")" + seven + R"("})", false, "absent", INVALID},
        {R"({"signed":1,"s":5,"r":")" + seven + R"("})", false, "absent", INVALID},
        {R"({"signed":1,"r":{"n":7}})", false, "absent", INVALID},
        {R"({"signed":1})", false, "absent", INVALID},
        {"[1]", false, "absent", 0},
    };
    for (const auto& [body, valid, result, code] : cases) {
        const ServerResponse reply(body);
        EXPECT_EQ(reply.ValidSignature(), valid) << body;
        EXPECT_EQ(reply.Contains("r") ? reply.Data()["r"].dump() : "absent", result) << body;
        EXPECT_EQ(reply.ErrorCode(), code) << body;
        EXPECT_EQ(reply.IsError(), code != 0) << body;
        // The signed results have no "success", and the two bodies that claim it are unsigned, so
        // their claim goes with the dropped "r".
        EXPECT_FALSE(reply.IsSuccess()) << body;
    }
}

TEST_F(ServerResponseTest, ASnapshotWithoutItsSignatureReadsAsAnInvalidSignatureWithItsCode) {
    constexpr int INVALID = int(ErrorCode::ErrorInvalidSignature);
    const std::string error = R"({"e":{"code":25,"msg":"no backup"}})";
    const struct {
        const char* what;
        HttpResponse response;
        bool invalid;
        // The invalid flag and the code are separate: an unsigned 404 keeps its own 25 and is
        // still flagged. The header name is matched in any case, and a JSON reply may carry its
        // signature in the body instead. A network failure is neither an invalid signature nor an
        // error code.
        int code;
    } cases[] = {
        {"no header", {.status = 200, .body = "zipped"}, true, INVALID},
        {"an empty header", {.status = 200, .headers = {{"Signature", ""}}, .body = "zipped"}, true, INVALID},
        {"a wrong header",
         {.status = 200, .headers = {{"Signature", peer::Sign("other")}}, .body = "zipped"},
         true,
         INVALID},
        {"an unsigned error", {.status = 404, .body = error}, true, 25},
        {"nothing at all", {.status = 200}, true, INVALID},
        {"signed, but no snapshot",
         {.status = 200, .headers = {{"signature", peer::Sign("zipped")}}, .body = "zipped"},
         false,
         0},
        {"a signed JSON reply", {.status = 200, .body = peer::SignedReply(R"({"success":0})")}, false, 0},
        {"a network failure", {.transportFailed = true, .error = "refused"}, false, 0},
    };
    for (const auto& [what, response, invalid, code] : cases) {
        SCOPED_TRACE(what);
        const CloudGetResponse reply(response);
        EXPECT_EQ(reply.InvalidSignature(), invalid);
        EXPECT_EQ(reply.ErrorCode(), code);
        EXPECT_EQ(reply.IsError(), code != 0);
        // Three of the cases have code 0 and still no snapshot, so a caller has to check Data()
        // itself and not just IsError().
        EXPECT_FALSE(reply.Data());
    }
}

TEST_F(ServerResponseTest, ALookupTakesOnlyItsOwnKind) {
    const ServerResponse reply(
        peer::SignedReply(R"({"i":3,"d":3.0,"t":"12","x":"1.5","n":null,"big":9223372036854775808,"":{"a":-1}})"));
    EXPECT_EQ(reply.Get<int64_t>("r/i"), 3);
    // The empty step between the slashes is a key like any other and finds the entry named "".
    EXPECT_EQ(reply.Get<int64_t>("r//a"), -1);
    // A path that leads below a plain value counts as missing and gives 0, whereas a value of the
    // wrong kind throws.
    EXPECT_EQ(reply.Get<int64_t>("r/t/below"), 0);
    // 3.0 is not taken as an integer, nor is "12" as a number, and 9223372036854775808 is one more
    // than int64_t can hold.
    for (const char* path : {"r/d", "r/t", "r/n", "r/big", "r"}) {
        EXPECT_THROW(reply.Get<int64_t>(path), FieldTypeError) << path;
    }
    EXPECT_THROW(reply.Get<double>("r/i"), FieldTypeError);
    EXPECT_THROW(reply.Get<bool>("r/i"), FieldTypeError);
    EXPECT_THROW(reply.Get<ServerResponse::List>("r"), FieldTypeError);
    // For a map, null reads as an empty one, although the same null throws for an integer.
    EXPECT_TRUE(reply.Contains("r/n") && !reply.Get<ServerResponse::Map>("r/n"));

    // GetLong and GetInt read numbers written as text. Null gives the fallback, "1.5" gives it too
    // and is logged, and a real JSON number such as 3 is the wrong kind and throws.
    EXPECT_EQ(reply.GetLong("r/t", 5), 12);
    EXPECT_EQ(reply.GetLong("r/n", 5), 5);
    EXPECT_EQ(reply.GetInt("r/x", 5), 5);
    EXPECT_TRUE(log.Has("r/x is not a valid number"));
    EXPECT_THROW(reply.GetLong("r/i", 5), FieldTypeError);
}

TEST_F(ServerResponseTest, RepliesDeriveTheirAnswers) {
    using peer::SignedReply;
    const StatusResponse status(SignedReply(R"({"v":{"required":"TRUE"},"t":{"t1":"12.5"}})"));
    EXPECT_TRUE(status.HasNewVersion() && status.UpdateRequired());
    // The text "12.5" reads as 0 here but as 12.5 in a TimeResponse, so the two T1 values are not
    // interchangeable.
    EXPECT_EQ(status.T1(), 0);
    EXPECT_EQ(TimeResponse(SignedReply(R"({"t1":"12.5"})")).T1(), 12.5);

    const TournamentJoinResponse joined(
        SignedReply(R"({"start_time":10.0,"end_time":100.0,"current_time":40.0,"join_time":30.0})"));
    // 100 - 10 gives the duration and 100 - 40 the time left. At 40 the join time of 30 has
    // passed.
    EXPECT_EQ(joined.Duration(), 90);
    EXPECT_EQ(joined.Remaining(), 60);
    EXPECT_FALSE(joined.CanJoin());

    // The leaderboard is present but is no list, so it counts as there with length 0. 4294967296
    // is 2^32, too large for 32 bits, and does not read as ended.
    const std::string odd = SignedReply(R"({"leaderboard":{"a":1},"ended":4294967296})");
    EXPECT_TRUE(TournamentUpdateScoreResponse(odd).HasLeaderboard());
    EXPECT_EQ(TournamentGetLeaderboardResponse(odd).Length(), 0);
    EXPECT_FALSE(TournamentGetLeaderboardResponse(odd).Ended());
    EXPECT_EQ(TournamentGetLeaderboardResponse(SignedReply(R"({"leaderboard":[1,2]})")).Length(), 2);
}

TEST_F(ServerResponseTest, ATokenMapSurvivesItsTextForm) {
    MapBasedData token(Fields{{"a", {{"b", "1.5"}, {"token", "hush"}}}});
    // This adds a flat key whose name contains a slash. Reading "a/b" still follows the path into
    // "a" and gives 1.5, while the dump shows both entries and masks the token.
    token.SetItem("a/b", "flat");
    const MapBasedData read = MapBasedData::FromToken(token.Base64String());
    EXPECT_EQ(read.StringAsFloat("a/b"), 1.5f);
    EXPECT_THROW(read.StringAsFloat("a/token"), std::invalid_argument);
    read.Dump();
    EXPECT_TRUE(log.Has("Dumped token: a:\n\t b = <string>1.5\n\t token = <string>********\n a/b = <string>flat\n"));
    // Text that is no token still gives a usable map instead of an exception.
    EXPECT_EQ(MapBasedData::FromToken("not a token!").Base64String(), "e30=");
}

}  // namespace
