#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/UrlEncoding.h"

// The fields of a support message, in the order in which they were first set. It starts with the facts of the device.
class FeedbackData {
public:
    FeedbackData();

    // An empty value removes the field, and a long one is cut to Feedback::MaxFieldLength.
    void Set(std::string_view key, std::string_view value);
    std::optional<std::string> Get(std::string_view key) const;
    const FormFields& Data() const { return data; }

    std::optional<std::string> Email() const { return Get("email"); }
    void SetEmail(std::string_view value) { Set("email", value); }
    std::optional<std::string> Category() const { return Get("category"); }
    void SetCategory(std::string_view value) { Set("category", value); }
    std::optional<std::string> Comment() const { return Get("comment"); }
    void SetComment(std::string_view value) { Set("comment", value); }

    // The values of all fields but `exclude`, in the order of their keys.
    std::string GetSignString(std::string_view separator, std::string_view exclude) const;

    // Signs all other fields with `key`, into the field named `signature`.
    void GenerateSignature(std::string_view key, std::string_view signature);

    // key=value&key=value, with nothing encoded.
    std::string GetDataString() const;

private:
    FormFields data;
};
