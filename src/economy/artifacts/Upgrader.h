#pragma once

#include <climits>
#include <string>

#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredInt.h"
#include "platform/objects/Event.h"

// A level that is bought step by step, from 0 to maxLevel. It only names the prices: the buyer pays them.
class Upgrader : public IDataPersistent {
public:
    struct PersistentData : AbstractPersistentData {
        static const RecordTable& Table();

        int currentLevel = 0;
    };

    static constexpr int DEFAULT_MAX_LEVEL = 3000;

    const std::string id;
    const int maxLevel;

    // After Upgrade and Reset, but not when the level is set or loaded.
    Event<Upgrader&> OnUpgraded;

    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }
    int NextLevel() const { return MaxUpgraded() ? -1 : CurrentLevel() + 1; }
    bool MaxUpgraded() const { return CurrentLevel() >= maxLevel; }
    virtual int MaxAllowedLevel() const { return INT_MAX; }

    // The price of one level, of the next level (0 at the top), and of the next `total` levels that exist.
    virtual SecuredDouble GetCost(int level) const = 0;
    SecuredDouble GetCost() const { return GetTotalCost(1); }
    SecuredDouble GetTotalCost(int total) const;

    int GetMaxLevelsCanUpgrade(SecuredDouble money) const;
    bool CanUpgrade(SecuredDouble money, int totalLevels) const;

    // Both give the price of the levels gained.
    SecuredDouble Upgrade() { return MaxUpgraded() ? SecuredDouble(0) : Upgrade(1); }
    SecuredDouble Upgrade(int total);

    void Reset();
    void Wakeup() { SetCurrentLevel(0); }

    std::string Key() const override { return id; }
    StoredValue GetPersistentData() const override { return StoredValue::From(PersistentData{{}, CurrentLevel()}); }
    void BindPersistentData(const StoredValue& record) override;

protected:
    Upgrader(std::string id, int maxLevel) : id(std::move(id)), maxLevel(maxLevel) {}

private:
    int LevelAfter(int levels) const;

    SecuredInt currentLevel;
};
