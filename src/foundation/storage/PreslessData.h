#pragma once

#include <algorithm>

#include "foundation/storage/IPersistentDataStorage.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "foundation/storage/StorageSingleton.h"

// Everything that survives a prestige: gems and relics, the best level and card, a few switches and counters, and the
// records of the power-ups, artifacts, pieces and chests.
class PreslessData : public IPersistentDataStorage, public StorageSingleton<PreslessData> {
public:
    static constexpr std::string_view InstanceName = "data2.dat";

    struct PrimitiveWrapper : AbstractPersistentData {
        static constexpr std::string_view Key = "__PrimitiveWrapper__";
        static const RecordTable& Table();

        int version = 0;
        int topLevel = 0;
        int64_t totalTaps = 0;
        SecuredDouble totalEarnGold;
        int64_t totalEarnedGems = 0;
        int64_t totalWonTracks = 0;
        int64_t totalBossTrackWon = 0;
        int64_t totalGoldTrack = 0;
        int64_t totalMonkeyGifts = 0;
        int prestigeCount = 0;
        SecuredLong totalRelics;
        int64_t currentGeneratorLevels = 0;
        int64_t topGeneratorLevels = 0;
        int64_t daysSinceInstall = 0;
        int64_t lastPrestigeTimeTicks = 0;
        int64_t installTimeTicks = 0;
        int64_t timePlayedTicks = 0;
        int cardsCollected = 0;
        int64_t lastDailyRewardTicks = 0;
        int currentDailyReward = 0;
        int quality = 0;
        bool disableNotifications = false;
        int64_t lastCloudSaveTicks = 0;
        int topCard = 0;
        bool videoBonusMilks = false;
        SecuredLong relics;
        SecuredLong gems;
        int maxLevelUnlocked = 0;
    };

    PreslessData();

    // Every change of a balance is posted on the bus. A bad amount is logged and changes nothing; 0 is a good amount of
    // gems but a bad one of relics.
    SecuredLong Gems() const { return wrapper.gems; }
    void SetGems(SecuredLong gems);
    bool AddGems(int64_t amount);  // false when refused
    bool SpendGems(int64_t amount);
    void CollectGems(int64_t amount);  // also counts them as earned; a refused amount changes nothing

    SecuredLong Relics() const { return wrapper.relics; }
    void SetRelics(SecuredLong relics);
    void AddRelics(SecuredLong amount);
    bool SpendRelics(SecuredLong amount);

    // Masks both balances with fresh keys.
    void RollKey();

    // Setting these only ever raises them.
    int TopLevel() const { return std::max(1, wrapper.topLevel); }
    void SetTopLevel(int value) { Raise(wrapper.topLevel, value); }
    int TopCard() const { return std::max(1, wrapper.topCard); }
    void SetTopCard(int value) { Raise(wrapper.topCard, value); }
    int MaxLevelUnlocked() const { return wrapper.maxLevelUnlocked; }
    void SetMaxLevelUnlocked(int value) { Raise(wrapper.maxLevelUnlocked, value); }
    int64_t TopGeneratorLevels() const { return wrapper.topGeneratorLevels; }
    void SetTopGeneratorLevels(int64_t value) { Raise(wrapper.topGeneratorLevels, value); }

    int PrestigeCount() const { return wrapper.prestigeCount; }
    void SetPrestigeCount(int value) { Change(wrapper.prestigeCount, value); }
    int64_t LastPrestigeTimeTicks() const { return wrapper.lastPrestigeTimeTicks; }
    void SetLastPrestigeTimeTicks(int64_t value) { Change(wrapper.lastPrestigeTimeTicks, value); }
    int64_t TotalEarnedGems() const { return wrapper.totalEarnedGems; }
    void SetTotalEarnedGems(int64_t value) { Change(wrapper.totalEarnedGems, value); }
    bool DisableNotifications() const { return wrapper.disableNotifications; }
    void SetDisableNotifications(bool value) { Change(wrapper.disableNotifications, value); }
    bool EnableVideoBonusMilks() const { return wrapper.videoBonusMilks; }
    void SetEnableVideoBonusMilks(bool value) { Change(wrapper.videoBonusMilks, value); }
    int64_t LastCloudSaveTicks() const { return wrapper.lastCloudSaveTicks; }
    void SetLastCloudSaveTicks(int64_t value) { Change(wrapper.lastCloudSaveTicks, value); }

    // Play advances only those that the statistics panel shows; the others keep what the file held.
    int DataVersion() const { return wrapper.version; }
    void SetDataVersion(int value) { Change(wrapper.version, value); }
    int64_t TotalTaps() const { return wrapper.totalTaps; }
    void SetTotalTaps(int64_t value) { Change(wrapper.totalTaps, value); }
    SecuredDouble TotalEarnedGold() const { return wrapper.totalEarnGold; }
    void SetTotalEarnedGold(SecuredDouble value) { Change(wrapper.totalEarnGold, value); }
    int64_t TotalWonTracks() const { return wrapper.totalWonTracks; }
    void SetTotalWonTracks(int64_t value) { Change(wrapper.totalWonTracks, value); }
    int64_t TotalBossTrackWon() const { return wrapper.totalBossTrackWon; }
    void SetTotalBossTrackWon(int64_t value) { Change(wrapper.totalBossTrackWon, value); }
    int64_t TotalGoldTrack() const { return wrapper.totalGoldTrack; }
    void SetTotalGoldTrack(int64_t value) { Change(wrapper.totalGoldTrack, value); }
    int64_t TotalMonkeyGifts() const { return wrapper.totalMonkeyGifts; }
    void SetTotalMonkeyGifts(int64_t value) { Change(wrapper.totalMonkeyGifts, value); }
    SecuredLong TotalRelics() const { return wrapper.totalRelics; }
    void SetTotalRelics(SecuredLong value) { Change(wrapper.totalRelics, value); }
    int64_t CurrentGeneratorLevels() const { return wrapper.currentGeneratorLevels; }
    void SetCurrentGeneratorLevels(int64_t value) { Change(wrapper.currentGeneratorLevels, value); }
    int64_t InstallTimeTicks() const { return wrapper.installTimeTicks; }
    void SetInstallTimeTicks(int64_t value) { Change(wrapper.installTimeTicks, value); }
    int64_t TimePlayedTicks() const { return wrapper.timePlayedTicks; }
    void SetTimePlayedTicks(int64_t value) { Change(wrapper.timePlayedTicks, value); }
    int CardsCollected() const { return wrapper.cardsCollected; }
    void SetCardsCollected(int value) { Change(wrapper.cardsCollected, value); }
    int64_t DailyCollectTicks() const { return wrapper.lastDailyRewardTicks; }
    void SetDailyCollectTicks(int64_t value) { Change(wrapper.lastDailyRewardTicks, value); }
    int CurrentDailyReward() const { return wrapper.currentDailyReward; }
    void SetCurrentDailyReward(int value) { Change(wrapper.currentDailyReward, value); }

    // Durations, in ticks.
    int64_t TimeSinceInstall() const;
    int64_t TimeSinceLastPrestige() const;  // 0 before the first
    int64_t TimePlayed() const { return wrapper.timePlayedTicks; }

    // Takes the counters anew from the dictionary, as after a download.
    void UpdateWrapperData();

private:
    void BindWrapper();
    void PublishWrapper();

    // Every change goes straight into the dictionary, which others save and share.
    template <class T>
    void Change(T& member, T value) {
        member = value;
        PublishWrapper();
    }

    template <class T>
    void Raise(T& member, T value) {
        if (value > member) Change(member, value);
    }

    PrimitiveWrapper wrapper;
};
