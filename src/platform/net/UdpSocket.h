#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <netinet/in.h>

// A blocking IPv4 datagram socket, for worker threads. Failures throw std::runtime_error.
class UdpSocket {
public:
    UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    // From now on talks only with the host's first IPv4 address.
    void Connect(const std::string& host, int port);

    // Listens on a free loopback port, which it returns.
    int BindLoopback();

    // To the connected host, or else to whoever sent the last datagram.
    void Send(std::string_view datagram);

    // Nothing when the time runs out.
    std::optional<std::string> Receive(int timeoutMilliseconds);

private:
    int descriptor;
    sockaddr_in peer{};
};
