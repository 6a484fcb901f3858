#pragma once

#include "foundation/storage/BaseSettings.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "foundation/storage/SecuredPrefs.h"
#include "platform/objects/Delegate.h"

namespace Kestrom {

// Every small stored value of the game. Gold, level, lap and the last active time live in "setting.dat", the rest in
// the preferences; nothing reaches the disk before Save. However often the gold changes, the coin tick posts
// COIN_CHANGED at most twice a second.
class Settings : public BaseSettings {
public:
    static constexpr float FULL_VOLUME = 3;  // the highest of the sound manager's levels

    // Start and stop the coin tick, which runs on the Executor.
    static void Initialize();
    static void StopFireCoinChangedEvent();

    static void Save();

    // Resets the run's values, without saving.
    static void Prestige();

    // A negative amount, or spending more than there is, does nothing. Gold that is not finite is refused with an
    // error, whether it is set, added or the sum of an addition.
    static SecuredDouble GetCoins();
    static void SetCoin(SecuredDouble coins);
    static void AddCoins(SecuredDouble coins, bool save = false);
    static void SpendCoins(SecuredDouble coins, bool save = false);

    // Runs `write` with the coins added as AddCoins adds them, to the balance and to the lifetime total, and then puts
    // back the very values that were there, also when `write` throws. A save writes gold that is held for the player
    // this way, as paid, while its holder goes on to pay it.
    static void WithCoinsAdded(SecuredDouble coins, const Action& write);

    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int CurrentLap();
    static void SetCurrentLap(int lap);
    static void SetCurrentRace(int level, int lap, bool force = false);  // never goes back unless forced

    static int64_t LastActiveTimeInTicks();
    static void SetLastActiveTimeInTicks(int64_t ticks);
    static void UpdateLastActiveTime();

    // Options. Language 0 is none chosen.
    static int CurrentLanguage() { return GetInt("KEY_CURRENT_LANGUAGE", 0); }
    static void SetCurrentLanguage(int value) { SetInt("KEY_CURRENT_LANGUAGE", value); }
    static int NumberUnit() { return GetInt("KEY_NUMBER_UNIT", 0); }
    static void SetNumberUnit(int value) { SetInt("KEY_NUMBER_UNIT", value); }
    static bool SoundEnabled() { return GetInt("SOUND_ENABLED", 1) > 0; }
    static void SetSoundEnabled(bool value) { SetInt("SOUND_ENABLED", value); }
    static bool EffectEnabled() { return GetInt("EFFECT_ENABLED", 1) > 0; }
    static void SetEffectEnabled(bool value) { SetInt("EFFECT_ENABLED", value); }
    static float SoundVolume() { return GetFloat("SOUND_VOLUME", FULL_VOLUME); }
    static void SetSoundVolume(float value) { SetFloat("SOUND_VOLUME", value); }
    static float EffectVolume() { return GetFloat("EFFECT_VOLUME", FULL_VOLUME); }
    static void SetEffectVolume(float value) { SetFloat("EFFECT_VOLUME", value); }

    // The card shop's video offer (its time in seconds) and its badge.
    static double LastCardShopVideo() { return GetDouble("SHOP_VIDEO"); }
    static void SetLastCardShopVideo(double value) { SetDouble("SHOP_VIDEO", value); }
    static int WatchShopVideoNumber() { return GetInt("KEY_SHOP_VIDEO_NUMBER", 3); }
    static void SetWatchShopVideoNumber(int value) { SetInt("KEY_SHOP_VIDEO_NUMBER", value); }
    static int MaxLevelNoti() { return GetInt("KEY_MAX_LEVEL_NOTI", 0); }
    static void SetMaxLevelNoti(int value) { SetInt("KEY_MAX_LEVEL_NOTI", value); }
    static int ShowingNotificationShop() { return GetInt("KEY_SHOWING_NOTI_SHOP", 0); }
    static void SetShowingNotificationShop(int value) { SetInt("KEY_SHOWING_NOTI_SHOP", value); }
    static int MaxLevelSeenShopCannon() { return GetInt("KEY_MAX_LEVEL_SEEN", 0); }
    static void SetMaxLevelSeenShopCannon(int value) { SetInt("KEY_MAX_LEVEL_SEEN", value); }
    static int ShowingCardShopPopup() { return GetInt("KEY_SHOWING_CARD_SHOP_POPUP", 0); }
    static void SetShowingCardShopPopup(int value) { SetInt("KEY_SHOWING_CARD_SHOP_POPUP", value); }

