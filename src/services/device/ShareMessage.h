#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/localization/Localizer.h"

class DataValue;

// The game's hashtag and its share texts, from assets/tuning/ShareMessages.json.
class ShareMessage {
public:
    struct Message {
        Localizer::Language language;
        std::string message;  // may hold {HASH}, {CAR} and {LINK}
    };

    static constexpr const char* InstancePath = "ShareMessages";

    static ShareMessage& Instance();
    static const std::string& GetStoreLink();  // the same on every platform

    explicit ShareMessage(const DataValue& data);

    // The first text in that language, or else the last English one.
    const std::string& GetMessage(Localizer::Language lang) const;

    // In the system's language, about the cannon named `car`.
    std::string GetShareMessage(std::string_view car) const;

    std::string appHashTag;
    std::vector<Message> messages;
};
