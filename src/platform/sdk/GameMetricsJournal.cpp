/*
 * Builds one JSON entry for each call and passes it to the journal, where "type" tells the kinds
 * apart.
 */
#include "platform/sdk/GameMetricsJournal.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/objects/EngineState.h"

GameMetricsSdk& GameMetricsSdk::Current() {
    return EngineState<GameMetricsJournal>();
}

void GameMetricsJournal::Initialize() {
    // An emptied list of builds makes at() throw.
    journal.Write({{"type", "start"}, {"build", builds.at(0)}});
}

void GameMetricsJournal::DesignEvent(std::string_view id, std::optional<float> value) {
    nlohmann::ordered_json entry{{"type", "design"}, {"id", id}};
    // This tests for presence, so a value of 0 is still written.
    if (value) entry["value"] = *value;
    journal.Write(std::move(entry));
}

void GameMetricsJournal::ProgressionEvent(Progression status, const Parts& parts, std::optional<int> score) {
    constexpr std::array STATUS_NAMES{"undefined", "start", "complete", "fail"};
    // The names are indexed by the enumeration's value and must keep its order: Complete is 2 and
    // gives "complete".
    nlohmann::ordered_json entry{{"type", "progression"}, {"status", STATUS_NAMES.at(size_t(status))}};
    // A part without a value becomes null, so the others keep their positions: "a", nothing, "b"
    // gives ["a", null, "b"].
    for (const auto& part : parts) entry["parts"].push_back(part ? nlohmann::ordered_json(*part) : nullptr);
    if (score) entry["score"] = *score;
    journal.Write(std::move(entry));
}

void GameMetricsJournal::ResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                                       std::string_view itemId) {
    journal.Write({{"type", "resource"},
                   {"flow", flow == Flow::Source ? "source" : "sink"},
                   {"currency", currency},
                   {"amount", amount},
                   {"itemType", itemType},
                   {"itemId", itemId}});
}
