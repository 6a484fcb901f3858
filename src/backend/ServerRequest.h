#pragma once

#include <string>

#include "backend/Fields.h"
#include "platform/net/UrlEncoding.h"

namespace Server {

// The fields of one call, packed and signed: `q` is the Base64 of their JSON, and `s` the signature of that Base64
// text.
class ServerRequest {
public:
    // Sets a random "nonce" in the given map.
    explicit ServerRequest(Fields& fields);
    explicit ServerRequest(Fields&& fields) : ServerRequest(fields) {}

    const std::string& Q() const { return q; }
    const std::string& S() const { return s; }

    std::string Query() const { return "q=" + UrlEncoding::Escape(q); }
    std::string SignedQuery() const { return Query() + "&s=" + UrlEncoding::Escape(s); }
    FormFields Data() const { return {{"q", q}}; }
    FormFields SignedData() const { return {{"q", q}, {"s", s}}; }

    Fields DecodedQ() const;
    std::string Dump() const;

private:
    std::string q;
    std::string s;
};

}  // namespace Server
