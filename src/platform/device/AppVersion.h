#pragma once

#include <string>

// The version of this build, as CMakeLists.txt gives it.
class AppVersion {
public:
    static std::string Name();  // "1.2.3"
    static int Code();          // 10203
};
