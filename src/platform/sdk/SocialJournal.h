#pragma once

#include <vector>

#include "platform/objects/Ref.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/SocialSdk.h"

// The desktop's SocialSdk: it is initialised by the next frame and writes its events to a journal.
class SocialJournal : public SocialSdk, public Tracked {
public:
    static constexpr const char* FILE_NAME = "analytics-social.jsonl";

    void Initialize(std::function<void()> onComplete) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const std::optional<Parameters>& parameters) override;

private:
    void FinishInitializing();

    Journal journal{FILE_NAME};
    std::vector<std::function<void()>> completions;
    bool initialized = false;
};
