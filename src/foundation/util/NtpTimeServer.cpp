/*
 * Sends one SNTP request over UDP and turns the transmit time of the reply into UTC ticks. Query
 * throws on each kind of bad reply, and GetTime logs the failure and answers with the year 1
 * instead.
 */
#include "foundation/util/NtpTimeServer.h"

#include <stdexcept>

#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"
#include "platform/assets/AppSettings.h"
#include "platform/net/UdpSocket.h"

namespace Kestrom {

namespace {

// In binary 00 011 011: no leap warning, version 3, client mode.
constexpr char VERSION_3_CLIENT = 0x1B;

uint64_t BigEndian32(std::string_view bytes) {
    uint64_t value = 0;
    // Unsigned, since a byte from 0x80 up could otherwise be sign-extended and spoil the higher
    // bits.
    for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
    return value;
}

}  // namespace

NtpTimeServer::NtpTimeServer() : ntpServer(AppSettings::Text("ntp_host")), port(AppSettings::Number("ntp_port")) {}

DateTime NtpTimeServer::GetTime() {
    try {
        return Query();
    } catch (const std::exception& failure) {
        Logger::Error<NtpTimeServer>("{0}", failure.what());
        return {};
    }
}

DateTime NtpTimeServer::Query() const {
    std::string request(PACKET_SIZE, '\0');
    request[0] = VERSION_3_CLIENT;
    UdpSocket socket;
    socket.Connect(ntpServer, port);
    socket.Send(request);

    const std::optional<std::string> reply = socket.Receive(Timeout);
    if (!reply) throw std::runtime_error("The time server did not answer");
    if (reply->size() < PACKET_SIZE) throw std::runtime_error("The time server's reply is too short");
    uint64_t seconds = BigEndian32(reply->substr(TRANSMIT_TIME_OFFSET));
    const uint64_t fraction = BigEndian32(reply->substr(TRANSMIT_TIME_OFFSET + 4));
    // Has to precede the wrap correction, which would turn an empty time into a valid one in 2036.
    if (seconds == 0 && fraction == 0) throw std::runtime_error("The time server's reply holds no time");

    // The 32-bit count wraps in 2036; RFC 4330 reads its lower half as lying after that.
    if (seconds < 1ull << 31) seconds += 1ull << 32;
    // The fraction counts 1/2^32 of a second: 0x80000000 * 1000 >> 32 is 500 ms. Multiplying first
    // keeps the precision, and the product fits easily in 64 bits.
    const int64_t milliseconds = int64_t(seconds * 1000 + (fraction * 1000 >> 32)) - SECONDS_FROM_1900_TO_1970 * 1000;
    return {TimeUtils::Epoch.ticks + milliseconds * (DateTime::TICKS_PER_SECOND / 1000)};
}

}  // namespace Kestrom
