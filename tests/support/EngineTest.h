#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/AppSettings.h"
#include "platform/assets/Assets.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Guarded.h"
#include "platform/objects/Scene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

inline std::filesystem::path Fixture(const std::filesystem::path& name) {
    return Assets::ProgramFolder() / "fixtures" / name;
}

// A running engine with an empty scene, on a temporary folder and a virtual clock.
class EngineTest : public testing::Test {
protected:
    static constexpr double START_UTC = 1'800'000'000;

    EngineTest() { Restart(); }

    // As a new process on the same folder, with whatever `options` now holds.
    void Restart() {
        engine.reset();
        engine.emplace(options);
        AppSettings::Override("ntp_host", "127.0.0.1");  // tests never ask the public time server
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(1.0 / 60);
    }
    void RunSeconds(double seconds) { RunFrames(int(std::lround(seconds * 60))); }

    // A component on a new object of its own, woken at once.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return Scene::Create(TypeName(typeid(T))).Add<T>(std::forward<Args>(args)...);
    }

    TempFolder folder;
    LogCapture log;
    EngineOptions options{.dataDir = folder.Path(), .virtualUtc = START_UTC};
    std::optional<Engine> engine;
};
