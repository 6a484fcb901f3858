// Takes any bytes as a reply's body, as the result inside a signed reply, as a token and as a downloaded snapshot.
// Making and logging a reply must never throw, and reading one only with a FieldTypeError. See docs/saving.md.

#include "backend/MapBasedData.h"
#include "backend/ReplyLog.h"
#include "backend/replies/CloudGetResponse.h"
#include "backend/replies/StatusResponses.h"
#include "backend/replies/TournamentResponses.h"
#include "foundation/util/CryptoUtils.h"
#include "platform/crypto/Base64.h"
#include "platform/device/Files.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Log.h"

using namespace Server;

namespace {

template <class Reply, class... Accessors>
void Read(const Reply& reply, Accessors... accessors) {
    const auto read = [&](auto accessor) {
        try {
            (reply.*accessor)();
        } catch (const FieldTypeError&) {
        }
    };
    (read(accessors), ...);
}

// The accessors stand for the others of their kind.
void Receive(const std::string& body) {
    const StatusResponse status(body);
    LogReply(ReplyLog::BodyThenDump, "POST", "status", status);
    Read(status, &StatusResponse::IsSuccess, &StatusResponse::ErrorCode, &StatusResponse::AnyError,
         &StatusResponse::VersionCode, &StatusResponse::UpdateRequired, &StatusResponse::T1);
    Read(TimeResponse(body), &TimeResponse::T1);
    using Leaderboard = TournamentGetLeaderboardResponse;
    Read(Leaderboard(body), &Leaderboard::Length, &Leaderboard::TimeStamp);
}

}  // namespace

// The engine lasts as long as the process. The snapshot's two forms are binary, so their seeds are made here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    new Engine({.dataDir = "data"});
    Log::Close();
    Files::Replace("corpus/snapshot", CloudSave::Data().GetBytes());
    Files::Replace("corpus/snapshot.gz", CloudSave::Data().GetZippedBytes());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string body(reinterpret_cast<const char*>(bytes), size);
    const std::string encoded = Base64::Encode(body);
    Receive(body);
    Receive(R"({"signed":1,"r":")" + encoded + R"(","s":")" + CryptoUtils::Sign(encoded) + R"("})");
    MapBasedData::FromToken(encoded).Dump();
    CloudGetResponse({.status = 200, .headers = {{"Signature", CryptoUtils::Sign(body)}}, .body = body});
    try {
        if (const auto snapshot = CloudSave::Data::FromBytes(body)) snapshot->GetMetadata();
    } catch (const StoredDataError&) {
    }
    return 0;
}
