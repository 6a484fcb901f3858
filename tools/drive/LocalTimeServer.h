#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/UdpSocket.h"

// An SNTP server on the loopback, by default answering with the device clock.
class LocalTimeServer {
public:
    // The datagram to answer with, or nothing to stay silent. Called on the server's thread.
    using Answer = std::function<std::optional<std::string>()>;

    explicit LocalTimeServer(Answer answer = &DeviceClockReply);
    ~LocalTimeServer();

    // Points the running engine's settings here; call it before the game first asks for the time.
    void Use() const;

    static std::string DeviceClockReply();

private:
    void Serve(const Answer& answer);

    UdpSocket socket;
    const int port = socket.BindLoopback();
    std::atomic<bool> stopping = false;
    std::thread thread;
};
