#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/objects/Color.h"

// A value in one of our JSON files that knows where it stands. Reading it as the wrong kind, or reading a missing one
// without a fallback, throws a FatalError that names the file and the field.
//
//     maxDuration = data["maxDuration"].Float();
//     data["maxDuration"].Require(maxDuration > 0, "must be above 0");
class DataValue {
public:
    static DataValue FromFile(const std::filesystem::path& file);
    static DataValue FromText(std::string_view json, std::string fileName);

    DataValue operator[](std::string_view key) const;
    std::vector<DataValue> Items() const;                            // none when the value is missing
    std::vector<std::pair<std::string, DataValue>> Members() const;  // likewise; in the file's order

    bool Exists() const;  // neither missing nor null
    bool IsText() const;
    bool IsNumber() const;
    bool IsBool() const;

    int Int() const;
    float Float() const { return float(Double()); }
    double Double() const;
    bool Bool() const;
    const std::string& Text() const;
    Color AsColor() const;

    int Int(int fallback) const { return Exists() ? Int() : fallback; }
    float Float(float fallback) const { return Exists() ? Float() : fallback; }
    double Double(double fallback) const { return Exists() ? Double() : fallback; }
    bool Bool(bool fallback) const { return Exists() ? Bool() : fallback; }
    std::string Text(std::string_view fallback) const { return Exists() ? Text() : std::string(fallback); }
    Color AsColor(Color fallback) const { return Exists() ? AsColor() : fallback; }

    void Require(bool holds, std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    DataValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value);
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;  // for a missing value, the nearest one above it
    std::string missingPath;              // the way down from there; empty for a value that is there
};
