#include "drive/GameReport.h"

#include <nlohmann/json.hpp>

#include "platform/objects/Guarded.h"
#include "platform/objects/Scene.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiSurvey.h"

using Json = nlohmann::ordered_json;

namespace {

// Left, top, width and height, from the top left as in a screenshot.
Json ImageRect(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(float(Screen::Height()) - rect.max.y), std::lround(rect.Width()),
            std::lround(rect.Height())};
}

}  // namespace

Json GameReport::State() {
    return {{"time", Time::Now()}};
}

Json GameReport::Ui() {
    Json report{{"controls", Json::array()}, {"texts", Json::array()}};
    for (const UiSurvey::ControlInfo& control : UiSurvey::Controls()) {
        report["controls"].push_back(
            {{"name", control.name}, {"rect", ImageRect(control.rect)}, {"reachable", control.reachable}});
    }
    for (const UiSurvey::TextInfo& text : UiSurvey::Texts()) {
        report["texts"].push_back({{"text", text.text},
                                   {"rect", ImageRect(text.rect)},
                                   {"overflows", text.overflows},
                                   {"missingGlyphs", text.missingGlyphs}});
    }
    return report;
}

Json GameReport::Stats() {
    return {{"frames", Time::Frame()},
            {"objects", Scene::ObjectCount()},
            {"routines", Scene::RoutineCount()},
            {"drawCalls", Graphics::DrawCalls()},
            {"exceptions", CaughtCount()}};
}

float2 GameReport::CellPoint(int, int) {
    throw std::invalid_argument("no such cell");
}
