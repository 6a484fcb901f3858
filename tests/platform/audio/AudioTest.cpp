#include <fstream>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Limiter.h"
#include "support/EngineTest.h"

namespace {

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
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioTest, ASourceBehavesTheSameIsolatedWithADeviceAndWithout) {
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

        engine->Pause();
        engine->PassTime(100);
        engine->Resume();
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

TEST_F(AudioTest, NoClipClicksAtItsEndsAndNoLoopAtItsSeam) {
    for (const auto& [name, length] : Assets::Read("audio/clips").Members()) {
        const std::vector<float> samples = Samples(AudioClip::Named(name));
        const bool loops = name == "background" || name == "comic";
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

    for (float& sample : mix) sample *= 36;
    Limiter().Apply(mix);
    EXPECT_THAT(mix, testing::Each(testing::FloatNear(0, Limiter::CEILING + 1e-6f)));
}

}  // namespace
