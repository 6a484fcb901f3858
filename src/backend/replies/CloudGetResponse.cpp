/*
 * Checks a downloaded snapshot against the signature in its header and unpacks it only after a
 * match.
 */
#include "backend/replies/CloudGetResponse.h"

#include "foundation/util/CryptoUtils.h"
#include "foundation/util/Logger.h"
#include "platform/crypto/Digest.h"
#include "platform/serialization/LetterCase.h"

namespace Server {

CloudGetResponse::CloudGetResponse(const HttpResponse& response) : ServerResponse(response) {
    // A reply whose envelope is signed, such as an error, is judged like any other.
    if (IsNetworkError() || ValidSignature()) return;
    // HTTP header names ignore case, so "signature" has to be found too.
    const auto signature = std::ranges::find_if(
        response.headers, [](const auto& header) { return EqualIgnoringCase(header.first, "Signature"); });
    // The signature covers the body's bytes as received, still zipped. The test for end() comes
    // first, as there is no value to read behind it.
    invalidSignature =
        signature == response.headers.end() || !Digest::Equal(CryptoUtils::Sign(response.body), signature->second);
    if (invalidSignature) {
        Logger::Error("Invalid signature");
        RefuseResult();
        return;
    }
    if (!Body()) return;
    try {
        snapshot = CloudSave::Data::FromZippedBytes(response.body);
    } catch (const std::exception& error) {
        // The snapshot stays empty while InvalidSignature is false, so callers must test Data()
        // too.
        Logger::ErrorFormat("Deserialize exception {0} {1}", error, "at Server.CloudGetResponse");
    }
}

}  // namespace Server
