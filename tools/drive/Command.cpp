/*
 * Parses one line into a verb and its arguments, carries it out on the driver and answers in JSON.
 * The readers share one stream, so the order of their calls is the order of the words on the line.
 * ReadAction only builds the action; Execute runs it once ExpectEnd has found nothing left over,
 * so a malformed line presses nothing.
 */
#include "drive/Command.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "platform/device/Screen.h"
#include "platform/objects/FatalError.h"

using Json = nlohmann::ordered_json;

namespace {

// Below the largest int, 2147483647, so a frame count fits one. At 60 frames a second it allows
// waits of about 33.3 million seconds.
constexpr double MOST_FRAMES = 2e9;
constexpr double MOST_SECONDS = MOST_FRAMES / Driver::FRAMES_PER_SECOND;
constexpr double FARTHEST = 1e6;

}  // namespace

std::string Command::Run(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        answer.update(Command(driver, line).Execute());
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Replacing invalid UTF-8 matters here: by default dump throws on it, and this is outside the
    // try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Command::Execute() {
    const std::string verb = Word("a command");
    if (verb == "state" || verb == "ui" || verb == "stats") {
        ExpectEnd();
        return verb == "state" ? GameReport::State() : verb == "ui" ? GameReport::Ui() : GameReport::Stats();
    }
    const Action action = ReadAction(verb);
    ExpectEnd();
    action();
    // Tells that the game ended without being asked to by quit.
    return driver.Exited() && verb != "quit" ? Json{{"exited", true}} : Json::object();
}

// Arguments are read in the capture lists, at once, while the bodies run later. An action may hold
// `this`, so it must not outlive the command.
Action Command::ReadAction(const std::string& verb) {
    if (verb == "wait") return [this, seconds = Number("seconds", 0, MOST_SECONDS)] { driver.Wait(seconds); };
    if (verb == "draw") return [this, frames = Number("frames", 0, MOST_FRAMES)] { driver.Draw(int(frames)); };
    if (verb == "shot") return [file = Rest("a file")] { Driver::Shot(file); };
    if (verb == "tap") return [this, point = Target()] { driver.Tap(point); };
    if (verb == "drag") {
        const float2 from = Target();
        return [this, from, to = Target()] { driver.Drag(from, to); };
    }
    if (verb == "press") return [this, point = Target()] { driver.Press(point); };
    if (verb == "move") return [this, point = Target()] { driver.Move(point); };
    if (verb == "release") return {&driver, &Driver::Release};
    if (verb == "reveal") return [this, name = Word("a control's name")] { driver.Reveal(name); };
    if (verb == "type") return [this, text = Rest("a text")] { driver.Type(text); };
    if (verb == "back") return {&driver, &Driver::Back};
    if (verb == "pause") return {&driver, &Driver::Pause};
    if (verb == "resume") return {&driver, &Driver::Resume};
    if (verb == "away") return [this, seconds = Number("seconds", 0, 1e9)] { driver.Away(seconds); };
    if (verb == "quit") return {&driver, &Driver::Quit};
    throw std::invalid_argument("unknown command " + verb);
}

std::string Command::Word(std::string_view what) {
    std::string word;
    if (!(words >> word)) throw std::invalid_argument(fmt::format("expected {}", what));
    return word;
}

double Command::Number(std::string_view what, double min, double max) {
    const std::string word = Word(what);
    double number = NAN;
    const char* const end = word.data() + word.size();
    // NAN stays when from_chars fails, and no comparison with it holds, so 1e999 is refused just
    // like 12x, where parsing stops short of the end.
    if (std::from_chars(word.data(), end, number).ptr != end || !(number >= min && number <= max)) {
        throw std::invalid_argument(fmt::format("expected {}, not {}", what, word));
    }
    return number;
}

// All after the one blank that follows the last word read.
std::string Command::Rest(std::string_view what) {
    // Further blanks belong to the text, and an empty rest is refused.
    std::string rest;
    if (!std::getline(words.ignore(), rest)) throw std::invalid_argument(fmt::format("expected {}", what));
    return rest;
}

float2 Command::Target() {
    const std::string kind = Word("cell, at or ui");
    if (kind == "ui") return Driver::Ui(Word("a control's name"));
    if (kind == "cell") {
        // Read in a statement of its own, since the order in which a call's arguments are
        // evaluated is not fixed.
        const int row = int(Number("a row", 0, FARTHEST));
        return Driver::Cell(row, int(Number("a column", 0, FARTHEST)));
    }
    if (kind != "at") throw std::invalid_argument("expected cell, at or ui, not " + kind);
    const double x = Number("x", -FARTHEST, FARTHEST);
    // Flips y from image rows to the bottom-left origin and aims at the pixel's centre: on a
    // screen 960 high, "at 10 0" gives (10.5, 959.5).
    return {x + 0.5, Screen::Height() - Number("y", -FARTHEST, FARTHEST) - 0.5};
}

void Command::ExpectEnd() {
    if (std::string extra; words >> extra) throw std::invalid_argument("unexpected " + extra);
}