    // The avatar of the boss that last beat the player; -1 is none.
    static int LastLoseBoss() { return GetInt("KEY_LAST_LOSE_BOSS", -1); }
    static void SetLastLoseBoss(int value) { SetInt("KEY_LAST_LOSE_BOSS", value); }
    static int RollBackTimes() { return GetInt("KEY_ROLLBACK_TIMES", 0); }
    static void SetRollBackTimes(int value) { SetInt("KEY_ROLLBACK_TIMES", value); }

    static bool Rated() { return GetBool("RATED"); }
    static void SetRated(bool value) { SetBool("RATED", value); }
    static bool LikedFacebook() { return GetBool("LIKE_FACEBOOK"); }
    static void SetLikedFacebook(bool value) { SetBool("LIKE_FACEBOOK", value); }
    static bool FollowedTwitter() { return GetBool("FOLLOW_TWITTER"); }
    static void SetFollowedTwitter(bool value) { SetBool("FOLLOW_TWITTER", value); }

    // The answers to the privacy questions.
    static bool PolicyChecked() { return GetBool("POLICY_CHECKED"); }
    static void SetPolicyChecked(bool value) { SetBool("POLICY_CHECKED", value); }
    static bool PolicyAnalyticsRestricted() { return GetBool("POLICY_ANALYTICS_RESTRICTED"); }
    static void SetPolicyAnalyticsRestricted(bool value) { SetBool("POLICY_ANALYTICS_RESTRICTED", value); }
    static bool PolicyAdsRestricted() { return GetBool("POLICY_ADS_RESTRICTED"); }
    static void SetPolicyAdsRestricted(bool value) { SetBool("POLICY_ADS_RESTRICTED", value); }
    static bool AnyPolicyRestricted() { return PolicyAnalyticsRestricted() || PolicyAdsRestricted(); }

    // A prestige taken early, and the relics that it has already paid.
    static bool DidPrestigePlus() { return GetBool("KEY_PRESTIGE_PLUS"); }
    static void SetDidPrestigePlus(bool value) { SetBool("KEY_PRESTIGE_PLUS", value); }
    static SecuredLong PrestigePlusRelics() { return GetLong("KEY_PRESTIGE_PLUS_STAGE"); }
    static void SetPrestigePlusRelics(SecuredLong value) { SetLong("KEY_PRESTIGE_PLUS_STAGE", value); }
    static int PrestigePlusNumber() { return GetInt("KEY_PRESTIGE_PLUS_NUMBER", 0); }  // the prestige count with it
    static void SetPrestigePlusNumber(int value) { SetInt("KEY_PRESTIGE_PLUS_NUMBER", value); }

    // Features that are worth cheating for. Switching a permanent one on posts PERMANENT_BOOST_CHANGED.
    static bool PermanentX2Gold() { return SecuredPrefs::GetBool("PERMANENT_X2_GOLD", false); }
    static void SetPermanentX2Gold(bool value) { SetPermanentBoost("PERMANENT_X2_GOLD", 1, value); }
    static bool PermanentX2Damage() { return SecuredPrefs::GetBool("PERMANENT_X2_DAMAGE", false); }
    static void SetPermanentX2Damage(bool value) { SetPermanentBoost("PERMANENT_X2_DAMAGE", 0, value); }
    static bool PermanentX2LuckyBox() { return SecuredPrefs::GetBool("PERMANENT_X2_LUCKY_BOX", false); }
    static void SetPermanentX2LuckyBox(bool value) { SetPermanentBoost("PERMANENT_X2_LUCKY_BOX", 2, value); }
    static bool HoldTapping() { return SecuredPrefs::GetBool("KEY_HOLD_TAPPING", false); }
    static void SetHoldTapping(bool value) { SecuredPrefs::Set("KEY_HOLD_TAPPING", value); }

    // Counts of how often a chance came up and how often it hit.
    static void ReportEvent(const std::string& name, int totals, int hits);
    static void ClearEvent(const std::string& name);
    static int GetTotalEvent(const std::string& name);
    static int GetHit(const std::string& name);
    static float GetProbability(const std::string& name);
    static std::string GetProbabilityDescription(const std::string& name);

private:
    static void UpdateFireCoinChangedEvent();
    static void SetPermanentBoost(std::string_view name, int boost, bool value);
};

}  // namespace Kestrom
