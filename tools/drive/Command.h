#pragma once

#include <sstream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

// One line of the driver's language (docs/driver.md).
class Command {
public:
    // Carries the line out and gives the line of JSON that answers it. A line that is wrong does nothing.
    static std::string Run(Driver& driver, const std::string& line);

private:
    Command(Driver& driver, const std::string& line) : driver(driver), words(line) {}

    nlohmann::ordered_json Execute();
    Action ReadAction(const std::string& verb);

    std::string Word(std::string_view what);
    double Number(std::string_view what, double min, double max);
    std::string Rest(std::string_view what);
    float2 Target();
    void ExpectEnd();

    Driver& driver;
    std::istringstream words;
};
