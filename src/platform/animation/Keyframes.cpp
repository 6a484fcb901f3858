/*
 * Checks and unpacks a list of keys before Keyframes converts the values to their own type. A key
 * without an ease is linear.
 */
#include "platform/animation/Keyframes.h"

std::vector<KeyData> KeyData::ReadAll(const DataValue& list) {
    std::vector<KeyData> keys;
    for (const DataValue& key : list.Items()) {
        const std::vector<DataValue> parts = key.Items();
        key.Require(parts.size() == 2 || parts.size() == 3, "must be [seconds, value] or [seconds, value, ease]");
        const float time = parts[0].Float();
        // Equal times are allowed and make a jump, as the later key wins from that moment.
        // Negative times fail.
        key.Require(time >= (keys.empty() ? 0 : keys.back().time), "is out of order");
        const std::optional<Ease> ease = parts.size() == 3 ? EaseNamed(parts[2].Text()) : Ease::Linear;
        key.Require(ease.has_value(), "names an unknown ease");
        keys.push_back({time, parts[1], *ease});
    }
    return keys;
}

Keyframes<float> ReadNumberKeys(const DataValue& list) {
    return {list, [](const DataValue& value) { return value.Float(); }};
}
