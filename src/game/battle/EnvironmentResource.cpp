/*
 * Reads the landscape tables and checks them while loading, so that EnvironmentContainer can
 * divide by their numbers and index with them unchecked. Each entry is tested against those read
 * before it, which is why the environments are read first: both the splash screens and the
 * allocations are measured against their count.
 */
#include "game/battle/EnvironmentResource.h"

#include "platform/assets/Assets.h"

namespace {

// Both tables are searched as if sorted, so one out of order would quietly choose other landscapes.
template <class Entry>
int RisingLevel(const DataValue& item, const std::vector<Entry>& before) {
    const int level = item["level"].Int();
    // Equal levels are refused too: after an entry at 10, the next must be at least 11.
    item["level"].Require(before.empty() || level > before.back().level, "must be above the level before it");
    return level;
}

}  // namespace

const EnvironmentResource& EnvironmentResource::Instance() {
    return Assets::Load<EnvironmentResource>(PATH);
}

EnvironmentResource::EnvironmentResource(const DataValue& data) {
    for (const DataValue& item : data["environments"].Items()) environments.push_back({item["background"].Text()});

    for (const DataValue& item : data["splashScreens"].Items()) splashScreens.push_back(item.Text());
    // One index picks both the background and its splash screen.
    data["splashScreens"].Require(splashScreens.size() == environments.size(), "must hold one for each environment");

    for (const DataValue& item : data["enviFrequencyChanged"].Items()) {
        const int frequency = item["frequency"].Int();
        // GetEnviIndex divides by the frequency, so 0 must not get through.
        item["frequency"].Require(frequency >= 1, "must be at least 1");
        enviFrequencyChanged.push_back({RisingLevel(item, enviFrequencyChanged), frequency});
    }
    // GetEnviIndex starts from the first entry without looking for one, and counts levels from 0
    // there.
    data["enviFrequencyChanged"].Require(!enviFrequencyChanged.empty() && enviFrequencyChanged[0].level == 0,
                                         "must start at level 0");

    for (const DataValue& item : data["environmentAllocation"].Items()) {
        const int length = item["environmentLength"].Int();
        // The length serves as a modulus, and the remainder indexes the environments, so both
        // bounds matter.
        item["environmentLength"].Require(length >= 1 && length <= int(environments.size()),
                                          "must be from 1 to the number of environments");
        environmentAllocation.push_back({RisingLevel(item, environmentAllocation), length});
    }
    data["environmentAllocation"].Require(!environmentAllocation.empty(), "must not be empty");
}
