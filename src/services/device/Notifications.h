#pragma once

#include <cstdint>
#include <string>

// Reminders that the device shows to an absent player, each known by a code.
class Notifications {
public:
    // The first three are only ever cleared.
    static constexpr int DAILY_REWARD_CODE = 1;
    static constexpr int CARD_SHOP_RELOAD_CODE = 2;
    static constexpr int DAILY_REMINDER_CODE = 3;
    static constexpr int MAX_OFFLINE_GOLD_CODE = 4;
    static constexpr int IS_FULL_BOARD_CODE = 5;

    // The message is in the player's language already. Only the low 32 bits of `seconds` count.
    static void Schedule(int code, int64_t seconds, const std::string& message);
    static void Clear(int code);
};
