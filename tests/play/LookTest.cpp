// The screens that show the most of the drawing, in each shape, held against pictures of how they looked when the
// drawing was last changed on purpose. Work on the drawing may make it cheaper, never different. The pictures are kept
// at a sixth of the size, which still shows a sprite that is missing, moved, cut short or blended wrongly.
//
// After a change of the look that is meant, QUORVANT_LOOK_REFERENCES=$PWD/tests/fixtures/look, given from the top of
// the project, writes them anew.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/render/Bitmap.h"
#include "platform/render/Graphics.h"
#include "support/FightTest.h"

namespace {

constexpr int SHRINK = 6;

// Where the monsters outlast such a board for a while, boss included.
constexpr int TOUGH_STAGE = 900;

// Of a channel, after shrinking: a change of a few pixels at an edge, not of a shape or a colour.
constexpr int TOLERANCE = 4;

Bitmap Shrunk(const Bitmap& picture) {
    Bitmap small(picture.Size() / SHRINK);
    for (int y = 0; y < small.Size().y; ++y) {
        for (int x = 0; x < small.Size().x * 4; ++x) {
            int sum = 0;
            for (int dy = 0; dy < SHRINK; ++dy) {
                const uint8_t* const row = picture.Bytes().data() + size_t(y * SHRINK + dy) * picture.Size().x * 4;
                for (int dx = 0; dx < SHRINK; ++dx) sum += row[(x / 4 * SHRINK + dx) * 4 + x % 4];
            }
            small.Row(y)[x] = uint8_t((sum + SHRINK * SHRINK / 2) / (SHRINK * SHRINK));
        }
    }
    return small;
}

std::optional<Bitmap> Read(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Bitmap::Decode(bytes.str());
}

class LookTest : public FightTest, public testing::WithParamInterface<int2> {
protected:
    LookTest() { options.screenSize = GetParam(); }

    void Compare(const std::string& screen) {
        SCOPED_TRACE(screen);
        const Bitmap shown = Shrunk(Graphics::CaptureScene());
        const std::string name = fmt::format("{}-{}x{}.png", screen, GetParam().x, GetParam().y);
        if (const char* const folder = std::getenv("QUORVANT_LOOK_REFERENCES")) {
            return shown.SavePng(std::filesystem::path(folder) / name);
        }
        const std::optional<Bitmap> expected = Read(Fixture("look") / name);
        ASSERT_TRUE(expected) << name;
        ASSERT_EQ(expected->Size(), shown.Size());

        int worst = 0;
        int2 worstAt;
        for (int y = 0; y < shown.Size().y; ++y) {
            for (int x = 0; x < shown.Size().x * 4; ++x) {
                const int off = std::abs(int(shown.Bytes()[size_t(y * shown.Size().x * 4 + x)]) -
                                         int(expected->Bytes()[size_t(y * shown.Size().x * 4 + x)]));
                if (off > worst) std::tie(worst, worstAt) = std::pair(off, int2(x / 4, y) * SHRINK);
            }
        }
        EXPECT_LE(worst, TOLERANCE) << "around pixel " << worstAt.x << ", " << worstAt.y << " from the top left";
    }
};

// A busy board with a monster, then its boss, then the two shops that cover the most of the screen.
TEST_P(LookTest, TheDrawingLooksAsItDid) {
    StartWithBoard(
        {"20 19 18 17 16 15", "14 13 12 11 10 9", "8 7 6 5 4 3", "2 1 1c 2 3 .", "P G 5m 6m 7s 8v", ". . . . . ."},
        [] { Kestrom::Settings::SetCurrentRace(TOUGH_STAGE, BOSS_LAP - 1, true); });
    RunUntilState(FightingState::FIGHTING);
    game->Wait(1);
    ASSERT_FALSE(GetArena().CurrentLap()->IsBossLap());
    Compare("board");

    WinLap();
    game->Wait(1);
    ASSERT_TRUE(GetArena().CurrentLap()->IsBossLap());
    Compare("boss");

    TapUi("BottomBanner.ShowCardShopPopup");
    game->Wait(1);
    Compare("card-shop");
    game->Back();
    game->Wait(1);

    TapUi("BottomBanner.ShowGemShopPopup");
    game->Wait(1);
    Compare("gem-shop");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LookTest, testing::Values(int2(540, 960), int2(720, 960), int2(540, 1080)),
                         [](const testing::TestParamInfo<int2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

}  // namespace
