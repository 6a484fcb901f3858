/*
 * Keeps the balances, counters and switches in one record in memory and puts that record into the
 * store's dictionary after each change. The constructor binds it once the base has read the file,
 * and UpdateWrapperData binds it again from the current dictionary. Adding or spending gems or
 * relics first passes a check, then goes through the balance's setter, which publishes the record
 * and dispatches an event. New values reach the file only with a Save.
 */
#include "foundation/storage/PreslessData.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"

namespace {

bool Accept(bool goodAmount) {
    if (!goodAmount) Logger::Error("No no no");
    return goodAmount;
}

// Leaves room for the time that every save adds.
constexpr int64_t MOST_TICKS_PLAYED = INT64_MAX / 2;

// Starts a total that cannot be right again from 0, and tells whether it had to.
template <class Total>
bool ResetIfAbsurd(Total& total) {
    // NaN fails the first test and infinity the second, so both become 0, as does a negative
    // total. For integer totals only the sign matters.
    if (total >= 0 && std::isfinite(double(total))) return false;
    total = 0;
    return true;
}

}  // namespace

const RecordTable& PreslessData::PrimitiveWrapper::Table() {
    using Record = PrimitiveWrapper;
    // The strings are the stored names, so they must keep matching existing saves even if a member
    // is renamed.
    static const auto table = RecordTable::Class<Record>(
        "PreslessData+PrimitiveWrapper", {
                                             {"version", &Record::version},
                                             {"topLevel", &Record::topLevel},
                                             {"totalTaps", &Record::totalTaps},
                                             {"totalEarnGold", &Record::totalEarnGold},
                                             {"totalEarnedGems", &Record::totalEarnedGems},
                                             {"totalWonTracks", &Record::totalWonTracks},
                                             {"totalBossTrackWon", &Record::totalBossTrackWon},
                                             {"totalGoldTrack", &Record::totalGoldTrack},
                                             {"totalMonkeyGifts", &Record::totalMonkeyGifts},
                                             {"prestigeCount", &Record::prestigeCount},
                                             {"totalRelics", &Record::totalRelics},
                                             {"currentGeneratorLevels", &Record::currentGeneratorLevels},
                                             {"topGeneratorLevels", &Record::topGeneratorLevels},
                                             {"daysSinceInstall", &Record::daysSinceInstall},
                                             {"lastPrestigeTimeTicks", &Record::lastPrestigeTimeTicks},
                                             {"installTimeTicks", &Record::installTimeTicks},
                                             {"timePlayedTicks", &Record::timePlayedTicks},
                                             {"cardsCollected", &Record::cardsCollected},
                                             {"lastDailyRewardTicks", &Record::lastDailyRewardTicks},
                                             {"currentDailyReward", &Record::currentDailyReward},
                                             {"quality", &Record::quality},
                                             {"disableNotifications", &Record::disableNotifications},
                                             {"lastCloudSaveTicks", &Record::lastCloudSaveTicks},
                                             {"topCard", &Record::topCard},
                                             {"videoBonusMilks", &Record::videoBonusMilks},
                                             {"relics", &Record::relics},
                                             {"gems", &Record::gems},
                                             {"maxLevelUnlocked", &Record::maxLevelUnlocked},
                                         });
    return table;
}

PreslessData::PreslessData() : IPersistentDataStorage(InstancePath()) {
    BindWrapper();
}

void PreslessData::SetGems(SecuredLong gems) {
    // Comes before the event, so that a listener reading the balance or the dictionary finds the
    // new value.
    Change(wrapper.gems, gems);
    EventDispatcher::Instance().Dispatch(EventName::GEM_CHANGED);
}

bool PreslessData::AddGems(int64_t amount) {
    if (!Accept(amount >= 0)) return false;
    // The sum is masked with the static key, so a key set by RollKey lasts only until the next
    // addition or subtraction.
    SetGems(Gems() + amount);
    return true;
}

bool PreslessData::SpendGems(int64_t amount) {
    // With 10 gems, 10 can be spent and 11 cannot. The sign is tested too, since subtracting -5
    // would add 5.
    if (!Accept(amount >= 0 && Gems() >= amount)) return false;
    SetGems(Gems() - amount);
    return true;
}

void PreslessData::CollectGems(int64_t amount) {
    // With 10 held and 40 earned, collecting 5 gives 15 and 45; AddGems alone would leave the 40.
    if (!AddGems(amount)) return;
    SetTotalEarnedGems(TotalEarnedGems() + amount);
}

void PreslessData::SetRelics(SecuredLong relics) {
    Change(wrapper.relics, relics);
    EventDispatcher::Instance().Dispatch(EventName::REPUTATION_CHANGED);
}

void PreslessData::AddRelics(SecuredLong amount) {
    if (Accept(amount > 0)) SetRelics(Relics() + amount);
}

bool PreslessData::SpendRelics(SecuredLong amount) {
    if (!Accept(amount > 0 && Relics() >= amount)) return false;
    SetRelics(Relics() - amount);
    return true;
}

void PreslessData::RollKey() {
    // New keys change the masked bits but not the values, so no event is sent; the dictionary
    // still needs the re-masked record.
    wrapper.gems.ApplyNewKey(SecuredDouble::RandomKey());
    wrapper.relics.ApplyNewKey(SecuredDouble::RandomKey());
    PublishWrapper();
}

int64_t PreslessData::TimeSinceInstall() const {
    return TimeUtils::CurrentTicks() - wrapper.installTimeTicks;
}

int64_t PreslessData::TimeSinceLastPrestige() const {
    return wrapper.lastPrestigeTimeTicks == 0 ? 0 : TimeUtils::CurrentTicks() - wrapper.lastPrestigeTimeTicks;
}

void PreslessData::UpdateWrapperData() {
    BindWrapper();
    // Must follow the bind, which replaces the whole record and would undo it.
    SetLastCloudSaveTicks(0);
    Logger::Error("TODO");
}

void PreslessData::BindWrapper() {
    // A missing or unusable record gives the defaults, which PublishWrapper then stores.
    wrapper = TryLoad<PrimitiveWrapper>(PrimitiveWrapper::Key).value_or(PrimitiveWrapper());

    // One bad total must not cost the other balances, so the record is mended and put back.
    const auto mend = [](auto&... totals) { return (ResetIfAbsurd(totals) + ...) > 0; };
    // The fold uses + because || would stop at the first bad total and leave the rest unmended.
    if (mend(wrapper.gems, wrapper.relics, wrapper.totalEarnGold, wrapper.prestigeCount, wrapper.timePlayedTicks)) {
        // Removes the entry, so it has to come before PublishWrapper puts the mended record back.
        Discard(PrimitiveWrapper::Key, "it holds an impossible total");
    }
    // A huge positive count passes the check above; it is cut to the cap, not reset to 0.
    wrapper.timePlayedTicks = std::min(wrapper.timePlayedTicks, MOST_TICKS_PLAYED);
    PublishWrapper();
}

void PreslessData::PublishWrapper() {
    Set(PrimitiveWrapper::Key, StoredValue::From(wrapper));
}
