#pragma once

#include "backend/CloudSave.h"
#include "backend/ServerResponse.h"

namespace Server {

// A downloaded snapshot. Its body is gzip and not JSON, so ParseError is normal here, and it is signed in the header
// "Signature". A body without that header, or with a wrong one, is never decoded.
class CloudGetResponse : public ServerResponse {
public:
    explicit CloudGetResponse(const HttpResponse& response);

    const std::optional<CloudSave::Data>& Data() const { return snapshot; }
    bool InvalidSignature() const { return invalidSignature; }

private:
    std::optional<CloudSave::Data> snapshot;
    bool invalidSignature = false;
};

}  // namespace Server
