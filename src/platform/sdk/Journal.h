#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/device/CappedFile.h"

// Where an analytics stand-in keeps what it is given: a size-capped file in the data folder, one JSON object a line,
// each ending with its "time" in seconds since 1970. Nothing leaves the machine.
class Journal {
public:
    explicit Journal(std::string_view fileName);

    void Write(nlohmann::ordered_json entry);

private:
    CappedFile file;
};
