#pragma once

#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredInt.h"

// How often each card level was bought in the card shop during this run, and the prices in gold that follow from it.
class GameData : public IDataPersistent {
public:
    struct CardPurchase {
        static const RecordTable& Table();

        SecuredDouble OriginPrice() const { return CardPurchasePrice(cardLevel, 0); }
        SecuredDouble Price() const { return CardPurchasePrice(cardLevel, purchaseTimes); }
        SecuredInt GetPurchaseTimes() const { return purchaseTimes; }
        void IncreatePurchaseTimes() { ++purchaseTimes; }

        int cardLevel = 0;
        SecuredInt purchaseTimes;
    };

    struct Data : AbstractPersistentData {
        static const RecordTable& Table();

        StoredList<CardPurchase> purchaseInfo;  // in the order in which the levels were first looked up
    };

    // Loaded on first use, and again after a prestige, which also empties the store.
    static GameData& Instance();
    static void Prestige();

    GameData();

    // 3.5 times as much for each level, and 1.2 times as much for each purchase.
    static double CardPurchasePrice(int cardLevel, int purchaseTimes);

    SecuredDouble CardPrice(int cardLevel) { return GetOrCreateCardPurchase(cardLevel).Price(); }
    SecuredDouble CardPriceOrigin(int cardLevel) { return GetOrCreateCardPurchase(cardLevel).OriginPrice(); }
    SecuredInt GetCardPurchaseTimes(int cardLevel) { return GetOrCreateCardPurchase(cardLevel).GetPurchaseTimes(); }
    void UpdateCardPurchaseTimes(int cardLevel) { GetOrCreateCardPurchase(cardLevel).IncreatePurchaseTimes(); }

    // Good until another level is looked up.
    CardPurchase& GetOrCreateCardPurchase(int cardLevel);

    std::string Key() const override { return KEY; }
    StoredValue GetPersistentData() const override { return StoredValue::From(data); }
    void BindPersistentData(const StoredValue&) override {}  // the constructor reads the record

private:
    static constexpr const char* KEY = "__game_data__";

    Data data;
};
