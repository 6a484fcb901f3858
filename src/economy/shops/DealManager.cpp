/*
 * Keeps one deal on offer and renews it by server time. InitCardDeal loads the saved record, puts
 * its offers up at once if the player's level allows, and then either settles the renewal or parks
 * the record until the clock has been asked. From then on UpdateRefreshCheck looks for an overdue
 * deal on every update. Offers come from the virtual NewDealInfo and MakeOffer, and every deal is
 * built by MakeDeal, which rejects bad records by throwing.
 */
#include "economy/shops/DealManager.h"

#include <algorithm>
#include <cmath>

#include "economy/chests/ChestOffer.h"
#include "economy/pieces/PieceOffer.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/util/Executor.h"
#include "foundation/util/TimeController.h"
#include "game/startup/Constants.h"

namespace {

Kestrom::TimeController& ServerClock() {
    return Kestrom::TimeController::Instance();
}

template <class Offer>
std::string NestedName(const char* record) {
    return std::string(Offer::STORED_OWNER) + "+" + record;
}

}  // namespace

template <class Offer>
const RecordTable& DealManager<Offer>::DealItemInfo::Table() {
    static const auto table =
        RecordTable::Class<DealItemInfo>(NestedName<Offer>("DealItemInfo").c_str(),
                                         {{"id", &DealItemInfo::id}, {"purchaseTimes", &DealItemInfo::purchaseTimes}});
    return table;
}

template <class Offer>
const RecordTable& DealManager<Offer>::DealInfo::Table() {
    static const auto table =
        RecordTable::Class<DealInfo>(NestedName<Offer>("DealInfo").c_str(), {{"items", &DealInfo::items}});
    return table;
}

template <class Offer>
const RecordTable& DealManager<Offer>::PersistentData::Table() {
    static const auto table = RecordTable::Class<PersistentData>(
        NestedName<Offer>("PersistentData").c_str(),
        {{"lastRefreshSeconds", &PersistentData::lastRefreshSeconds}, {"dealInfo", &PersistentData::dealInfo}});
    return table;
}

// Reads the purchase counts from the live offers, so a save includes whatever was bought since the
// deal was made.
template <class Offer>
auto DealManager<Offer>::Deal::Info() const -> DealInfo {
    DealInfo info;
    for (const auto& offer : items) info.items.push_back({offer->Id(), offer->PurchaseTimes()});
    return info;
}

template <class Offer>
bool DealManager<Offer>::CheckRefreshShop() {
    // Exactly 0 is not yet overdue. Without server time TimeToNextDeal gives the full duration, so
    // this returns false then too.
    if (TimeToNextDeal() >= 0) return false;
    RefreshShop();
    return true;
}

template <class Offer>
StoredValue DealManager<Offer>::GetPersistentData() const {
    PersistentData record;
    record.lastRefreshSeconds = lastRefreshSeconds;
    if (deal) record.dealInfo = deal->Info();
    return StoredValue::From(record);
}

template <class Offer>
void DealManager<Offer>::InitCardDeal() {
    const std::optional<PersistentData> record = LoadRecord();

    // Taken at once, so that a save made before the clock answers writes the same stamp back.
    if (record) lastRefreshSeconds = record->lastRefreshSeconds;

    // Runs before the clock is considered, so that an open shop has offers even offline.
    if (IsOpen()) InitDeal(record ? record->dealInfo : std::nullopt);
    if (!ServerClock().Synced() || !IsOpen()) {
        // May park an empty record. OnServerTimeAvailable then does nothing, and
        // UpdateRefreshCheck renews the deal once there is a time, since a stamp of 0 is long
        // overdue.
        currentPersistentData = record;
    } else if (record) {
        Init(*record);
    } else {
        RefreshShop();
    }

    routine = Executor::RunUpdate({this, &DealManager::UpdateRefreshCheck});
    ServerClock().Changed += {this, [this](Kestrom::TimeController&) { OnServerTimeAvailable(); }};
}

