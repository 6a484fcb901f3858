/*
 * Plays a small made-up puppet through SkeletalAnimation and checks events, poses, attachments and
 * error messages, then loads the figures shipped with the game. The fixture records raised events
 * and completed animations in one list, so their order can be compared. Jump advances the
 * animation by a chosen time in a single frame, which lets one frame cross several keys, events or
 * loop ends.
 */
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/FatalError.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr const char* PUPPET = R"({
  "bones": [{"name": "root", "scale": 2}, {"name": "arm", "parent": "root", "x": 10},
            {"name": "hand", "parent": "arm", "x": 5}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "hand"}],
  "skins": {
    "default": {"slots": {"hand": {"hand": "effects/dot", "fist": "effects/star"}}},
    "long": {"bones": {"hand": {"x": 20}}, "slots": {"hand": "effects/ring"}}
  },
  "animations": {
    "wave": {
      "duration": 1,
      "bones": {"arm": {"x": [[0, 0, "inQuad"], [1, 8]], "rotation": [[0.5, 0], [1, 90]]}},
      "slots": {"hand": {"attachment": [[0.5, "fist"], [0.9, null]]}},
      "events": [[0, "first"], [0.5, "middle"], [1, "last"]]
    },
    "grow": {"duration": 1, "bones": {"root": {"scale": [[0, 3]]}}, "events": [[0, "grown"]]}
  }
})";

class SkeletalAnimationTest : public EngineTest {
protected:
    SkeletalAnimationTest() {
        Assets::Substitute("skeletons/puppet", PUPPET);
        puppet = Spawn<SkeletalAnimation>("puppet");
        puppet->EventRaised += [this](std::string_view name) { heard.emplace_back(name); };
        puppet->Completed += [this](std::string_view name) { heard.push_back("end of " + std::string(name)); };
    }

    // Lets one frame stand for this much of the animation.
    void Jump(float seconds) {
        // The frame lasts 1/64 second, so a scale of seconds * 64 yields just the wanted time;
        // both factors of 64 are exact in binary.
        puppet->timeScale = seconds * 64;
        engine->Frame(1.0 / 64);
    }

    // Runs the action inside the event's own callback, where replacing, hiding or destroying the
    // puppet is hardest to handle.
    void When(std::string event, Action action) {
        puppet->EventRaised += [event, action](std::string_view name) {
            if (name == event) action();
        };
    }

    void ExpectHandAt(float x, float y) {
        EXPECT_NEAR(puppet->BoneToFigure("hand").origin.x, x, 1e-3);
        EXPECT_NEAR(puppet->BoneToFigure("hand").origin.y, y, 1e-3);
    }

    Ref<SkeletalAnimation> puppet;
    std::vector<std::string> heard;
};

TEST_F(SkeletalAnimationTest, RaisesEachEventOnceWhateverTheFrameLength) {
    // The smallest step covers 100 / 60, about 1.67 seconds, so even that passes the one-second
    // end, and the frames after it must raise nothing more.
    for (const float step : {1 / 60.0f, 0.5f, 7.0f, INFINITY}) {
        heard.clear();
        puppet->Play("wave");
        for (int i = 0; i < 100; ++i) Jump(step);
        EXPECT_THAT(heard, ElementsAre("first", "middle", "last", "end of wave")) << step;
        EXPECT_FALSE(puppet->IsPlaying());
        EXPECT_EQ(puppet->AnimationName(), "wave");
    }
}

TEST_F(SkeletalAnimationTest, ALongFrameRaisesEveryPassOfALoop) {
    puppet->Play("wave", true);
    Jump(2.25f);
    // 2.25 seconds are two whole passes and a quarter, in which only the event at 0 is due.
    EXPECT_THAT(heard, ElementsAre("first", "middle", "last", "end of wave", "first", "middle", "last", "end of wave",
                                   "first"));
    EXPECT_FLOAT_EQ(puppet->TrackTime(), 0.25f);
}

TEST_F(SkeletalAnimationTest, AHandlerThatReplacesTheAnimationSilencesTheOldOne) {
    puppet->Started += [this](std::string_view name) { heard.push_back("start of " + std::string(name)); };
    When("middle", [this] { puppet->Play("grow"); });
    puppet->Play("wave", true);
    Jump(5);
    // The rest of the five seconds is dropped with the old animation. "grown" sits at time 0 of
    // the new one but waits for the next frame.
    EXPECT_THAT(heard, ElementsAre("start of wave", "first", "middle", "start of grow"));
    Jump(0.1f);
    EXPECT_EQ(heard.back(), "grown");
}

TEST_F(SkeletalAnimationTest, AHandlerMayHideOrDestroyTheObject) {
    When("first", [this] { puppet->Owner().SetActive(false); });
    When("middle", [this] { puppet->Owner().DestroyNow(); });
    puppet->Play("wave");
    Jump(5);
    Jump(5);
    // Hiding at time 0 stops the pass there, and the second jump does nothing. Once shown, the
    // puppet goes on to "middle", which destroys it before "last".
    EXPECT_THAT(heard, ElementsAre("first"));
    puppet->Owner().SetActive(true);
    Jump(5);
    EXPECT_THAT(heard, ElementsAre("first", "middle"));
    EXPECT_EQ(CaughtCount(), 0);
}

