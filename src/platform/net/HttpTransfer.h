#pragma once

#include <memory>

#include "platform/net/HttpRequest.h"
#include "platform/objects/Routine.h"

// One request under way, moved along by polling so that it never blocks a frame. Only http and https are spoken,
// certificates are verified, and the answer must come within 30 s and hold at most 16 MiB. Destroying it cancels it.
//
//     HttpTransfer transfer(request);
//     co_await transfer.Finished();
//     Use(transfer.Response());
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    bool Poll();  // true once it is over
    Routine Finished();

    const HttpResponse& Response() const { return response; }

private:
    struct Connection;

    void Begin();
    void Fail(std::string error);
    void FollowRedirect(std::string url);

    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<Connection> connection;
    int redirects = 0;
};
