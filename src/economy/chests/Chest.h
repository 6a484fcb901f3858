#pragma once

#include <string>

#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "platform/objects/Ref.h"
#include "presentation/localization/KeySelector.h"

struct Sprite;

// One kind of treasure chest: gold, relics and evolution pieces for gems, a few times in each deal.
class Chest : public IDataPersistent, public Tracked {
public:
    struct Data : AbstractPersistentData {
        static const RecordTable& Table();

        SecuredInt purchasedTimes;
    };

    explicit Chest(const DataValue& data);

    const std::string id;
    const KeySelector nameKey;
    const Sprite* const icon;
    const Sprite* const backgroundPopup;  // behind the chest in the purchase popup
    const std::string figure;             // the chest that opens

    int Price() const { return price; }  // gems

    // Both follow the player's progress.
    SecuredDouble Gold() const;
    SecuredLong Bean() const;  // relics

    int Pieces() const { return piecesNumber; }

    // How many card levels share the pieces: a fresh draw at every call.
    int PieceTypesNumber() const;

    int PurchasedTimes() const { return purchasedTimes; }
    void SetPurchasedTimes(int times) { purchasedTimes = times; }
    bool PurchasedMax() const;
    bool PurchaseAvailable() const { return !PurchasedMax(); }

    void Wakeup() { purchasedTimes = 0; }

    std::string Key() const override { return id; }
    StoredValue GetPersistentData() const override;
    void BindPersistentData(const StoredValue& record) override;

private:
    int price;
    int goldFactor;
    int beanFactor;
    int minBean;
    int minPieceTypes;
    int maxPieceTypes;  // excluded
    int piecesNumber;
    int purchasedTimes = 0;
};
