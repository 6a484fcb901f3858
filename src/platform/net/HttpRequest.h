#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart form. With a file name it is a file.
struct FormPart {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

// What to ask of a server: a POST when there is a body or there are parts, else a GET. HttpTransfer sends it.
struct HttpRequest {
    std::string url;
    HttpHeaders headers;              // never follow a redirect to another host
    std::optional<std::string> body;  // a form, already URL-encoded
    std::vector<FormPart> parts;
};

struct HttpResponse {
    bool transportFailed = false;  // no HTTP answer came, and `error` says why
    std::string error;
    int status = 0;
    HttpHeaders headers;
    std::string body;

    bool Failed() const { return transportFailed || status >= 400; }
};
