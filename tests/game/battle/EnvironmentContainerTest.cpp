/*
 * Checks which background a level shows and when it changes, using rotations written as JSON for
 * each test. UseRotation replaces the resource, after which a container or the resource itself is
 * asked to read it. The first test follows a valid rotation across its boundaries. The second
 * feeds in broken ones and expects loading to fail with the resource path and the offending field.
 */
#include "game/battle/EnvironmentContainer.h"
#include "game/battle/EnvironmentResource.h"
#include "platform/objects/FatalError.h"
#include "support/EngineTest.h"

namespace {

class EnvironmentContainerTest : public EngineTest {
protected:
    static void UseRotation(const std::string& frequencies, const std::string& allocation) {
        // Drops the copy already loaded; otherwise a second call in the same test would go on
        // using the previous rotation.
        Assets::Unload<EnvironmentResource>(EnvironmentResource::PATH);
        Assets::Substitute(EnvironmentResource::PATH, R"({
            "environments": [{"background": "a"}, {"background": "b"}, {"background": "c"}, {"background": "d"}],
            "splashScreens": ["a", "b", "c", "d"],
            "enviFrequencyChanged": )" + frequencies + R"(, "environmentAllocation": )" +
                                                          allocation + "}");
    }
};

TEST_F(EnvironmentContainerTest, EnvironmentsTakeTurnsAtEachStretchsOwnPace) {
    // Turns of 5 levels fill levels 1 to 25 and turns of 10 follow. Level 46 is in turn 7, counted
    // from 0, and 7 % 4 = 3. Level 50 is in the same turn, but two environments rotate from there,
    // so 7 % 2 = 1.
    UseRotation(R"([{"level": 0, "frequency": 5}, {"level": 25, "frequency": 10}])",
                R"([{"level": 0, "environmentLength": 4}, {"level": 50, "environmentLength": 2}])");
    const struct {
        int level, index;
        bool changesAfter;
    } cases[]{{1, 0, false},  {5, 0, true},  {6, 1, false},  {20, 3, true},  {21, 0, false},  {25, 0, true},
              {30, 1, false}, {35, 1, true}, {46, 3, false}, {50, 1, false}, {3000, 0, false}};

    EnvironmentContainer environment;
    for (const auto& [level, index, changesAfter] : cases) {
        // Both updates come before the queries, so that the length and the pace in force at this
        // level are used.
        environment.UpdateEnvironmentResource(level);
        environment.UpdateEnvironmentFrequency(level);
        EXPECT_EQ(environment.GetEnviIndex(level), index) << level;
        EXPECT_EQ(environment.ShouldChangeEnvironment(level), changesAfter) << level;
    }
}

TEST_F(EnvironmentContainerTest, ARotationThatCannotWorkIsRefusedWithItsField) {
    // The cases are a frequency of 0, five environments where four exist, a start level that goes
    // back from 30 to 20, and one that repeats 50. The index in the field name counts entries from
    // 0.
    const struct {
        const char *frequencies, *allocation, *field;
    } cases[]{
        {R"([{"level": 0, "frequency": 0}])", R"([{"level": 0, "environmentLength": 4}])",
         "enviFrequencyChanged[0].frequency"},
        {R"([{"level": 0, "frequency": 5}])", R"([{"level": 0, "environmentLength": 5}])",
         "environmentAllocation[0].environmentLength"},
        {R"([{"level": 0, "frequency": 5}, {"level": 30, "frequency": 2}, {"level": 20, "frequency": 3}])",
         R"([{"level": 0, "environmentLength": 4}])", "enviFrequencyChanged[2].level"},
        {R"([{"level": 0, "frequency": 5}])",
         R"([{"level": 0, "environmentLength": 4}, {"level": 50, "environmentLength": 2}, {"level": 50, "environmentLength": 3}])",
         "environmentAllocation[2].level"},
    };
    for (const auto& [frequencies, allocation, field] : cases) {
        UseRotation(frequencies, allocation);
        try {
            EnvironmentResource::Instance();
            // Reached when loading did not throw; the loop then goes on with the remaining cases.
            ADD_FAILURE() << field << " was accepted";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(std::string(EnvironmentResource::PATH)));
            EXPECT_THAT(error.what(), testing::HasSubstr(field));
        }
    }
}

}  // namespace
