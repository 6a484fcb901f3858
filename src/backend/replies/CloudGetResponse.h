#pragma once

#include "backend/CloudSave.h"
#include "backend/ServerResponse.h"

namespace Server {

// A downloaded snapshot. Its body is gzip and not JSON, so ParseError is normal here, and it is signed in the header
// "Signature". A reply without that header, or with a wrong one, is never decoded: it has InvalidSignature, and reads
// as a failure like any other reply whose signature fails, with the error that it carries or else
// ErrorInvalidSignature. A network failure, or a JSON reply that is signed as every reply is, has no InvalidSignature.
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
