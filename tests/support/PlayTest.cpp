#include "support/PlayTest.h"

#include "platform/ui/UiSurvey.h"

void PlayTest::Start(const Action& prepare) {
    Kill();
    game.emplace(options, prepare);
}

void PlayTest::Restart(double secondsLater) {
    game->Quit();
    Kill();
    options.virtualUtc += secondsLater;
    Start();
}

void PlayTest::Kill() {
    if (!game) return;
    if (!exceptionsExpected && CaughtCount() > 0) {
        const std::string text = log.Text();
        ADD_FAILURE() << text.substr(text.find("Exception in "), 600);
    }
    options.virtualUtc = double(Time::UtcMicroseconds()) / 1e6;
    game.reset();
}

void PlayTest::UseSaves(std::string_view name) const {
    for (const auto& file : std::filesystem::directory_iterator(Fixture(name))) {
        if (file.path().extension() == ".dat") std::filesystem::copy(file.path(), folder.Path());
    }
}

void PlayTest::TapUi(std::string_view controlName) {
    if (!Reachable(controlName)) game->Reveal(controlName);
    EXPECT_TRUE(Reachable(controlName)) << controlName;
    game->Tap(Driver::Ui(controlName));
}

bool PlayTest::RunUntil(const Delegate<bool()>& condition, double seconds) {
    for (double frames = seconds * Driver::FRAMES_PER_SECOND; frames > 0 && !condition(); --frames) game->RunFrames(1);
    return condition();
}

bool PlayTest::Reachable(std::string_view controlName) {
    const Control* const wanted = UiSurvey::Find(controlName);
    return std::ranges::any_of(UiSurvey::Controls(), [&](const auto& c) { return c.control == wanted && c.reachable; });
}

bool PlayTest::ShowsText(std::string_view part) {
    return std::ranges::any_of(UiSurvey::Texts(),
                               [&](const auto& t) { return t.text.find(part) != std::string::npos; });
}
