/*
 * Wraps a parsed JSON document so that errors can name file and field. A DataValue is a pointer
 * into the tree plus shared ownership of the whole document, so it outlives the value it was taken
 * from. Looking up an absent key gives a missing value, not an error; reading that one fails in
 * Expect, and Fail works out the path.
 */
#include "platform/assets/DataValue.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/objects/FatalError.h"

using Json = nlohmann::ordered_json;

struct DataValue::Document {
    std::string name;
    Json root;
};

namespace {

// Paths are needed only for errors, so they are searched for then instead of being carried by every value.
std::optional<std::string> PathTo(const Json& from, const Json* wanted) {
    // Compares addresses, not contents, so two equal values are told apart. The 2 in {"events":
    // [{"time": 2}]} gives .events[0].time.
    if (&from == wanted) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        const auto rest = PathTo(item.value(), wanted);
        if (rest) return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
    return std::nullopt;
}

}  // namespace

DataValue::DataValue(std::shared_ptr<const Document> document, const Json* value)
    : document(std::move(document)), value(value) {}

DataValue DataValue::FromFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw FatalError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return FromText(text.view(), file.string());
}

DataValue DataValue::FromText(std::string_view json, std::string fileName) {
    try {
        const auto document = std::make_shared<const Document>(Document{fileName, Json::parse(json)});
        return {document, &document->root};
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        // The library's messages open with a bracketed tag such as
        // [json.exception.parse_error.101]; the text after the first space is kept.
        throw FatalError(fmt::format("{}: {}", fileName, what.substr(what.find(' ') + 1)));
    }
}

DataValue DataValue::operator[](std::string_view key) const {
    if (Exists()) {
        Expect(value->is_object(), "an object");
        const auto found = value->find(key);
        if (found != value->end()) return {document, &*found};
    }
    // Stays on the nearest value that is there and collects the keys below it: with no "a" at the
    // root, data["a"]["b"] carries .a.b. A null is treated the same.
    DataValue missing = *this;
    missing.missingPath.append(".").append(key);
    return missing;
}

std::vector<DataValue> DataValue::Items() const {
    std::vector<DataValue> items;
    if (!Exists()) return items;
    Expect(value->is_array(), "a list");
    items.reserve(value->size());
    for (const Json& item : *value) items.push_back({document, &item});
    return items;
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
    std::vector<std::pair<std::string, DataValue>> members;
    if (!Exists()) return members;
    Expect(value->is_object(), "an object");
    for (const auto& item : value->items()) members.emplace_back(item.key(), DataValue(document, &item.value()));
    return members;
}

bool DataValue::Exists() const {
    return missingPath.empty() && !value->is_null();
}

bool DataValue::IsText() const {
    return Exists() && value->is_string();
}

bool DataValue::IsNumber() const {
    return Exists() && value->is_number();
}

bool DataValue::IsBool() const {
    return Exists() && value->is_boolean();
}

int DataValue::Int() const {
    // Compared as a double, which holds these bounds exactly: 2147483647 passes, 2147483648 and
    // -2147483648 do not. 3.0 is refused as well, being stored as a float.
    Expect(value->is_number_integer() && std::abs(value->get<double>()) <= INT32_MAX, "a whole number");
    return value->get<int>();
}

double DataValue::Double() const {
    Expect(value->is_number(), "a number");
    return value->get<double>();
}

bool DataValue::Bool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

// The reference points into the document and lasts as long as some DataValue still shares it.
const std::string& DataValue::Text() const {
    Expect(value->is_string(), "a text");
    return value->get_ref<const std::string&>();
}

Color DataValue::AsColor() const {
    const std::optional<Color> color = Color::Parse(Text());
    if (!color) Fail("must be a colour such as #ffe066");
    return *color;
}

void DataValue::Require(bool holds, std::string_view problem) const {
    if (!holds) Fail(problem);
}

void DataValue::Fail(std::string_view problem) const {
    // With "speed" missing from the object "tuning", this joins .tuning and .speed, and the
    // message says tuning.speed.
    std::string path = PathTo(document->root, value).value_or("") + missingPath;
    if (path.starts_with('.')) path.erase(0, 1);
    throw FatalError(fmt::format("{}: {} {}", document->name, path.empty() ? "the file" : path, problem));
}

void DataValue::Expect(bool holds, std::string_view kind) const {
    // Tested first, since for a missing value `holds` was worked out on an ancestor.
    if (!Exists()) Fail("is missing");
    if (!holds) Fail(fmt::format("must be {}", kind));
}
