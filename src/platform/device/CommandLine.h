#pragma once

#include <optional>

#include "platform/objects/Engine.h"

// The options of the game and of its driver.
struct CommandLine {
    enum class Program { Game, Driver };

    // Nothing when the line only asked for --help or --version, which has then been printed. A bad line is a
    // FatalError.
    static std::optional<CommandLine> Parse(Program program, int argc, const char* const* argv);

    // Runs a program's body. Should that throw, the cause is printed as one line and the result is a failing exit code.
    static int Report(const char* programName, const Action& body);

    EngineOptions options;
    std::optional<int2> size;
};
