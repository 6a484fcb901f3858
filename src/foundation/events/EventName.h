/*
 * Defines the texts that posts and handlers use to find each other on the event bus. A scene that
 * fills in EventListener::eventName needs the text, not the constant's name, and the two differ
 * for some keys. The payload types noted here are a contract: EventHandler compares types exactly
 * and silently skips a method whose single argument is of another type. A method without
 * arguments, or one that takes the std::any itself, hears every post of its key. A new key needs a
 * text of its own, or its posts would reach the handlers of another.
 */
#pragma once

#include <string_view>

// The keys of the event bus. A post has no payload unless its type is noted here.
namespace EventName {

// Balances.
inline constexpr std::string_view COIN_CHANGED = "COIN_CHANGED";  // at most twice a second
inline constexpr std::string_view GEM_CHANGED = "GEM_CHANGED";
inline constexpr std::string_view REPUTATION_CHANGED = "REPUTATION_CHANGED";  // the relics

// The board and the battle.
inline constexpr std::string_view LAP_COMPLETED = "LAP_COMPLETED";
inline constexpr std::string_view CHANGE_RACE_LEVEL = "CHANGE_RACE_LEVEL";  // a boss was beaten
// A handler may take the result by value or by const reference, since EventHandler strips the
// reference before it compares types.
inline constexpr std::string_view MERGE_CARD = "MERGE_CARD";                // Board::MergeResult
inline constexpr std::string_view CHANGE_CARD_DAMAGE_ROUND = "CHANGE_CARD_DAMAGE_ROUND";
inline constexpr std::string_view CHANGE_CARD_DAMAGE = "CHANGE_CARD_DAMAGE";
inline constexpr std::string_view HAVE_NEW_CARD = "HAVE_NEW_CARD";
inline constexpr std::string_view HAVE_NEW_CARD_PUSH_NOTI = "HAVE_NEW_CARD_PUSH_NOTI";
// Post a real bool: an int 1 would skip the handlers that take a bool.
inline constexpr std::string_view DOING_AUTO_MERGE = "DOING_AUTO_MERGE";  // bool: it now runs
inline constexpr std::string_view SWITCH_CONTROL_STYLE = "SWITCH_CONTROL_STYLE";
inline constexpr std::string_view RUN_FIRE_ANIM = "RUN_FIRE_ANIM";
inline constexpr std::string_view RUN_TURRET_ANIM = "RUN_TURRET_ANIM";  // bool: the special animation
inline constexpr std::string_view EXPAND_EDITOR = "EXPAND_EDITOR";

// The screen.
inline constexpr std::string_view ZOOMING_CAMERA = "ZOOMING_CAMERA";  // every frame of a zoom
inline constexpr std::string_view COMPLETED_ZOOM_CAMERA = "COMPLETED_ZOOM_CAMERA";
// The text carries a prefix that the constant's name lacks, so a scene must spell it in full.
inline constexpr std::string_view ON_LANGUAGE_CHANGED = "LOCALIZER.ON_LANGUAGE_CHANGED";

// Shops, boosts and rewards.
inline constexpr std::string_view CRITICAL_CHANGE = "CRITICAL_CHANGE";
inline constexpr std::string_view X2GOLD_CHANGE = "X2GOLD_CHANGE";
inline constexpr std::string_view ACHIEVEMENT_BADGE_COUNT_CHANGED = "ACHIEVEMENT_BADGE_COUNT_CHANGED";
inline constexpr std::string_view CARD_SHOP_REFRESHED = "CARD_SHOP_REFRESHED";
inline constexpr std::string_view TREASURE_SHOP_REFRESHED = "TREASURE_SHOP_REFRESHED";
inline constexpr std::string_view BUY_PIECE = "BUY_PIECE";
inline constexpr std::string_view BUY_CHEST_COMPLETED = "BUY_CHEST_COMPLETED";
inline constexpr std::string_view CHANGE_LUCKY_BOOST = "CHANGE_LUCKY_BOOST";
// A handler that takes a plain double is skipped, because the bus does not unmask the amount.
inline constexpr std::string_view GOLD_CHEST_OPENED = "GOLD_CHEST_OPENED";  // SecuredDouble: the gold
// The text says STATUS where the name says STATE.
inline constexpr std::string_view HOLD_TAPPING_STATE_CHANGED = "HOLD_TAPPING_STATUS_CHANGED";  // bool: it is on
inline constexpr std::string_view COLLECT_CARD_EVOLVE = "COLLECT_CARD_EVOLVE";
// A handler that takes an int hears a post of level 5 but is skipped when there is no payload. To
// hear both, take no argument or the std::any.
inline constexpr std::string_view CHANGE_PIECE = "CHANGE_PIECE";  // int: the card level, or no payload
// The payload has to be an int, not an enum, to reach handlers that take an int; a post of 1 tells
// them that the gold boost changed.
inline constexpr std::string_view PERMANENT_BOOST_CHANGED =
    "PERMANENT_BOOST_CHANGED";  // int: 0 damage, 1 gold, 2 lucky box

// Ads, consent, rating and the backend.
inline constexpr std::string_view RATE_STAR_CLICKED = "RATE_STAR_CLICKED";  // int: the star's index
inline constexpr std::string_view MOPUB_INITIALIZED = "MOPUB_INITIALIZED";
inline constexpr std::string_view GDPR_CHANGED = "GDPR_CHANGED";
inline constexpr std::string_view INCENTIVIZED_CHANGED = "INCENTIVIZED_CHANGED";
inline constexpr std::string_view INCENTIVIZED_RESULT_COMPLETE = "INCENTIVIZED_RESULT_COMPLETE";
inline constexpr std::string_view INCENTIVIZED_AVAILABLE = "INCENTIVIZED_AVAILABLE";
inline constexpr std::string_view INCENTIVIZED_EXPIRED = "INCENTIVIZED_EXPIRED";
inline constexpr std::string_view ADS_AUDIO_START = "ADS_AUDIO_START";
// The text ends in FINISH, without the ED of the name.
inline constexpr std::string_view ADS_AUDIO_FINISHED = "ADS_AUDIO_FINISH";
// This text and the next follow a different pattern from the names, with a prefix and mixed case,
// and keys are matched by their exact spelling.
inline constexpr std::string_view SERVER_STATUS_UPDATED = "ServerApi.StatusUpdated";  // the status response
inline constexpr std::string_view SERVER_STATUS_UPDATE_FAILED = "ServerApi.StatusUpdateFailed";

// Reserved: nothing posts or hears these.
inline constexpr std::string_view UPGRADE_LEVELS_CHANGED = "UPGRADE_LEVELS_CHANGED";
inline constexpr std::string_view CHANGE_CAR = "CHANGE_CAR";
inline constexpr std::string_view GENERATOR_UNLOCKED = "GENERATOR_UNLOCKED";
inline constexpr std::string_view NUMBER_UNIT_CHANGED = "NUMBER_UNIT_CHANGED";
inline constexpr std::string_view CHECK_NEW_CAR = "CHECK_NEW_CAR";
inline constexpr std::string_view CHANGE_NEW_CAR_ICON = "CHANGE_NEW_CAR_ICON";
inline constexpr std::string_view UPGRADE_CAR = "UPGRADE_CAR";
inline constexpr std::string_view CARD_UPGRADED = "CARD_UPGRADED";
inline constexpr std::string_view ARTIFACT_RESET = "ARTIFACT_RESET";
inline constexpr std::string_view ARTIFACT_UNLOCK = "ARTIFACT_UNLOCK";
inline constexpr std::string_view UPGRADE_PRICE_CHANGED = "UPGRADE_PRICE_CHANGED";
inline constexpr std::string_view FULL_CARD_LEVEL_CHANGED = "FULL_CARD_LEVEL_CHANGED";
// The text says LEVEL where the name says LAP.
inline constexpr std::string_view START_NEWLAP = "START_NEWLEVEL";
inline constexpr std::string_view CHANGE_GOLD = "CHANGE_GOLD";
inline constexpr std::string_view CHANGE_BEAN = "CHANGE_BEAN";
inline constexpr std::string_view DESPAWN_PIECE = "DESPAWN_PIECE";
inline constexpr std::string_view INCENTIVIZED_SHOW = "INCENTIVIZED_SHOW";
inline constexpr std::string_view INCENTIVIZED_SHOW_FAILED = "INCENTIVIZED_SHOW_FAILED";
inline constexpr std::string_view INCENTIVIZED_RESULT_INCOMPLETE = "INCENTIVIZED_RESULT_INCOMPLETE";
inline constexpr std::string_view NETWORK_CONNECTED = "NETWORK_CONNECTED";

}  // namespace EventName
