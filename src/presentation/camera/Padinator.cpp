/*
 * Moves or shrinks an interface element by the summed pads whose conditions all hold. Enabling the
 * element and a change of resolution both lead to Apply, which counts from a placement recorded on
 * first use, so repeated calls do not add up.
 */
#include "presentation/camera/Padinator.h"

#include <algorithm>

#include "foundation/binding/IDataProvider.h"
#include "foundation/binding/InterfaceHelper.h"
#include "foundation/util/Logger.h"
#include "services/ads/Mediation.h"
#include "services/device/Device.h"

namespace {

using Info = Padinator::ConditionPropertyInfo;

constexpr Info CONDITIONS[] = {
    {"Android", &Device::IsAndroid},
    {"iOS", &Device::IsIPhone},
    {"iPhoneX", &Device::iPhoneX},
    {"Tablet", &Device::IsTablet},
    {"BannerAds", &Mediation::ShouldShowAds, "Has", "Not Has"},
};

const Info* Find(std::string_view name) {
    const auto found = std::ranges::find(CONDITIONS, name, &Info::name);
    return found == std::end(CONDITIONS) ? nullptr : found;
}

void Append(std::string& text, std::string_view separator, std::string_view part) {
    text.append(text.empty() ? "" : separator).append(part);
}

}  // namespace

std::span<const Info> Padinator::Conditions::Infos() {
    return CONDITIONS;
}

std::vector<std::string_view> Padinator::Conditions::Names() {
    std::vector<std::string_view> names;
    for (const Info& info : CONDITIONS) names.push_back(info.name);
    return names;
}

bool Padinator::ConditionInfo::Holds() const {
    const Info* const info = Find(propertyName);
    // An unknown name holds even when negated. A known one is flipped by negate: "Tablet" negated
    // holds where IsTablet is false.
    return !info || info->holds() != negate;
}

std::string Padinator::ConditionInfo::Description() const {
    const Info* const known = Find(propertyName);
    const Info info = known ? *known : Info{};
    return Format("{0} {1}", negate ? info.negative : info.positive, propertyName);
}

bool Padinator::Pad::Accepted() const {
    // A pad without conditions is accepted on every device, since all_of is true for an empty
    // list.
    return std::ranges::all_of(conditions, &ConditionInfo::Holds);
}

std::string Padinator::Pad::Description() const {
    std::string text;
    for (const ConditionInfo& condition : conditions) Append(text, " && ", condition.Description());
    return text;
}

void Padinator::Apply() {
    const float2 span = Owner().AnchorMax() - Owner().AnchorMin();
    // Compares squared lengths, so anchors less than 0.01 apart count as one point.
    const bool pinned = glm::dot(span, span) < 0.0001f;
    // The cast drops the fraction: a vertical span of 0.5 becomes 0 and does not count as full
    // height.
    const bool fullHeight = int(span.y) != 0;

    float2 up{};
    float2 down{};
    for (const Pad& pad : pads) {
        if (!pad.Accepted()) continue;
        up.y += pad.bottom;
        down.y += pad.top;
        if (pinned) {
            LogShift(pad, std::abs(pad.bottom) + std::abs(pad.top));
        } else {
            LogShift(pad, pad.bottom);
            LogShift(pad, pad.top);
        }
    }

    // A full-height element gives way at each end separately. Any other keeps its size and moves
    // by the difference: a bottom pad of 85 and a top pad of 20 lift it by 65.
    if (fullHeight) {
        Owner().SetOffsets(OriginalOffsetMin() + up, OriginalOffsetMax() - down);
    } else if (pinned) {
        Owner().SetAnchoredPosition(OriginalPosition() + up - down);
    } else {
        Owner().SetOffsets(OriginalOffsetMin() + up - down, OriginalOffsetMax() + up - down);
    }
}

void Padinator::Restore() {
    Owner().SetOffsets(OriginalOffsetMin(), OriginalOffsetMax());
}

void Padinator::Haha() {
    std::string names;
    for (const auto* const provider : InterfaceHelper::FindObjects<IDataProvider>()) {
        Append(names, "\n", dynamic_cast<const Component&>(*provider).Owner().name);
    }
    Logger::ErrorFormat("Ha ha {0}", names);
}

const Padinator::Placement& Padinator::Original() {
    // The first call takes the snapshot, so it must come before anything here moves the element.
    // Apply and Restore both read it before they set a position.
    if (!original) original = {Owner().AnchoredPosition(), Owner().OffsetMin(), Owner().OffsetMax()};
    return *original;
}

void Padinator::LogShift(const Pad& pad, float shift) const {
    if (int(shift) == 0) return;
    Logger::DebugFormat("<color=blue>[{0}] Apply '{1}'</color>", Owner().name, pad.Description());
}