TEST_F(SkeletalAnimationTest, SeekingSkipsTheEventsItJumpsOver) {
    puppet->Play("wave");
    puppet->SetTrackTime(0.75f);
    Jump(1);
    // From 0.75 on only the event at 1 is left; those at 0 and 0.5 count as passed.
    EXPECT_THAT(heard, ElementsAre("last", "end of wave"));
}

TEST_F(SkeletalAnimationTest, PosesFollowKeysTracksAndSkins) {
    // At rest the root's scale doubles the chain: 2 * (10 + 5) = 30.
    ExpectHandAt(30, 0);
    puppet->Play("wave");
    Jump(0.5f);
    // Half the time with inQuad gives a quarter of the 8: 2 * (10 + 2 + 5) = 34. The rotation is
    // still at its first key, 0.
    ExpectHandAt(34, 0);
    Jump(2);
    // The ended animation keeps its last pose: the arm at 2 * 18 = 36, turned by 90 degrees, so
    // the hand's 5 point upwards as 10.
    ExpectHandAt(36, 10);
    puppet->SetSkin("long");
    // The skin's 20 replaces the hand's 5 rather than adding to it: 2 * 20 = 40.
    ExpectHandAt(36, 40);
    puppet->Play("grow", false, 1);
    // Track 1 adds its scale to the pose of track 0. The key multiplies the root's own scale, 2 *
    // 3 = 6, giving 6 * 18 and 6 * 20.
    ExpectHandAt(108, 120);
    puppet->ClearTracks();
    ExpectHandAt(60, 0);

    puppet->Owner().SetPosition({1, 2, 0});
    // The skin outlasts ClearTracks, so the hand is at 2 * (10 + 20) = 60 figure units, which make
    // 0.6 in the scene.
    EXPECT_FLOAT_EQ(puppet->BonePosition("hand").x, 1.6f);
}

TEST_F(SkeletalAnimationTest, AttachmentsComeFromKeysThenCodeThenTheSkin) {
    EXPECT_EQ(puppet->SpriteIn("hand"), "effects/dot");
    puppet->SetSkin("long");
    EXPECT_EQ(puppet->SpriteIn("hand"), "effects/ring");
    puppet->SetAttachment("hand", "effects/puff");
    puppet->Play("wave");
    // The first attachment key lies at 0.5, so until then the one set from code holds.
    EXPECT_EQ(puppet->SpriteIn("hand"), "effects/puff");
    Jump(0.5f);
    // The skin "long" has no "fist", so the default skin supplies it.
    EXPECT_EQ(puppet->SpriteIn("hand"), "effects/star");
    Jump(0.5f);
    // A null key empties the slot; it doesn't fall back to the code's or the skin's attachment.
    EXPECT_EQ(puppet->SpriteIn("hand"), "");
    // Setting the figure again also drops the skin, the animation and the attachment set from
    // code.
    puppet->SetFigure("puppet");
    EXPECT_EQ(puppet->SpriteIn("hand"), "effects/dot");
}

TEST_F(SkeletalAnimationTest, MistakesAreNamed) {
    EXPECT_THAT([this] { puppet->Play("dance"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("dance")));
    EXPECT_THAT([] { Figure::Named("puppet:short"); }, ThrowsMessage<FatalError>(HasSubstr("puppet:short")));

    const std::pair<std::string, std::string> cases[]{
        {R"("bones": {"leg": {}})", "bones.leg names no bone"},
        {R"("bones": {"root": {"z": [[0, 1]]}})", "root.z is not a channel"},
        {R"("bones": {"root": {"x": [[1, 1], [0, 2]]}})", "x[1] is out of order"},
        {R"("bones": {"root": {"x": [[0, 1, "wobble"]]}})", "x[0] names an unknown ease"},
        {R"("events": [[2, "late"]])", "comes after the end"},
    };
    for (const auto& [keys, problem] : cases) {
        // Each case is spliced into the same one-bone figure with a one-second animation, so it is
        // the single mistake in it. The name is reused, so a failed load must not be remembered.
        Assets::Substitute("skeletons/broken",
                           R"({"bones": [{"name": "root"}], "animations": {"a": {"duration": 1, )" + keys + "}}}");
        EXPECT_THAT([] { Figure::Named("broken"); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("skeletons/broken.json"), HasSubstr(problem))));
    }
}

TEST_F(SkeletalAnimationTest, EveryShippedFigureLoadsAndFindsItsSprites) {
    int figures = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "skeletons")) {
        const std::string rigName = file.path().stem();
        const Rig& rig = Figure::Named(rigName).GetRig();
        for (const auto& [skinName, skin] : rig.skins) {
            const Figure& figure = Figure::Named(rigName + ":" + skinName);
            const auto expectSprite = [&](const Rig::Attachment& attachment) {
                const std::string& sprite = attachment.spriteName;
                EXPECT_TRUE(sprite.empty() || Sprite::Find(sprite)) << figure.Name() << " lacks " << sprite;
            };
            for (int slot = 0; slot < int(rig.slots.size()); ++slot) {
                for (const auto& [name, attachment] : skin.slots[slot]) expectSprite(attachment);
                // The slot's own attachment names are resolved through the figure, which also
                // covers those a skin leaves to another one.
                for (const std::string& name : rig.slots[slot].attachments) expectSprite(figure.Resolve(slot, name));
            }
            ++figures;
        }
    }
    // Counts figures by skin, not by file, so that a folder with few or no skeletons can't pass.
    EXPECT_GT(figures, 36);
}

}  // namespace
