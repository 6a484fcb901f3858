#pragma once

#include <stdexcept>

// A fault that the game cannot run with: a broken asset or setting, no display. Unlike other exceptions it passes
// through the engine, and the program ends with its message as the one line that names the cause.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
