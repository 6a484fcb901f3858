/*
 * Gathers the live state of the game into JSON for the driver's queries, and finds where a board
 * cell is on the screen. State passes one object through the Add functions, and as ordered_json
 * keeps insertion order, the order of those calls is the order of the keys in the answer. The
 * values are read afresh from the game's shared instances on each call. A missing power-up manager
 * or board view gives empty lists, but the fight needs a current arena and the popups need a HUD
 * in the scene.
 */
#include "drive/GameReport.h"

#include <nlohmann/json.hpp>

#include "economy/powerups/PowerUpManager.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/TimeController.h"
#include "game/battle/Arena.h"
#include "game/battle/Formular.h"
#include "game/battle/Lap.h"
#include "game/battle/Monster.h"
#include "game/board/BoardView.h"
#include "game/board/CellView.h"
#include "platform/objects/Guarded.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiSurvey.h"
#include "presentation/frames/HUD.h"
#include "services/ads/Mediation.h"

using Json = nlohmann::ordered_json;

namespace {

// Left, top, width and height, from the top left as in a screenshot.
Json ImageRect(const Rect& rect) {
    // The top edge is max.y, measured from the bottom: on a screen 960 high, a rect from y 100 to
    // 150 gets top 810 and height 50. Each number is rounded on its own, so left plus width can be
    // a pixel off the rounded right edge.
    return {std::lround(rect.min.x), std::lround(float(Screen::Height()) - rect.max.y), std::lround(rect.Width()),
            std::lround(rect.Height())};
}

// The first match wins, so a locked cell shows only "#", whatever it holds. A revealed card of
// level 7 is "7"; a hidden one gets a letter for its kind, and one that is both mysterious and
// from the shop is "7m".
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

void AddFight(Json& state) {
    // Indexed by the arena state's number, so the names must keep the enum's order, and a new
    // state needs its name here or the lookup runs past the end.
    constexpr const char* STATE_NAMES[]{"NONE",       "PREPARING",          "FIGHTING",        "TELEPORTING",
                                        "PRESTIGING", "CHANGE_ENVIRONMENT", "WAIT_MONSTER_DIE"};
    const Arena& arena = *Arena::current;
    state["stage"] = Kestrom::Settings::CurrentLevel();
    state["lap"] = Kestrom::Settings::CurrentLap();
    // Between laps there may be no current one, which counts as no boss.
    state["boss"] = arena.CurrentLap() && arena.CurrentLap()->IsBossLap();
    state["refighting"] = arena.ReFighting() != Arena::ReFightingState::NONE;
    state["arena"] = STATE_NAMES[int(arena.State())];
    state["monsterHp"] = arena.monster->MonsterHp().Value();
}

void AddWealth(Json& state) {
    const PreslessData& kept = PreslessData::Instance();
    state["gold"] = Kestrom::Settings::GetCoins().Value();
    state["gems"] = kept.Gems().Value();
    state["relics"] = kept.Relics().Value();
    state["prestiges"] = kept.PrestigeCount();
    state["topStage"] = kept.TopLevel();
}

Json OpenPopups() {
    Json names = Json::array();
    // typeid of the dereferenced frame gives the class it really is, not MonoFrame.
    for (const MonoFrame* frame : Scene::Find<HUD>()->GetFrames()) names.push_back(TypeName(typeid(*frame)));
    return names;
}

// There are none while a prestige is under way.
Json RunningPowerUps() {
    // Made an object at the start, so that nothing running is {} and not null.
    Json running = Json::object();
    if (!PowerUpManager::Instance()) return running;
    for (const TimedPowerUp* powerUp : PowerUpManager::Instance()->PowerUps()) {
        if (powerUp->Activated()) running[powerUp->id] = powerUp->TimeRemaining();
    }
    return running;
}

void AddBoard(Json& state) {
    state["topCard"] = PreslessData::Instance().TopCard();
    state["dps"] = double(Formular::Instance().TotalDamage()->Value());
    // Set before the check, so the key is there even without a board. The cells are one flat list,
    // in the board's own order.
    state["cells"] = Json::array();
    if (!BoardView::instance) return;
    for (const Board::Cell& cell : BoardView::instance->ShownBoard().Cells()) state["cells"].push_back(CellText(cell));
}

}  // namespace

Json GameReport::State() {
    Json state{{"time", Time::Now()}};
    AddFight(state);
    AddWealth(state);
    state["clockSynced"] = Kestrom::TimeController::Instance().Synced();
    state["adShowing"] = Mediation::IsAdShowing();
    state["popups"] = OpenPopups();
    state["powerUps"] = RunningPowerUps();
    AddBoard(state);
    return state;
}

// The rects are in the same image pixels as the command language's "at" target: the middle of
// [100, 200, 40, 20] is "at 120 210".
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
                                   {"missingGlyphs", text.missingGlyphs},
                                   {"lines", text.lines}});
    }
    return report;
}

// The library makes an object of nested braces only if every entry is a pair that starts with a
// string; otherwise the whole becomes an array.
Json GameReport::Stats() {
    return {{"frames", Time::Frame()},
            {"objects", Scene::ObjectCount()},
            {"routines", Scene::RoutineCount()},
            {"drawCalls", Graphics::DrawCalls()},
            {"exceptions", CaughtCount()}};
}

// Looks the view up by row and column alone. The exception for a missing board or view reaches the
// driver's user as an error answer.
float2 GameReport::CellPoint(int row, int column) {
    Board::Cell place;
    place.row = row;
    place.column = column;
    const CellView* const view = BoardView::instance ? BoardView::instance->GetCellView(place) : nullptr;
    if (!view) throw std::invalid_argument("no such cell");
    return Camera::Main()->WorldToScreenPoint(view->Owner().Position());
}
