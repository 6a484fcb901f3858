/*
 * Checks the values, one-shot triggers and save request that SessionSettings holds for a single
 * run of the game. Restart marks the end of a run, and engine->PassTime ages the request.
 */
#include "game/startup/SessionSettings.h"
#include "support/EngineTest.h"

using SessionSettingsTest = EngineTest;

TEST_F(SessionSettingsTest, ValuesAndTriggersLastForOneRun) {
    SessionSettings::SetLong("big", -5'000'000'000);
    EXPECT_EQ(SessionSettings::GetLong("big", 0), -5'000'000'000);
    EXPECT_THROW(SessionSettings::GetInt("big", 0), std::invalid_argument);

    SessionSettings::SetTrigger("X");
    EXPECT_THROW(SessionSettings::SetTrigger("X"), std::invalid_argument);
    // Reading a trigger uses it up, and setting it twice without a read between throws.
    EXPECT_TRUE(SessionSettings::GetTrigger("X"));
    EXPECT_FALSE(SessionSettings::GetTrigger("X"));

    Restart();
    EXPECT_EQ(SessionSettings::GetLong("big", 7), 7);
}

TEST_F(SessionSettingsTest, ASaveRequestAgesFromTheFirstCall) {
    SessionSettings::RequestSaveData();
    engine->PassTime(2);
    // The second request must not renew the time stamp, or the request would be only 0.1 seconds
    // old at the last check instead of 2.1. At exactly 2 seconds it isn't due yet.
    SessionSettings::RequestSaveData();
    EXPECT_FALSE(SessionSettings::HasSaveDataRequest());
    engine->PassTime(0.1);
    EXPECT_TRUE(SessionSettings::HasSaveDataRequest());
    SessionSettings::ClearSaveDataRequest();
    EXPECT_FALSE(SessionSettings::HasSaveDataRequest());
}
