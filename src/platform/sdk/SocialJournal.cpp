/*
 * Writes app events to the journal at once but puts off the end of initialisation: Initialize
 * collects completions, and FinishInitializing runs them when the next frame begins.
 */
#include "platform/sdk/SocialJournal.h"

#include <nlohmann/json.hpp>

#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"

SocialSdk& SocialSdk::Current() {
    return EngineState<SocialJournal>();
}

void SocialJournal::Initialize(std::function<void()> onComplete) {
    // Only the first call in a batch subscribes; later ones just join the list.
    if (completions.empty()) Engine::Current().FrameBegan += {this, &SocialJournal::FinishInitializing};
    completions.push_back(std::move(onComplete));
}

void SocialJournal::ActivateApp() {
    journal.Write({{"type", "activate"}});
}

void SocialJournal::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                const std::optional<Parameters>& parameters) {
    nlohmann::ordered_json entry{{"type", "event"}, {"name", name}};
    if (valueToSum) entry["valueToSum"] = *valueToSum;
    if (parameters) {
        // An empty list is written as {}, whereas absent parameters leave no member.
        auto& written = entry["parameters"] = nlohmann::ordered_json::object();
        for (const auto& parameter : *parameters) {
            std::visit([&](const auto& value) { written[parameter.first] = value; }, parameter.second);
        }
    }
    journal.Write(std::move(entry));
}

void SocialJournal::FinishInitializing() {
    Engine::Current().FrameBegan -= {this, &SocialJournal::FinishInitializing};
    initialized = true;
    // The list is emptied first, so a completion that calls Initialize starts a new batch for a
    // later frame instead of changing the list being walked.
    for (const auto& completion : std::exchange(completions, {})) {
        if (completion) completion();
    }
}
