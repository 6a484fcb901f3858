#pragma once

#include <string>

// What the machine says about itself.
class DeviceFacts {
public:
    // 32 hexadecimal digits, drawn once for this installation and kept in the preferences. It says nothing about the
    // machine, and no other program can match it.
    static std::string UniqueId();

    static std::string OperatingSystem();  // "Linux 6.1.0"
    static std::string Model();            // "Linux x86_64"
    static std::string Name();             // the host's

    // In megabytes; 0 when the graphics driver does not tell.
    static int GraphicsMemory();
};
