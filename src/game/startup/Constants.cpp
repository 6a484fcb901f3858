/*
 * Supplies the constants that cannot be fixed in the header: store and social identities looked up
 * in AppSettings, and a video bonus that follows the policy formula. It also checks the text
 * constants for repeats.
 */
#include "game/startup/Constants.h"

#include <set>
#include <string_view>

#include "game/battle/Formular.h"
#include "platform/assets/AppSettings.h"
#include "platform/objects/Log.h"
#include "platform/serialization/Format.h"

const std::string& Constants::APP_ID() {
    return AppSettings::Text("app_id");
}

const std::string& Constants::DEVELOPER_ID() {
    return AppSettings::Text("developer_id");
}

const std::string& Constants::TwitterUsername() {
    return AppSettings::Text("microblog_user");
}

const std::string& Constants::FacebookAppId() {
    return AppSettings::Text("social_app_id");
}

const std::string& Constants::SHORTEN_STORE_LINK() {
    return AppSettings::Text("store_short_link");
}

float Constants::VideoBonusRatio() {
    // Read from the formula at each call, so it follows the policy: a value of 2 gives 0.3.
    return 0.15f * Formular::Instance().Policy()->Value().AsFloat();
}

void Constants::ValidateProperties() {
    // Kept by hand: a new text constant is checked only once it is listed here.
    static constexpr std::pair<const char*, const char*> FIELDS[] = {
        {"StaticCardLayerName", StaticCardLayerName},
        {"MovingCardLayerName", MovingCardLayerName},
        {"HightlightCardLayerName", HightlightCardLayerName},
        {"HeroDropAnimationName", HeroDropAnimationName},
        {"HeroIdleAnimationName", HeroIdleAnimationName},
        {"HeroThrowAnimationName", HeroThrowAnimationName},
        {"TotalDamage", TotalDamage},
        {"DamageMultiplier", DamageMultiplier},
        {"CardDuration", CardDuration},
        {"CardDurationBase", CardDurationBase},
        {"GoldMultiplier", GoldMultiplier},
        {"RandomCardChance", RandomCardChance},
        {"RandomCardChanceBase", RandomCardChanceBase},
        {"CriticalChance", CriticalChance},
    };
    // Views compare the characters, where plain pointers would compare addresses. Of two equal
    // texts, the later one in the table is logged.
    std::set<std::string_view> seen;
    for (const auto& [field, value] : FIELDS) {
        if (!seen.insert(value).second) Log::Error(Format("Duplicate value: field {0}, value {1}", field, value));
    }
}
