/*
 * Runs the game on commands from standard input, one answer line each, until it exits or the input
 * ends.
 */
#include <ctime>
#include <iostream>

#include "drive/Command.h"
#include "platform/device/CommandLine.h"

int main(int argc, char** argv) {
    return CommandLine::Report("quorvant-drive", [&] {
        std::optional<CommandLine> line = CommandLine::Parse(CommandLine::Program::Driver, argc, argv);
        if (!line) return;
        EngineOptions& options = line->options;
        options.screenSize = line->size.value_or(options.screenSize);
        options.verbose = true;
        if (options.virtualUtc == 0) options.virtualUtc = double(std::time(nullptr));

        Driver driver(options);
        for (std::string command; !driver.Exited() && std::getline(std::cin, command);) {
            // endl also flushes, so a program waiting at the other end of a pipe gets its answer
            // at once.
            std::cout << Command::Run(driver, command) << std::endl;
        }
        // Also reached when the input ends without a quit.
        driver.Quit();
    });
}
