/*
 * Tests the timed power-ups: their effect on the formulas, their clocks, their events and their
 * link to the card generator. ResumeAllWith puts the same remaining time into the store for all of
 * them and rebuilds the manager from it, which gives running power-ups without activating them.
 * RunSeconds then lets the clocks run out.
 */
#include "economy/EconomyTest.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/formula/IParameter.h"

namespace {

using testing::ElementsAre;

class PowerUpModelTest : public EconomyTest {
protected:
    static PowerUpManager& PowerUps() { return *PowerUpManager::Instance(); }

    // Through a prestige, with every power-up saved with that time left.
    static void ResumeAllWith(float seconds) {
        for (const TimedPowerUp* const powerUp : PowerUps().PowerUps()) {
            PreslessData::Instance().Set(powerUp->id, StoredValue::From(TimedPowerUp::PersistentData{{}, seconds}));
        }
        PowerUpManager::Prestige();
        Formular::ReleaseInstance();
        PowerUpManager::InitInstance();
    }
};

TEST_F(PowerUpModelTest, EachBoostsItsFormulaUnderThePolicyUntilItsTimeIsUp) {
    ResumeAllWith(0.5f);
    Formular& formulas = Formular::Instance();
    formulas.CardDurationBase()->SetValue(12);
    formulas.RandomCardChanceBase()->SetValue(0.125);
    const auto values = [&] {
        return std::vector<double>{formulas.DamageMultiplier()->Value(), formulas.GoldMultiplier()->Value(),
                                   formulas.RandomCardChance()->Value(), formulas.CardDuration()->Value()};
    };
    // With a factor of 2 the chance doubles from 0.125 to 0.25, while the duration is divided, 12
    // / 2 = 6.
    EXPECT_THAT(values(), ElementsAre(2, 2, 0.25, 6));
    EXPECT_EQ(PowerUps().X2SpeedPowerUp().PenaltyFactorStringPrefixX(), "X2");
    EXPECT_THAT(PowerUps().InactivePowerUps(), testing::IsEmpty());

    // The policy lowers the factor to 1.5 for power-ups that are already running: 0.125 * 1.5 =
    // 0.1875 and 12 / 1.5 = 8.
    formulas.RestrictPolicy();
    EXPECT_THAT(values(), ElementsAre(1.5, 1.5, 0.1875, 8));
    EXPECT_EQ(PowerUps().X2SpeedPowerUp().PenaltyFactorStringSuffixX(), "1.5x");

    RunSeconds(0.6);
    EXPECT_THAT(values(), ElementsAre(1, 1, 0.125, 12));
    // All the boosts above are gone, yet only these two are listed as inactive, in this order.
    EXPECT_THAT(PowerUps().InactivePowerUps(), ElementsAre(&PowerUps().DamagePowerUp(), &PowerUps().LuckyPowerUp()));

    for (TimedPowerUp* const powerUp : PowerUps().PowerUps()) powerUp->Activate();
    EXPECT_THAT(values(), ElementsAre(1.5, 1.5, 0.1875, 8));
}

TEST_F(PowerUpModelTest, OneActivationRunsOneClockAndIsAnnouncedOnce) {
    PowerUpDamage& damage = PowerUps().DamagePowerUp();
    Hear(EventName::CHANGE_CARD_DAMAGE);
    Hear(EventName::CHANGE_CARD_DAMAGE_ROUND);
    damage.OnActivatedEvent += [&](AbstractPowerUp&) { heard.push_back("on"); };
    damage.OnDeactivatedEvent += [&](AbstractPowerUp&) { heard.push_back("off"); };

    EXPECT_TRUE(damage.Activate());
    RunSeconds(10);
    // A second activation is refused and leaves the clock alone, so ten seconds are still missing
    // from it below.
    EXPECT_FALSE(damage.Activate());
    EXPECT_TRUE(log.Has("Powerup Double Damage already actiavted"));
    EXPECT_NEAR(damage.TimeRemaining(), damage.Duration() - 10, 0.1);

    // Refresh restores the full duration without another announcement. Without it, the power-up
    // would have ended nine seconds before the next check.
    damage.Refresh();
    RunSeconds(damage.Duration() - 1);
    EXPECT_TRUE(damage.Activated());
    RunSeconds(2);
    // The bus events come before the power-up's own event, both on starting and on ending.
    EXPECT_THAT(heard, ElementsAre(EventName::CHANGE_CARD_DAMAGE, EventName::CHANGE_CARD_DAMAGE_ROUND, "on",
                                   EventName::CHANGE_CARD_DAMAGE, EventName::CHANGE_CARD_DAMAGE_ROUND, "off"));
}

TEST_F(PowerUpModelTest, AddedTimeStopsAtTheCapAndRestartsTheButton) {
    PowerUpX2Gold& gold = PowerUps().X2GoldPowerUp();
    std::vector<float> shown;
    // Raised once by the activation and once by each call of AddTime.
    gold.CountDownRestarted += [&] { shown.push_back(gold.Activated() ? gold.TimeRemaining() : 0); };

    gold.Activate();
    gold.AddTime(gold.Duration());
    gold.AddTime(gold.maxDuration);
    EXPECT_THAT(shown, ElementsAre(gold.Duration(), testing::FloatNear(2 * gold.Duration(), 0.1f), gold.maxDuration));
}

TEST_F(PowerUpModelTest, TheGeneratorCatchesUpWithWhatResumedBeforeIt) {
    int rescales = 0;
    std::vector<int> promises;
    // Asks for the manager anew on each call, so it reaches the one built by the latest resume.
    const auto connectGenerator = [&] {
        PowerUps().X2SpeedPowerUp().RescaleCooldown.Connect([&] { ++rescales; });
        PowerUps().LuckyPowerUp().PromiseLuckyCard.Connect([&](int card) { promises.push_back(card); });
    };

    ResumeAllWith(0.5f);
    RunSeconds(0.6);
    connectGenerator();
    EXPECT_EQ(rescales, 0) << "they ran out first";

    ResumeAllWith(300);
    connectGenerator();
    // The rescale waiting from the resume is handed over once; connecting again does not repeat
    // it.
    connectGenerator();
    EXPECT_EQ(rescales, 1);
    EXPECT_THAT(promises, ElementsAre(testing::AnyOf(1, 2, 3)));
}

}  // namespace
