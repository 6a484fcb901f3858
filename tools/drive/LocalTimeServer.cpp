/*
 * Answers time requests from a thread of its own, which waits on the socket until the destructor
 * sets `stopping` and wakes it with a datagram.
 */
#include "drive/LocalTimeServer.h"

#include "foundation/util/NtpTimeServer.h"
#include "platform/assets/AppSettings.h"
#include "platform/objects/Time.h"

namespace {

using Kestrom::NtpTimeServer;

constexpr char HOST[] = "127.0.0.1";
// In binary 00 011 100: no leap warning, version 3, mode 4 for a server.
constexpr char VERSION_3_SERVER = 0x1C;

}  // namespace

// `thread` must stay the last member, as Serve uses the others at once.
LocalTimeServer::LocalTimeServer(Answer answer) : thread(&LocalTimeServer::Serve, this, std::move(answer)) {}

LocalTimeServer::~LocalTimeServer() {
    // Set before the datagram goes out, so that the woken thread sees it.
    stopping = true;
    UdpSocket alarm;
    alarm.Connect(HOST, port);
    alarm.Send("stop");
    thread.join();
}

void LocalTimeServer::Use() const {
    AppSettings::Override("ntp_host", HOST);
    AppSettings::Override("ntp_port", port);
}

std::string LocalTimeServer::DeviceClockReply() {
    constexpr uint64_t MICROSECONDS = 1'000'000;
    const auto now = uint64_t(Time::UtcMicroseconds());
    const uint64_t seconds = now / MICROSECONDS + NtpTimeServer::SECONDS_FROM_1900_TO_1970;
    // The low 32 bits are a binary fraction of a second: 500000 microseconds become 0x80000000.
    const uint64_t transmitTime = seconds << 32 | (now % MICROSECONDS << 32) / MICROSECONDS;

    std::string reply(NtpTimeServer::TRANSMIT_TIME_OFFSET, '\0');
    reply[0] = VERSION_3_SERVER;
    // Most significant byte first, as the network expects.
    for (int shift = 56; shift >= 0; shift -= 8) reply += char(transmitTime >> shift);
    return reply;
}

void LocalTimeServer::Serve(const Answer& answer) {
    while (!stopping) {
        if (!socket.Receive(1000) || stopping) continue;
        if (const std::optional<std::string> reply = answer()) socket.Send(*reply);
    }
}
