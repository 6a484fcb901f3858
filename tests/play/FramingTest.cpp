#include "game/battle/Arena.h"
#include "game/battle/Monster.h"
#include "game/board/BoardView.h"
#include "game/board/CellView.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "presentation/camera/CameraController.h"
#include "presentation/hud/Menu.h"
#include "presentation/hud/TopBanner.h"
#include "support/FightTest.h"

namespace {

// In the board's world.
constexpr Rect SCENERY{{-9, -18}, {9, 12.5f}};

// Around its feet, at scale 1: no boss is as wide at its crown as at its shoulders.
constexpr Rect LARGEST_MONSTER[] = {{{-1.5f, 0}, {1.5f, 3.6f}}, {{-2.05f, 0}, {2.05f, 3.2f}}};

// The most cells that each zoom step has to show.
constexpr int CELLS_OF_STEP[] = {12, 16, 20, 30, 36};

Rect OnScreen(const Rect& world, const Camera& camera) {
    return {camera.WorldToScreenPoint({world.min, 0}), camera.WorldToScreenPoint({world.max, 0})};
}

Rect OnScreen(const Object& object) {
    return OnScreen(object.WorldRect(), *Camera::Showing(object));
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

// What must stay in plain view: the monster and the open cells.
std::vector<Rect> Subjects() {
    const Monster& monster = *Arena::current->monster;
    const float scale = monster.GetMonsterScale(Menu::instance->TypeScreen());
    const Affine toWorld = Affine::Of(monster.Owner().Position(), 0, float2(scale));

    std::vector<Rect> subjects;
    for (const Rect& part : LARGEST_MONSTER) subjects.push_back(OnScreen(toWorld.Bounds(part), *Camera::Main()));
    for (const Board::Cell* const cell : Board::Instance().UnlockedCells()) {
        subjects.push_back(OnScreen(BoardView::instance->GetCellView(*cell)->Owner()));
    }
    return subjects;
}

class FramingTest : public FightTest, public testing::WithParamInterface<int> {};

// The widths, at a height of 960, are the three usual shapes and the ends of their classes.
INSTANTIATE_TEST_SUITE_P(, FramingTest, testing::Values(432, 480, 491, 493, 540, 587, 589, 720));

TEST_P(FramingTest, AtEveryZoomStepTheMonsterAndTheOpenCellsAreClearOfTheBars) {
    options.screenSize = {GetParam(), 960};
    StartAt(HARD_STAGE, BOSS_LAP);
    game->Wait(2);
    TapUi("TopBanner.FightBoss");  // the bars show the most during a boss lap
    game->Wait(3);
    ASSERT_TRUE(Menu::instance->topBanner->bossTimeContainer->ActiveSelf());
    const Object& hitPoints = *Menu::instance->topBanner->hp;

    for (int step = 0; step < CameraController::STEPS; ++step) {
        SCOPED_TRACE(step);
        while (std::ssize(Board::Instance().UnlockedCells()) < CELLS_OF_STEP[step]) Board::Instance().Expand();
        game->Wait(1.2);
        EXPECT_EQ(CameraController::instance->CurrentChangeIndex(), step);
        EXPECT_TRUE(Covers(SCENERY, Camera::Main()->VisibleRect()));

        const std::vector<Rect> subjects = Subjects();
        for (const Rect& subject : subjects) EXPECT_TRUE(Covers({{}, options.screenSize}, subject));
        for (const Image* const piece : Menu::instance->Owner().GetAllInChildren<Image>()) {
            const Object& object = piece->Owner();
            const auto hidden = [&](const Rect& subject) { return OnScreen(object).Overlaps(subject); };
            EXPECT_TRUE(std::ranges::none_of(subjects, hidden)) << object.name;
            EXPECT_TRUE(object.IsUnder(hitPoints) || !hidden(OnScreen(hitPoints))) << object.name;
        }
    }
}

}  // namespace
