#pragma once

#include <string>

#include "foundation/util/ITimeServer.h"

namespace Kestrom {

// Asks the time server of the settings (ntp_host, ntp_port) once, over SNTP.
class NtpTimeServer : public ITimeServer {
public:
    static constexpr int Timeout = 3000;  // milliseconds
    static constexpr size_t PACKET_SIZE = 48;
    static constexpr size_t TRANSMIT_TIME_OFFSET = 40;
    static constexpr int64_t SECONDS_FROM_1900_TO_1970 = 2'208'988'800;

    NtpTimeServer();

    DateTime GetTime() override;

private:
    DateTime Query() const;

    const std::string ntpServer;
    const int port;
};

}  // namespace Kestrom
