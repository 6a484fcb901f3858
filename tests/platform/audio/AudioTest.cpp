/*
 * Checks that audio sources keep the game's time whether or not a sound device exists, that the
 * device opens in the background at the right moment, and that the clips and the limiter produce
 * no clicks or overload. The driver comes from SDL_AUDIODRIVER and the isolated option, which have
 * to be set before Restart. Opening runs in real time, while the sources' time moves with the
 * engine's frames, so the tests wait for the one and step the other.
 */
#include <fstream>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Mixer.h"
#include "support/EngineTest.h"

namespace {

// Reads the clip as one channel of 16-bit samples after a 44-byte header and scales them by 32767,
// so full level is about 1. The count comes from the clip's stated length, and a file shorter than
// that fails the test.
std::vector<float> Samples(const AudioClip& clip) {
    constexpr int WAV_HEADER_BYTES = 44;
    std::ifstream file(clip.File(), std::ios::binary);
    std::vector<int16_t> raw(std::lround(clip.length * AudioClip::SAMPLE_RATE));
    EXPECT_TRUE(file.seekg(WAV_HEADER_BYTES).read(reinterpret_cast<char*>(raw.data()), std::ssize(raw) * 2));
    std::vector<float> samples;
    for (const int16_t sample : raw) samples.push_back(float(sample) / INT16_MAX);
    return samples;
}

class AudioTest : public EngineTest {
protected:
    // The environment belongs to the whole process, so the driver must not leak into later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // The device opens beside the game, in real time, once the first frame is behind.
    void WaitUntilTheDeviceIsOpen() {
        Mixer::Instance();
        // Opening starts only after the first frame, so waiting without running frames would never
        // end.
        RunFrames(2);
        while (Mixer::Instance().Opening()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

TEST_F(AudioTest, ASourceBehavesTheSameIsolatedWithADeviceAndWithout) {
    // An empty name stands for the isolated engine without a device, "dummy" is SDL's silent
    // driver, and "missing" names none, so opening fails.
    for (const std::string driver : {"", "dummy", "missing"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        options.isolated = driver.empty();
        Restart();
        AudioSource& music = Spawn<AudioSource>();
        music.clip = &AudioClip::Named("background");
        music.loop = true;
        music.Play();
        AudioSource& effects = Spawn<AudioSource>();
        const AudioClip& shot = AudioClip::Named("newCard");
        effects.PlayOneShot(shot);

        WaitUntilTheDeviceIsOpen();
        EXPECT_EQ(Mixer::Instance().Sounds(music), driver == "dummy");
        engine->Pause();
        // These 100 seconds must not age the shot, or it would have ended before the check below.
        engine->PassTime(100);
        engine->Resume();
        // The 0.1 seconds left over also cover the frames run while waiting for the device; the
        // next 0.2 then pass the end.
        RunSeconds(shot.length - 0.1);
        EXPECT_TRUE(effects.IsPlaying());
        RunSeconds(0.2);
        EXPECT_FALSE(effects.IsPlaying());
        EXPECT_TRUE(music.IsPlaying());
        music.Owner().SetActive(false);
        EXPECT_FALSE(music.IsPlaying());
        EXPECT_EQ(log.Has("No sound"), driver == "missing");
    }
}

// The loops asked for while the device opens start once it is open, paused if the game is.
TEST_F(AudioTest, WhatLoopsWhileTheDeviceOpensSoundsOnceItIsOpen) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.isolated = false;
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        Restart();
        AudioSource& music = Spawn<AudioSource>();
        music.clip = &AudioClip::Named("background");
        music.loop = true;
        AudioSource& loop = Spawn<AudioSource>();
        loop.clip = &AudioClip::Named("newCard");
        loop.loop = true;
        AudioSource& stopped = Spawn<AudioSource>();
        stopped.clip = loop.clip;
        stopped.loop = true;
        music.Play();
        loop.Play();
        stopped.Play();
        // A loop stopped before the device is open must not be started by the opening.
        stopped.Stop();
        if (paused) engine->Pause();
        // Were the device open already, the checks below would say nothing about sounds asked for
        // earlier.
        ASSERT_TRUE(Mixer::Instance().Opening());

        WaitUntilTheDeviceIsOpen();
        if (paused) {
            EXPECT_FALSE(Mixer::Instance().Sounds(music));
            engine->Resume();
        }
        EXPECT_TRUE(Mixer::Instance().Sounds(music));
        EXPECT_TRUE(Mixer::Instance().Sounds(loop));
        EXPECT_FALSE(Mixer::Instance().Sounds(stopped));
    }
}

// Loading the sound's library would hold the system loader's lock, which the graphics driver needs for the first
// frame's shaders, so the device starts opening only once that frame is behind.
TEST_F(AudioTest, TheDeviceStartsOpeningOnceTheFirstFrameIsBehind) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.isolated = false;
    Restart();
    AudioSource& music = Spawn<AudioSource>();
    music.clip = &AudioClip::Named("background");
    music.loop = true;
    music.Play();
    RunFrames(1);
    // Gives a device that began to open too early the real time to finish, which the next two
    // checks would notice.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(Mixer::Instance().Opening());
    EXPECT_FALSE(Mixer::Instance().Sounds(music));

    WaitUntilTheDeviceIsOpen();
    EXPECT_TRUE(Mixer::Instance().Sounds(music));
}

// Ending the game before the device opens, or while it opens, waits for it, and closes it.
TEST_F(AudioTest, TheGameCanEndWhileTheDeviceOpens) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.isolated = false;
    for (int start = 0; start < 6; ++start) {
        Restart();
        Spawn<AudioSource>().PlayOneShot(AudioClip::Named("newCard"));
        // Running 0, 1 and 2 frames, twice each, ends the engine at different points of the
        // opening; the next Restart does the ending.
        RunFrames(start % 3);
    }
    // After six such ends the device must still open normally.
    Restart();
    Spawn<AudioSource>();
    WaitUntilTheDeviceIsOpen();
    EXPECT_FALSE(log.Has("No sound"));
}

TEST_F(AudioTest, NoClipClicksAtItsEndsAndNoLoopAtItsSeam) {
    for (const auto& [name, length] : Assets::Read("audio/clips").Members()) {
        const std::vector<float> samples = Samples(AudioClip::Named(name));
        const bool loops = name == "background" || name == "comic";
        // A one-shot has to begin and end near silence. A loop may be at any level at its seam, as
        // long as its last sample meets its first.
        EXPECT_NEAR(samples.front(), loops ? samples.back() : 0, 0.005) << name;
        EXPECT_NEAR(samples.back(), loops ? samples.front() : 0, 0.005) << name;
    }
    EXPECT_GE(AudioClip::Named("background").length, 40);
}

TEST_F(AudioTest, TheLimiterHoldsAWholeVolleyAndLeavesOneShotAlone) {
    const std::vector<float> shot = Samples(AudioClip::Named("ironAttack"));
    std::vector<float> mix = shot;
    Limiter().Apply(mix);
    EXPECT_EQ(mix, shot);

    // The mix is still the unchanged shot, so this equals 36 shots fired at the same instant. A
    // new limiter carries nothing over from the first call.
    for (float& sample : mix) sample *= 36;
    Limiter().Apply(mix);
    EXPECT_THAT(mix, testing::Each(testing::FloatNear(0, Limiter::CEILING + 1e-6f)));
}

}  // namespace
