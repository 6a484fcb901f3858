/*
 * Turns an HTTP reply into fields that are read by path, and keeps the result only if its
 * signature matches. The constructor parses the envelope, OpenSignedResult checks and decodes "r",
 * and RefuseResult removes it while validSignature is still false.
 */
#include "backend/ServerResponse.h"

#include "backend/FieldDump.h"
#include "foundation/util/CryptoUtils.h"
#include "foundation/util/Extensions.h"
#include "foundation/util/Logger.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/serialization/JsonText.h"

namespace Server {

ServerResponse::ServerResponse(const HttpResponse& response) : responseCode(response.status) {
    if (response.transportFailed) {
        networkError = response.error;
        return;
    }
    body = Extensions::GetResponseBody(response);
    data = Extensions::GetJsonResponse(response).value_or(Fields::object());
    // A body without fields stops here: validSignature stays false, but no error entry is added.
    if (ParseError()) return;
    if (Signed()) OpenSignedResult();
    if (!validSignature) RefuseResult();
}

void ServerResponse::OpenSignedResult() {
    if (!Contains("r")) return;
    try {
        const std::optional<std::string> encoded = Text("r");
        if (!encoded) throw FieldTypeError("The signed result is null");
        // The signature is compared over the Base64 text, before anything in it is decoded. A
        // missing one counts as an empty text.
        validSignature = Digest::Equal(CryptoUtils::Sign(*encoded), Signature().value_or(""));
        if (!validSignature) return;
        FieldValue result = JsonText::Parse(Base64::Decode(*encoded));
        data["r"] = result.is_object() ? std::move(result) : FieldValue();
    } catch (const std::exception& error) {
        // After a failure past the check, such as broken JSON, validSignature stays true and this
        // empty map remains as the result. After a failure before it, the constructor goes on to
        // refuse the reply.
        data["r"] = Fields::object();
        Logger::ErrorFormat("Parse error: {0} {1}", error, "at Server.ServerResponse.OpenSignedResult");
    }
}

// Needs `data` to be a map, since erasing a key from null throws.
void ServerResponse::RefuseResult() {
    if (data.erase("r") > 0) Logger::Error("Invalid signature");
    if (!IsError()) {
        data["e"] = {{"code", int32_t(Server::ErrorCode::ErrorInvalidSignature)}, {"msg", "Invalid signature"}};
    }
}

// With a default of 5, the text "12" gives 12, a missing text gives 5 silently, and "abc" gives 5
// and a log entry.
template <class T>
T ServerResponse::GetNumber(std::string_view path, T def, std::optional<T> (*parse)(std::string_view)) const {
    const std::optional<std::string> text = Text(path);
    if (!text) return def;
    const std::optional<T> number = parse(*text);
    if (!number) Logger::ErrorFormat("The text at {0} is not a valid number", path);
    return number.value_or(def);
}

int64_t ServerResponse::GetLong(std::string_view path, int64_t def) const {
    return GetNumber(path, def, &ParseLong);
}

int ServerResponse::GetInt(std::string_view path, int def) const {
    return GetNumber(path, def, &ParseInt);
}

double ServerResponse::GetDouble(std::string_view path, double def) const {
    return GetNumber(path, def, &ParseDouble);
}

float ServerResponse::GetFloat(std::string_view path, float def) const {
    return GetNumber(path, def, &ParseFloat);
}

std::string ServerResponse::Dump() const {
    return FieldDump::Lines(data);
}

}  // namespace Server
