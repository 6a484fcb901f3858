/*
 * Checks the sound manager in its own scene: stored volumes and switches, the players that cannon
 * sounds get, and the music across reloads and the comic tune. Tests act through the current
 * manager and read the result from its audio sources or from their Played event. Settings are
 * followed over a restart by saving the preferences first, then restarting the engine and loading
 * the scene again.
 */
#include "platform/device/Preferences.h"
#include "presentation/audio/SoundItem.h"
#include "presentation/audio/SoundManager.h"
#include "scene/SoundScene.h"
#include "support/EngineTest.h"

namespace {

constexpr SoundIndex IRON = SoundIndex::CANNON_GROUP_2;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { Launch(); }
    // Runs after each test, so a test whose own checks pass still fails if the count is not zero,
    // and the log is then printed.
    ~SoundManagerTest() override { EXPECT_EQ(CaughtCount(), 0) << log.Text(); }

    void Launch() {
        engine->LoadScene(&BuildSound);
        RunFrames(1);
    }

    void Relaunch() {
        Preferences::Save();
        Restart();
        Launch();
    }

    // Looked up at each call, so tests reach the manager that is current after a relaunch.
    static SoundManager& Sound() { return *SoundManager::instance; }
    static std::vector<SoundItem*> Players() { return Scene::FindAll<SoundItem>(); }

    // Negative when the tap makes no sound at all.
    static float VolumeOfATap() {
        float heard = -1;
        Sound().effectSound->Played += [&heard](const AudioClip&, float volume) { heard = volume; };
        Sound().PlaySoundTap();
        // The handler refers to a local variable, so it must be gone before this returns. Clear
        // also drops any other handler on the event.
        Sound().effectSound->Played.Clear();
        return heard;
    }
};

TEST_F(SoundManagerTest, ALevelSoundsTheSameWhenChosenAndAfterARestart) {
    EXPECT_EQ(Sound().backGroundSound->Volume(), 1);
    EXPECT_EQ(VolumeOfATap(), 1);

    // A level counts in thirds, so 1 gives 1/3 here and 2 gives 2/3 for effects. The 4 and -1 that
    // follow are ignored, not clamped: clamping would end at silence.
    for (const float level : {1.0f, 4.0f, -1.0f}) Sound().SetSoundVolume(level);
    for (const float level : {2.0f, 4.0f, -1.0f}) Sound().SetEffectVolume(level);
    // The first round checks the live settings, the second what was read back after the relaunch.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(Sound().backGroundSound->IsPlaying());
        EXPECT_FLOAT_EQ(Sound().backGroundSound->Volume(), 1 / 3.0f);
        EXPECT_FLOAT_EQ(VolumeOfATap(), 2 / 3.0f);
        Sound().PlaySoundCannonAttack(IRON, 1);
        EXPECT_FLOAT_EQ(Players().at(0)->audioSource->Volume(), 2 / 3.0f);
        Relaunch();
    }
}

TEST_F(SoundManagerTest, SwitchedOffItStaysSilent) {
    Sound().SetSoundEnabled(false);
    Sound().SetEffectEnabled(false);
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(Sound().backGroundSound->IsPlaying());
        EXPECT_LT(VolumeOfATap(), 0);
        // While effects are off a cannon does not even get a player.
        Sound().PlaySoundCannonPrepare(IRON, 1);
        EXPECT_TRUE(Players().empty());
        Relaunch();
    }
    Sound().SetSoundEnabled(true);
    EXPECT_TRUE(Sound().backGroundSound->IsPlaying());
}

TEST_F(SoundManagerTest, ACannonKeepsItsPlayerUntilOneClipLengthAfterItsLastShot) {
    const float length = AudioClip::Named("ironAttack").length;
    Sound().PlaySoundCannonPrepare(IRON, 7);
    // The shots are 0.7 of a clip apart, so by the second check 1.4 lengths have passed since the
    // first shot. The player is still there because each shot starts its time anew. After the last
    // shot 0.7 + 0.5 = 1.2 lengths pass, and it is gone.
    for (int shot = 0; shot < 3; ++shot) {
        Sound().PlaySoundCannonAttack(IRON, 7);
        RunSeconds(length * 0.7);
        ASSERT_EQ(Players().size(), 1u);
        EXPECT_EQ(Players()[0]->audioSource->clip->name, "ironAttack");
    }
    RunSeconds(length * 0.5);
    EXPECT_TRUE(Players().empty());
}

TEST_F(SoundManagerTest, AFullBoardMakesNoObjectsOnceThePoolIsWarm) {
    const auto volley = [this] {
        // Each of the 36 ids gets its own player, though only six different sounds are used.
        for (int id = 0; id < 36; ++id) Sound().PlaySoundCannonAttack(SoundIndex(id % 6), id);
        EXPECT_EQ(Players().size(), 36u);
        RunSeconds(1);
        return Scene::ObjectCount();
    };
    const int warm = volley();
    // The first volley may create objects. The second must find them all in the pool, so the total
    // stays the same.
    EXPECT_EQ(volley(), warm);
}

TEST_F(SoundManagerTest, AReloadKeepsTheMusicGoingAndTheCannonsAudible) {
    const Ref<SoundManager> first = SoundManager::instance;
    int musicStarts = 0;
    Sound().backGroundSound->Played += [&musicStarts](const AudioClip&, float) { ++musicStarts; };
    Sound().PlaySoundCannonAttack(IRON, 7);
    Scene::Reload();
    RunFrames(3);

    // The manager outlives the reload, and the one in the reloaded scene does not stay beside it.
    EXPECT_THAT(Scene::FindAll<SoundManager>(), testing::ElementsAre(first.Get()));
    EXPECT_TRUE(Sound().backGroundSound->IsPlaying());
    // The handler was added before the reload, so a restart of the music would be counted even if
    // it plays on afterwards.
    EXPECT_EQ(musicStarts, 0);
    Sound().PlaySoundCannonAttack(IRON, 7);
    EXPECT_EQ(Players().size(), 1u);
}

TEST_F(SoundManagerTest, TheMusicFadesBackInAfterTheComicTune) {
    Sound().PlayComicSound();
    Sound().StopComicSound();
    RunSeconds(2.5);
    // Half the volume after 2.5 seconds means that the fade takes 5 in all.
    EXPECT_NEAR(Sound().backGroundSound->Volume(), 0.5, 0.01);
    Sound().PlayComicSound();
    RunSeconds(1);
    // The tune cuts into a fade that is half done. Were that fade still running, the volume would
    // have climbed to about 0.7 by now.
    EXPECT_EQ(Sound().backGroundSound->Volume(), 0);
    Sound().StopComicSound();
    RunSeconds(5.1);
    EXPECT_EQ(Sound().backGroundSound->Volume(), 1);
}

TEST_F(SoundManagerTest, AnExtraLoopFollowsTheVolumeAndGoesWhenStopped) {
    const Ref<AudioSource> loop = Sound().Loop(*Sound().tap);
    Sound().SetEffectVolume(0);
    RunSeconds(2);
    // At volume 0 the loop goes on silently, so it can be heard again when the volume rises.
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Volume(), 0);
    Sound().StopEffectLoop(loop);
    RunFrames(1);
    EXPECT_FALSE(loop.Get());
}

}  // namespace
