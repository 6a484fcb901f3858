#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Component.h"
#include "presentation/camera/IResolutionChangedHandler.h"

// Keeps an element of the interface out of the way of a notch or a banner. Each pad names the kind of device it is
// for. The pads always count from where the element first stood, so applying them again changes nothing.
class Padinator : public Component, public IResolutionChangedHandler {
public:
    // A fact about the device, with the words for when it holds and when it does not.
    struct ConditionPropertyInfo {
        std::string_view name;
        bool (*holds)();
        std::string_view positive = "Is";
        std::string_view negative = "Not";
    };

    struct Conditions {
        static std::span<const ConditionPropertyInfo> Infos();
        static std::vector<std::string_view> Names();
    };

    struct ConditionInfo {
        std::string propertyName;
        bool negate = false;

        bool Holds() const;  // a name that is no condition stands in nobody's way
        std::string Description() const;
    };

    struct Pad {
        float top = 0;
        float bottom = 0;
        std::vector<ConditionInfo> conditions;

        bool Accepted() const;
        std::string Description() const;
    };

    std::vector<Pad> pads{{.bottom = 85, .conditions = {{"iPhoneX"}}}};

    void Apply();
    void Restore();
    void ApplyNewResolution() override { Apply(); }

    float2 OriginalPosition() { return Original().position; }
    float2 OriginalOffsetMin() { return Original().offsetMin; }
    float2 OriginalOffsetMax() { return Original().offsetMax; }

    // Logs the objects that provide data to bindings.
    static void Haha();

private:
    struct Placement {
        float2 position;
        float2 offsetMin;
        float2 offsetMax;
    };

    void OnEnable() override { Apply(); }

    const Placement& Original();
    void LogShift(const Pad& pad, float shift) const;

    std::optional<Placement> original;
};
