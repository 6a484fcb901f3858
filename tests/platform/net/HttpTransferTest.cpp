/*
 * Sends real requests to servers on the loopback address to check what a redirect may carry along
 * and which requests fail as transport. Send polls a transfer until it is done and returns its
 * response, and EchoToken sends back the header it received.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpTransfer.h"
#include "support/LoopbackServer.h"

namespace {

HttpResponse Send(HttpRequest request) {
    HttpTransfer transfer(std::move(request));
    while (!transfer.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return transfer.Response();
}

void EchoToken(const httplib::Request& request, httplib::Response& response) {
    response.set_content("token=" + request.get_header_value("Token"), "text/plain");
}

TEST(HttpTransferTest, HeadersAndFormsFollowARedirectOnlyOnTheSameHost) {
    LoopbackServer other;
    other.http.Get("/echo", EchoToken);
    const std::string otherUrl = other.Start();
    LoopbackServer server;
    server.http.Get("/echo", EchoToken);
    server.http.Get("/near", [](const auto&, auto& response) { response.set_redirect("/echo"); });
    server.http.Get("/far", [&](const auto&, auto& response) { response.set_redirect(otherUrl + "echo"); });
    server.http.Post("/far", [&](const auto&, auto& response) { response.set_redirect(otherUrl + "echo", 307); });
    const std::string url = server.Start();

    EXPECT_EQ(Send({url + "near", {{"Token", "secret"}}}).body, "token=secret");
    // The redirect is followed, but the header stays behind, so the other host echoes an empty
    // token.
    EXPECT_EQ(Send({url + "far", {{"Token", "secret"}}}).body, "token=");
    // A 307 asks for the same method and body again, which would hand the form to the other host.
    // The transfer has to fail instead.
    EXPECT_TRUE(Send({.url = url + "far", .body = "token=secret"}).transportFailed);
}

TEST(HttpTransferTest, WhatIsUnsafeOrUnboundedIsATransportFailure) {
    LoopbackServer server;
    server.http.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
    server.http.Get("/huge", [](const auto&, auto& response) { response.body.assign(17 << 20, 'x'); });
    const std::string url = server.Start();

    // The third has a good address and fails for its header alone, whose line break would start a
    // second header. The last is the server's address without its scheme.
    const HttpRequest refused[] = {
        {url + "loop"},           {url + "huge"}, {url, {{"Token", "a\r\nAdmin: yes"}}},
        {"file:///etc/hostname"}, {""},           {url.substr(url.find("127"))},
    };
    for (const HttpRequest& request : refused) EXPECT_TRUE(Send(request).transportFailed) << request.url;

    const HttpResponse missing = Send({url + "missing"});
    // A 404 is an answer from the server, so it counts as a response and not as a failure.
    EXPECT_FALSE(missing.transportFailed);
    EXPECT_EQ(missing.status, 404);
}

}  // namespace
