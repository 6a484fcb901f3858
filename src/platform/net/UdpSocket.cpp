/*
 * Wraps one IPv4 datagram socket that lives as long as its object. Send goes to `peer`, which
 * Connect sets and Receive overwrites with the latest sender, so a socket that is only bound can
 * answer whoever wrote to it. Failed system calls throw.
 */
#include "platform/net/UdpSocket.h"

#include <cerrno>
#include <system_error>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// For calls that return a negative number on failure and leave the reason in errno.
template <class Result>
Result Checked(Result result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

UdpSocket::UdpSocket() : descriptor(Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), "socket")) {}

UdpSocket::~UdpSocket() {
    close(descriptor);
}

void UdpSocket::Connect(const std::string& host, int port) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    // getaddrinfo returns its own error codes instead of setting errno, so Checked does not fit.
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw std::runtime_error("Cannot resolve \"" + host + "\": " + gai_strerror(failure));
    }
    // The first address found is copied out before the list is freed.
    peer = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    // For UDP this sends nothing; it makes the kernel deliver only datagrams from this peer.
    Checked(connect(descriptor, Generic(peer), sizeof peer), "connect");
}

int UdpSocket::BindLoopback() {
    // The port is left at 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(bind(descriptor, Generic(address), size), "bind");
    Checked(getsockname(descriptor, Generic(address), &size), "getsockname");
    return ntohs(address.sin_port);
}

void UdpSocket::Send(std::string_view datagram) {
    Checked(sendto(descriptor, datagram.data(), datagram.size(), 0, Generic(peer), sizeof peer), "sendto");
}

std::optional<std::string> UdpSocket::Receive(int timeoutMilliseconds) {
    pollfd waiting{.fd = descriptor, .events = POLLIN};
    // A timeout and a failed poll both come back as nothing; a negative timeout waits without
    // limit.
    if (poll(&waiting, 1, timeoutMilliseconds) <= 0) return std::nullopt;
    char buffer[1500];
    socklen_t size = sizeof peer;
    // A datagram over 1500 bytes is cut to that length, and an empty one gives an empty string,
    // not nullopt.
    const ssize_t count = Checked(recvfrom(descriptor, buffer, sizeof buffer, 0, Generic(peer), &size), "recvfrom");
    return std::string(buffer, size_t(count));
}