template <class Offer>
bool DealManager<Offer>::IsOpen() const {
    return PreslessData::Instance().MaxLevelUnlocked() > terms.levelRequired;
}

template <class Offer>
double DealManager<Offer>::TimeToNextDeal() {
    if (!ServerClock().Synced()) return terms.duration;
    const double now = ServerClock().CurrentServerSeconds();
    // A stamp from the future is pulled back to now, so the wait cannot exceed one duration. With
    // a duration of 100 and a stamp of 1000, the result is 50 at 1050 and -1 at 1101; at 900 the
    // stamp becomes 900 and the result is 100.
    lastRefreshSeconds = std::min(lastRefreshSeconds, now);
    return lastRefreshSeconds - now + terms.duration;
}

template <class Offer>
void DealManager<Offer>::RefreshShop() {
    if (TimeToNextDeal() > 0) Log::Error("Error Error Error");
    if (!ServerClock().Synced()) Log::Error("No valid server time");
    // The outgoing deal is passed in before it is replaced, so that the new offers can take it
    // into account.
    deal = MakeDeal(NewDealInfo(deal ? deal->Info() : DealInfo()));
    lastRefreshSeconds = ServerClock().CurrentServerSeconds();
    // Stored once both the deal and its stamp are new, and announced last, so that listeners who
    // read CurrentDeal find the new offers.
    storage.Store(*this);
    EventDispatcher::Instance().Dispatch(terms.refreshedEvent);
}

template <class Offer>
void DealManager<Offer>::OnServerTimeAvailable() {
    // The exchange empties the parked record, so later answers of the clock do not start the deal
    // again.
    if (const auto record = std::exchange(currentPersistentData, std::nullopt)) Init(*record);
}

template <class Offer>
auto DealManager<Offer>::LoadRecord() -> std::optional<PersistentData> {
    std::optional<PersistentData> loaded;
    storage.TryLoad(Key(), [&](const StoredValue& stored) {
        const auto record = stored.As<PersistentData>();
        if (!std::isfinite(record.lastRefreshSeconds)) throw StoredDataError("The deal's stamp is not a time");
        // The deal built here is thrown away; only the check matters. Since `loaded` is set last,
        // a record that fails it counts as none.
        if (record.dealInfo) MakeDeal(*record.dealInfo);  // throws for an impossible offer
        loaded = record;
    });
    return loaded;
}

template <class Offer>
void DealManager<Offer>::InitDeal(const std::optional<DealInfo>& saved) {
    // A saved deal with another number of items than CardDealItemsCount is dropped whole and
    // replaced by fresh offers.
    const bool usable = saved && std::ssize(saved->items) == Constants::CardDealItemsCount;
    if (!usable) Log::Error("Something wrong with your data");
    deal = MakeDeal(usable ? *saved : NewDealInfo({}));
}

// A deal that is already on offer stays, with whatever was bought from it while the clock was awaited.
template <class Offer>
void DealManager<Offer>::Init(const PersistentData& record) {
    // A renewal has already made a new deal, so the saved one is not needed after it.
    if (!IsOpen() || CheckRefreshShop()) return;
    if (!deal) InitDeal(record.dealInfo);
}

template <class Offer>
auto DealManager<Offer>::MakeDeal(const DealInfo& info) const -> Deal {
    // Built in a local, so that a throw halfway leaves the manager's current deal untouched.
    Deal made;
    for (const DealItemInfo& item : info.items) {
        CheckedCount(item.purchaseTimes);
        made.items.push_back(MakeOffer(item));
        if (!made.items.back()) throw StoredDataError("The deal offers the unknown id " + item.id);
    }
    return made;
}

template <class Offer>
void DealManager<Offer>::UpdateRefreshCheck() {
    if (IsOpen()) CheckRefreshShop();
}

// The members are defined in this file, so other files can link only against the kinds
// instantiated here. A further kind of offer needs its own line.
template class DealManager<PieceOffer>;
template class DealManager<ChestOffer>;
