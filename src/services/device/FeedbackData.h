#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fields of a support message, in the order in which they were first set. It starts with the facts of the device.
class FeedbackData {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    FeedbackData();

    // An empty value removes the field, and a long one is cut to Feedback::MaxFieldLength.
    void Set(std::string_view key, std::string_view value);
    std::optional<std::string> Get(std::string_view key) const;
    const Fields& Data() const { return data; }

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

    std::string GetDataString() const;  // key=value&key=value, as they are
    std::string GetFormBody() const;    // the same, URL-encoded

private:
    std::string Join(std::string (*encode)(std::string_view)) const;

    Fields data;
};
