#include "drive/GameReport.h"

#include <nlohmann/json.hpp>

#include "foundation/storage/PreslessData.h"
#include "game/battle/Formular.h"
#include "game/board/BoardView.h"
#include "game/board/CellView.h"
#include "platform/objects/Guarded.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiSurvey.h"

using Json = nlohmann::ordered_json;

namespace {

// Left, top, width and height, from the top left as in a screenshot.
Json ImageRect(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(float(Screen::Height()) - rect.max.y), std::lround(rect.Width()),
            std::lround(rect.Height())};
}

std::string CellText(const Board::Cell& cell) {
    if (cell.locked) return "#";
    if (cell.pigType != PigType::None) return cell.pigType == PigType::GreenPigBox ? "G" : "P";
    if (!cell.card) return ".";

    const Card& card = *cell.card;
    const std::string level = std::to_string(card.Level());
    if (card.IsRevealed()) return level;
    if (card.IsMysterious()) return level + "m";
    if (card.IsBuyFromShop()) return level + "s";
    return level + (card.IsWatchedVideoBox() ? "v" : "c");
}

void AddBoard(Json& state) {
    state["topCard"] = PreslessData::Instance().TopCard();
    state["dps"] = double(Formular::Instance().TotalDamage()->Value());
    state["cells"] = Json::array();
    if (!BoardView::instance) return;
    for (const Board::Cell& cell : BoardView::instance->ShownBoard().Cells()) state["cells"].push_back(CellText(cell));
}

}  // namespace

Json GameReport::State() {
    Json state{{"time", Time::Now()}};
    AddBoard(state);
    return state;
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

float2 GameReport::CellPoint(int row, int column) {
    Board::Cell place;
    place.row = row;
    place.column = column;
    const CellView* const view = BoardView::instance ? BoardView::instance->GetCellView(place) : nullptr;
    if (!view) throw std::invalid_argument("no such cell");
    return Camera::Main()->WorldToScreenPoint(view->Owner().Position());
}
