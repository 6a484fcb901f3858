#pragma once

#include <string>

// The calling thread, as the system's tools list it.
class CurrentThread {
public:
    static int Id();
    static std::string Name();
};
