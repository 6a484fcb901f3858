#pragma once

#include "backend/ErrorCode.h"
#include "backend/FieldLookup.h"
#include "platform/net/HttpRequest.h"

namespace Server {

// The envelope of every reply: a JSON object with the result under "r" or an error under "e". Only a signed result
// counts: "r" then arrives in Base64, with its signature under "s". A result that is unsigned or wrongly signed is
// dropped unread, since anyone on the way could have written it, and the reply reads as a failure: with the error
// that it carries, or else with ErrorInvalidSignature.
//
// Making one never throws, whatever came. Its accessors throw a FieldTypeError for a value of the wrong kind.
class ServerResponse : public FieldLookup {
public:
    explicit ServerResponse(const HttpResponse& response);
    explicit ServerResponse(std::string body) : ServerResponse(HttpResponse{.status = 200, .body = std::move(body)}) {}
    ServerResponse(const ServerResponse&) = default;
    ServerResponse& operator=(const ServerResponse&) = default;
    virtual ~ServerResponse() = default;

    virtual bool IsValid() const { return true; }

    int64_t ResponseCode() const { return responseCode; }
    const std::optional<std::string>& Body() const { return body; }
    bool IsNetworkError() const { return networkError.has_value(); }
    const std::optional<std::string>& NetworkError() const { return networkError; }

    const Fields& Data() const { return data; }
    bool ParseError() const { return data.empty(); }
    bool HasResponse() const { return !IsNetworkError() && responseCode == 200 && !ParseError(); }
    bool IsSuccess() const { return Flag("r/success"); }
    bool Encoded() const { return Contains("encoded"); }

    bool IsError() const { return Contains("e"); }
    int ErrorCode() const { return Int32("e/code"); }
    std::optional<std::string> ErrorMessage() const { return Text("e/msg"); }
    std::optional<std::string> AnyError() const { return IsNetworkError() ? networkError : ErrorMessage(); }

    // False for every reply whose result was dropped, and for one that held no reply at all.
    bool ValidSignature() const { return validSignature; }
    bool Signed() const { return Contains("signed"); }
    std::optional<std::string> Signature() const { return Text("s"); }

    std::string GetString(std::string_view path, const std::string& def) const { return Text(path).value_or(def); }

    // Numbers that are sent as texts. A text that is no such number is logged and gives `def`.
    int64_t GetLong(std::string_view path, int64_t def) const;
    int GetInt(std::string_view path, int def) const;
    double GetDouble(std::string_view path, double def) const;
    float GetFloat(std::string_view path, float def) const;

    std::string Dump() const;

protected:
    // Drops the result unread, so that the reply reads as a failure: with the error that it carries, or else with
    // ErrorInvalidSignature.
    void RefuseResult();

    std::optional<std::string> Text(std::string_view path) const { return Get<std::string>(path); }
    int Int32(std::string_view path) const { return int32_t(Get<int64_t>(path)); }
    bool Flag(std::string_view path) const { return Get<int64_t>(path) > 0; }

private:
    void OpenSignedResult();

    template <class T>
    T GetNumber(std::string_view path, T def, std::optional<T> (*parse)(std::string_view)) const;

    int64_t responseCode;
    std::optional<std::string> body;
    std::optional<std::string> networkError;
    bool validSignature = false;
};

}  // namespace Server
