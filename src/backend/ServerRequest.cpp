/*
 * Packs a map of fields into signed Base64 text, and unpacks that text again for the log.
 */
#include "backend/ServerRequest.h"

#include "backend/FieldDump.h"
#include "foundation/util/CryptoUtils.h"
#include "platform/crypto/Base64.h"
#include "platform/objects/Random.h"
#include "platform/serialization/JsonText.h"
#include "platform/serialization/NumberText.h"

namespace Server {

ServerRequest::ServerRequest(Fields& fields) {
    // Set before packing, so that the signature covers it. A "nonce" already in the map is
    // overwritten.
    fields["nonce"] = NumberText(100 * Random::Value());
    q = Base64::Encode(JsonText::Write(fields));
    s = CryptoUtils::Sign(q);
}

Fields ServerRequest::DecodedQ() const {
    return JsonText::Parse(Base64::Decode(q));
}

std::string ServerRequest::Dump() const {
    return FieldDump::Lines(DecodedQ());
}

}  // namespace Server
