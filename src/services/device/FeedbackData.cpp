/*
 * Keeps the fields of one message in a list where each key appears once, because every write goes
 * through Set. Signing reads a sorted copy, so the order in which the fields are sent does not
 * change.
 */
#include "services/device/FeedbackData.h"

#include <algorithm>

#include "platform/device/DeviceFacts.h"
#include "platform/render/RichText.h"
#include "services/device/Feedback.h"

namespace {

using Field = FormFields::value_type;

// The backend counts in UTF-16 units. A character that would straddle the limit is left out whole.
std::string_view Cut(std::string_view text) {
    // A text of exactly 10000 units stays whole. If 9999 units are read and the next character
    // takes two, the count reaches 10001 and the text ends before that character.
    int units = 0;
    RichText reader(text, false);
    while (const std::optional<RichText::Character> character = reader.Next()) {
        units += character->code > 0xffff ? 2 : 1;
        if (units > Feedback::MaxFieldLength) return text.substr(0, character->offset);
    }
    return text;
}

}  // namespace

FeedbackData::FeedbackData() {
    Set("os", DeviceFacts::OperatingSystem());
    Set("device_model", DeviceFacts::Model());
    Set("device_id", DeviceFacts::UniqueId());
    Set("graphics_memory", std::to_string(DeviceFacts::GraphicsMemory()));
}

void FeedbackData::Set(std::string_view key, std::string_view value) {
    const auto field = std::ranges::find(data, key, &Field::first);
    if (field == data.end()) {
        if (!value.empty()) data.emplace_back(key, Cut(value));
    } else if (value.empty()) {
        data.erase(field);
    } else {
        // The field keeps its place in the list when its value is replaced.
        field->second = Cut(value);
    }
}

std::optional<std::string> FeedbackData::Get(std::string_view key) const {
    const auto field = std::ranges::find(data, key, &Field::first);
    return field == data.end() ? std::nullopt : std::optional(field->second);
}

std::string FeedbackData::GetSignString(std::string_view separator, std::string_view exclude) const {
    // Keys are unique, so they alone decide the order: b=2 and a=1 give "12" with an empty
    // separator.
    FormFields sorted = data;
    std::ranges::sort(sorted);
    std::string text;
    for (const auto& [key, value] : sorted) {
        if (key != exclude) text.append(text.empty() ? "" : separator).append(value);
    }
    return text;
}

// The signature field is left out of its own input, so signing again with the same key gives the
// same result.
void FeedbackData::GenerateSignature(std::string_view key, std::string_view signature) {
    Set(signature, Feedback::Sign(key, GetSignString("", signature)));
}

std::string FeedbackData::GetDataString() const {
    std::string text;
    for (const auto& [key, value] : data) text += (text.empty() ? "" : "&") + key + "=" + value;
    return text;
}
