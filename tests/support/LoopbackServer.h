#pragma once

#include <string>
#include <thread>

#include <httplib.h>

// A real HTTP server on a free loopback port. Give `http` its handlers, then Start; they run on the server's threads.
class LoopbackServer {
public:
    ~LoopbackServer() { Stop(); }

    // Returns the base URL, which ends in a slash.
    std::string Start() {
        const int port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

    void Stop() {
        if (!thread.joinable()) return;
        http.stop();
        thread.join();
    }

    httplib::Server http;

private:
    std::thread thread;
};
