/*
 * Reads the share texts from data and fills one in for the system's language. The constructor asks
 * for an English text, and the fallback in GetMessage builds on that.
 */
#include "services/device/ShareMessage.h"

#include <algorithm>

#include "game/startup/Constants.h"
#include "platform/assets/Assets.h"
#include "presentation/localization/Wording.h"

using Language = Localizer::Language;

ShareMessage& ShareMessage::Instance() {
    return Assets::Load<ShareMessage>(std::string("tuning/") + InstancePath);
}

const std::string& ShareMessage::GetStoreLink() {
    return Constants::SHORTEN_STORE_LINK();
}

ShareMessage::ShareMessage(const DataValue& data) : appHashTag(data["appHashTag"].Text()) {
    for (const DataValue& entry : data["messages"].Items()) {
        messages.push_back({Language(entry["language"].Int()), entry["message"].Text()});
    }
    data["messages"].Require(std::ranges::count(messages, Language::English, &Message::language) > 0,
                             "must hold an English text");
}

const std::string& ShareMessage::GetMessage(Language lang) const {
    const auto own = std::ranges::find(messages, lang, &Message::language);
    if (own != messages.end()) return own->message;
    // The result is used without a check because of the constructor's demand. With English A,
    // French B and English C, a request for German gives C, while one for English gives A.
    return std::ranges::find(messages.rbegin(), messages.rend(), Language::English, &Message::language)->message;
}

std::string ShareMessage::GetShareMessage(std::string_view car) const {
    std::string text = GetMessage(Localizer::SystemLanguage().value_or(Language::English));
    // The replacements run one after another, so a {CAR} inside the hashtag would be filled in as
    // well.
    text = Wording::Replace(text, "{HASH}", appHashTag);
    text = Wording::Replace(text, "{CAR}", car);
    return Wording::Replace(text, "{LINK}", GetStoreLink());
}
