/*
 * Turns the command line into engine options and an optional window size. The game and its driver
 * share one parser, and the program decides which further options exist and whether the data
 * folder must be named. Some options are written straight into the result, while the folder, the
 * file and the size pass through local strings and are converted after parsing. Bad input leaves
 * as a FatalError.
 */
#include "platform/device/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <re2/re2.h>

#include "platform/device/AppVersion.h"
#include "platform/objects/FatalError.h"

namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 8192;

int2 ParseSize(const std::string& text) {
    int2 size;
    // The match must come first, since it fills in both sides. It also fails on a number too big
    // for an int. 100x900 matches but is refused, as 100 is below 160.
    if (!RE2::FullMatch(text, "([0-9]+)x([0-9]+)", &size.x, &size.y) || std::min(size.x, size.y) < SMALLEST_SIDE ||
        std::max(size.x, size.y) > LARGEST_SIDE) {
        throw FatalError(fmt::format("--size: {} is not a size such as 540x960, with sides from {} to {}", text,
                                     SMALLEST_SIDE, LARGEST_SIDE));
    }
    return size;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(Program program, int argc, const char* const* argv) {
    CommandLine line;
    EngineOptions& options = line.options;
    std::string dataDir, size, config;

    CLI::App app(program == Program::Game ? "Quorvant: merge cannons, beat monsters."
                                          : "Runs Quorvant with no display, by commands on standard input.");
    app.set_version_flag("--version", "Quorvant " + AppVersion::Name());
    // The driver has to name its folder. For the game the string may stay empty, which gives an
    // empty path in the options.
    app.add_option("--data-dir", dataDir, "Where saves, preferences and the log live")
        ->type_name("DIR")
        ->required(program == Program::Driver);
    app.add_option("--size", size, "The screen's size in pixels")->type_name("WxH");
    app.add_option("--config", config, "A JSON file that overrides settings")->type_name("FILE");
    app.add_flag("--debug", options.debug, "Offer the developers' tools");
    if (program == Program::Game) {
        app.add_flag("--verbose", options.verbose, "Also print the log");
    } else {
        app.add_option("--seed", options.seed, "Of the random numbers");
        app.add_option("--language", options.language, "The system's language")
            ->check(CLI::IsMember({"en", "zh", "fr", "de", "ja", "pt", "ru", "es"}));
        app.add_option("--now", options.virtualUtc, "Where the device clock starts")
            ->type_name("UNIX_SECONDS")
            ->check(CLI::Range(1.0, 4e9));
    }

    try {
        // Nothing is bound to its variable before this call, so the strings are read only after
        // it.
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError(error.what());
    }
    options.dataDir = dataDir;
    options.configFile = config;
    if (!size.empty()) line.size = ParseSize(size);
    return line;
}

int CommandLine::Report(const char* programName, const Action& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", programName, error.what());
        return EXIT_FAILURE;
    }
}
