#pragma once

#include "backend/ServerResponse.h"
#include "platform/serialization/LetterCase.h"

namespace Server {

// The backend's clock, T1, beside the ticks T0 at which the device asked.
class TimeResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    int64_t T0() const { return GetLong("r/t0", 0); }
    double T1() const { return GetDouble("r/t1", 0); }
};

// Whether a newer version of the game exists, and the clocks again.
class StatusResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    bool HasNewVersion() const { return Contains("r/v"); }
    std::optional<std::string> VersionName() const { return Text("r/v/name"); }
    int64_t VersionCode() const { return Get<int64_t>("r/v/code"); }
    bool UpdateRequired() const { return EqualIgnoringCase(GetString("r/v/required", ""), "true"); }

    int64_t T0() const { return GetLong("r/t/t0", 0); }
    double T1() const { return double(GetLong("r/t/t1", 0)); }  // here it is sent as a whole number
};

}  // namespace Server
