#pragma once

#include <vector>

#include "platform/animation/Ease.h"
#include "platform/assets/DataValue.h"

// One key as a file has it: [seconds, value] or [seconds, value, ease].
struct KeyData {
    // Fails unless the keys are well formed and in order of time.
    static std::vector<KeyData> ReadAll(const DataValue& list);

    float time;
    DataValue value;
    Ease ease;
};

// A value that changes over time. The first key's value holds before it and the last one's after it.
template <class T>
class Keyframes {
public:
    // `read` turns a key's DataValue into a T.
    template <class Read>
    Keyframes(const DataValue& list, Read read) {
        for (const KeyData& key : KeyData::ReadAll(list)) keys.push_back({key.time, read(key.value), key.ease});
        list.Require(!keys.empty(), "needs a key");
    }

    T At(float time) const {
        const Keyframe* const from = Latest(time);
        if (!from) return keys.front().value;
        if (from == &keys.back()) return from->value;
        const Keyframe& to = from[1];
        return from->value + (to.value - from->value) * Eased(from->ease, (time - from->time) / (to.time - from->time));
    }

    // For values that do not blend: that of the latest key, or `before` ahead of the first.
    T StepAt(float time, const T& before) const {
        const Keyframe* const latest = Latest(time);
        return latest ? latest->value : before;
    }

private:
    struct Keyframe {
        float time;
        T value;
        Ease ease;
    };

    const Keyframe* Latest(float time) const {
        const Keyframe* latest = nullptr;
        for (const Keyframe& key : keys) {
            if (key.time > time) break;
            latest = &key;
        }
        return latest;
    }

    std::vector<Keyframe> keys;
};

Keyframes<float> ReadNumberKeys(const DataValue& list);
