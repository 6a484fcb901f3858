#include "backend/replies/CloudGetResponse.h"

#include "foundation/util/CryptoUtils.h"
#include "foundation/util/Logger.h"
#include "platform/crypto/Digest.h"
#include "platform/serialization/LetterCase.h"

namespace Server {

CloudGetResponse::CloudGetResponse(const HttpResponse& response) : ServerResponse(response) {
    const auto signature = std::ranges::find_if(
        response.headers, [](const auto& header) { return EqualIgnoringCase(header.first, "Signature"); });
    if (signature == response.headers.end() || !Body()) return;

    invalidSignature = !Digest::Equal(CryptoUtils::Sign(response.body), signature->second);
    if (invalidSignature) {
        Logger::Error("Invalid signature");
        return;
    }
    try {
        snapshot = CloudSave::Data::FromZippedBytes(response.body);
    } catch (const std::exception& error) {
        Logger::ErrorFormat("Deserialize exception {0} {1}", error, "at Server.CloudGetResponse");
    }
}

}  // namespace Server
