#include "game/battle/EnvironmentResource.h"

#include "platform/assets/Assets.h"

const EnvironmentResource& EnvironmentResource::Instance() {
    return Assets::Load<EnvironmentResource>(PATH);
}

EnvironmentResource::EnvironmentResource(const DataValue& data) {
    for (const DataValue& item : data["environments"].Items()) environments.push_back({item["background"].Text()});

    for (const DataValue& item : data["splashScreens"].Items()) splashScreens.push_back(item.Text());
    data["splashScreens"].Require(splashScreens.size() == environments.size(), "must hold one for each environment");

    for (const DataValue& item : data["enviFrequencyChanged"].Items()) {
        const int frequency = item["frequency"].Int();
        item["frequency"].Require(frequency >= 1, "must be at least 1");
        enviFrequencyChanged.push_back({item["level"].Int(), frequency});
    }
    data["enviFrequencyChanged"].Require(!enviFrequencyChanged.empty() && enviFrequencyChanged[0].level == 0,
                                         "must start at level 0");

    for (const DataValue& item : data["environmentAllocation"].Items()) {
        const int length = item["environmentLength"].Int();
        item["environmentLength"].Require(length >= 1 && length <= int(environments.size()),
                                          "must be from 1 to the number of environments");
        environmentAllocation.push_back({item["level"].Int(), length});
    }
    data["environmentAllocation"].Require(!environmentAllocation.empty(), "must not be empty");
}
