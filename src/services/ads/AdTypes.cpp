/*
 * Turns rewards and ad enums into text, with name tables indexed by the enum's number.
 */
#include <array>
#include <span>

#include "services/ads/Mediation.h"

namespace {

// A number outside the table is written as digits. A negative one turns huge as size_t, so -1
// fails the check too and gives -1.
std::string NameOrNumber(std::span<const char* const> names, int value) {
    return size_t(value) < names.size() ? names[size_t(value)] : std::to_string(value);
}

}  // namespace

std::string Mediation::Reward::ToString() const {
    return "Reward(" + label + ", " + std::to_string(amount) + ")";
}

std::string ToString(Mediation::VideoHandler::Type type) {
    constexpr std::array NAMES{"NONE",           "UPGRADE_CARD",    "POWERUP_AUTO_MERGE", "POWERUP_SPEED",
                               "POWERUP_DAMAGE", "POWERUP_GOLD",    "POWERUP_X2_GOLD",    "POWERUP_RAND_CARD",
                               "BUY_CARD",       "GOLD_BOX_DROPED", "HOLD_TAPPING",       "OFFLINE_X2",
                               "PRESTIGE"};
    // Catches a table whose length no longer fits the enum, but not a change of order, which the
    // table must follow by hand.
    static_assert(NAMES.size() == size_t(Mediation::VideoHandler::Type::PRESTIGE) + 1);
    return NameOrNumber(NAMES, int(type));
}

std::string ToString(Mediation::AdType type) {
    constexpr std::array NAMES{"Banner", "Interstitial", "Rewarded"};
    return NameOrNumber(NAMES, int(type));
}
