#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage/IPersistentDataStorage.h"
#include "platform/objects/Routine.h"

// A deal of the gem shop and its clock: a few offers that open once the player has reached a card level, and are
// renewed after a fixed span of server time. Without that time the saved offers stand and never renew, so setting the
// device's clock gains nothing. The piece and chest managers are its two kinds.
template <class Offer>
class DealManager : public IDataPersistent, public Tracked {
public:
    using DealItem = Offer;

    struct DealItemInfo {
        static const RecordTable& Table();

        std::string id;
        int purchaseTimes = 0;
    };

    struct DealInfo {
        static const RecordTable& Table();

        std::vector<DealItemInfo> items;
    };

    struct PersistentData : AbstractPersistentData {
        static const RecordTable& Table();

        double lastRefreshSeconds = 0;
        std::optional<DealInfo> dealInfo;
    };

    // The offers are shared, since a purchase popup may hold one while the deal is renewed behind it.
    class Deal {
    public:
        const std::vector<std::shared_ptr<Offer>>& Items() const { return items; }
        DealInfo Info() const;

    private:
        friend class DealManager;

        std::vector<std::shared_ptr<Offer>> items;
    };

    ~DealManager() override { routine.Stop(); }

    // Null while there is none. Good until the next renewal.
    const Deal* CurrentDeal() const { return deal ? &*deal : nullptr; }

    // Renews an overdue deal, and tells whether it did.
    bool CheckRefreshShop();

    std::string Key() const override { return terms.key; }
    StoredValue GetPersistentData() const override;
    void BindPersistentData(const StoredValue&) override {}  // InitCardDeal reads the record

protected:
    struct Terms {
        std::string key;
        double duration;    // seconds
        int levelRequired;  // the deal opens above this card level
        std::string_view refreshedEvent;
    };

    DealManager(Terms terms, IPersistentDataStorage& storage) : storage(storage), terms(std::move(terms)) {}

    // Loads the saved deal and starts the clock. The last step of a manager's constructor.
    void InitCardDeal();

    bool IsOpen() const;
    double TimeToNextDeal();  // seconds; negative when overdue
    void RefreshShop();

    // At the end of every attempt to get the server's time, failed ones included.
    virtual void OnServerTimeAvailable();

    IPersistentDataStorage& storage;

private:
    // Fresh offers to follow `current`, which is empty when there was no deal.
    virtual DealInfo NewDealInfo(const DealInfo& current) = 0;

    // Null when the id is unknown.
    virtual std::shared_ptr<Offer> MakeOffer(const DealItemInfo& info) const = 0;

    std::optional<PersistentData> LoadRecord();
    void InitDeal(const std::optional<DealInfo>& saved);
    void Init(const PersistentData& record);
    Deal MakeDeal(const DealInfo& info) const;
    void UpdateRefreshCheck();

    Terms terms;
    std::optional<Deal> deal;
    double lastRefreshSeconds = 0;  // server seconds; 0 when never
    RoutineHandle routine;
    std::optional<PersistentData> currentPersistentData;  // the saved record, parked until the clock has been asked
};
