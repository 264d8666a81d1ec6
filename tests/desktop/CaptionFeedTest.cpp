// Captions for the sounds that matter, with where they come from; none for the player's own
// footsteps or for clicks and music; a repeated sound keeps one line up.
#include "platform/desktop/CaptionFeed.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// Sounds are played into a world around a listener at the origin, and the feed turns what it finds
// there into lines of text when updated. The feed keeps its own time from the step passed to
// update; the world's clock is never run here. Reading through lines() is itself an update and
// moves that time on by 0.1 s.
class Captions : public ::testing::Test {
protected:
    World world;
    CaptionFeed feed;

    Captions() {
        // The caption follows the kind, not the name: the clip called creak is of kind door and
        // reads as a door opening.
        for (auto [name, kind] : {std::pair{"steps", "step"},
                                  {"creak", "door"},
                                  {"snap", "trap"},
                                  {"hush", "voice"},
                                  {"tick", "click"},
                                  {"theme", "music"}})
            world.assets().addAudioClip(AudioClip{name, 0.5f, kind, ""});
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>(); // at the origin, facing +z
        feed.enabled = true;
    }
    void at(const char* clip, Vec3 where) {
        world.audio().playClipAtPoint(world.assets().audioClip(clip), where);
    }
    std::vector<std::string> lines() {
        feed.update(world, 0.1f);
        std::vector<std::string> out;
        for (auto& l : feed.lines())
            out.push_back(l.text);
        return out;
    }
};

TEST_F(Captions, ImportantSoundsAreCaptionedWithWhereTheyAre) {
    at("steps", {0, 0, -6});
    EXPECT_EQ(lines(), (std::vector<std::string>{"Footsteps behind you"}));
    at("creak", {5, 0, 1});
    at("snap", {-4, 0, 0.5f});
    at("hush", {0, 0, 30});
    // The footsteps are still listed because only 0.2 s of feed time has passed, and newer lines
    // come after older ones.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"Footsteps behind you", "A door opens to your right",
                                        "A trap snaps shut to your left", "Wendra's voice ahead, far away"}));
}

TEST_F(Captions, ThePlayersOwnStepsClicksAndMusicAreNot) {
    // Placed steps half a metre away count as the player's own, while those six metres off in the
    // other tests are captioned.
    at("steps", {0, 0, 0.5f});
    at("tick", {0, 0, 3});
    world.createObject("Music").addComponent<AudioSource>().playOneShot(world.assets().audioClip("theme"));
    GameObject& feet = world.createObject("Feet");
    auto& src = feet.addComponent<AudioSource>(); // heard flat: the player's own
    src.clip = world.assets().audioClip("steps");
    src.play();
    EXPECT_TRUE(lines().empty());
}

TEST_F(Captions, ARepeatedSoundKeepsOneLineUpUntilItStops) {
    at("steps", {0, 0, -6});
    lines();
    // Twenty rounds of 0.25 s make 5 s, with a new step sound in each, which must renew the one
    // line and not add others.
    for (int i = 0; i < 20; ++i) {
        feed.update(world, 0.25f);
        at("steps", {0, 0, -6});
    }
    EXPECT_EQ(lines().size(), 1u);
    // Four seconds of updates with no new step.
    for (int i = 0; i < 40; ++i)
        feed.update(world, 0.1f);
    EXPECT_TRUE(feed.lines().empty()) << "gone " << CaptionFeed::kShowSeconds << " s after the last step";
}

TEST_F(Captions, SwitchedOffTheyCatchUpSilently) {
    feed.enabled = false;
    at("snap", {3, 0, 0});
    // The feed is still updated while off, so it takes note of the snap and does not find it new
    // once it is switched on.
    EXPECT_TRUE(lines().empty());
    feed.enabled = true;
    EXPECT_TRUE(lines().empty()) << "switching them on does not replay what was heard before";
}

// The house's door sounds, by the kinds its catalogue gives them: a rattle and a shutting are
// doors too, and a drawer is no floorboard though it creaks.
TEST(CaptionWords, DoorsDrawersAndRattlesAreToldApart) {
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"door", "door-open-creak"}, "A door opens"},
        {{"door", "door-close-thud"}, "A door closes"},
        {{"door", "door-locked-rattle"}, "A locked door rattles"},
        {{"slam", "prison-door-clang"}, "A door slams"},
        {{"drawer creak", "drawer-slide-out"}, "A drawer slides"},
        {{"creak", "creaking-floorboard"}, "A floorboard creaks"},
    };
    for (const auto& [clip, words] : cases)
        EXPECT_EQ(CaptionFeed::describe(clip.first, clip.second), std::optional<std::string>(words))
            << clip.second;
}

// The things that fall and call Wendra, by their clips: the thing is named whatever its kind,
// not the thud or the break it makes.
TEST(CaptionWords, FallingThingsAreNamed) {
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"break", "vase-falls-break"}, "A vase breaks"},
        {{"thud", "candlestick-falls-thud"}, "A candlestick falls"},
        {{"break", "picture-falls-glass"}, "A picture falls"},
        {{"thud", "box-falls-thud"}, "A box falls"},
        {{"thud", "plank-falls-thud"}, "A plank falls"},
        {{"clock", "clock-strike"}, "The clock strikes"},
    };
    for (const auto& [clip, words] : cases)
        EXPECT_EQ(CaptionFeed::describe(clip.first, clip.second), std::optional<std::string>(words))
            << clip.second;
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// The house's item sounds by their clips: each says what the hand did, whatever its kind.
TEST(CaptionWords, TheHandsItemSoundsSayWhatItTookOrLoaded) {
    struct Case {
        const char* kind;
        const char* clip;
        const char* words;
    } cases[] = {{"click", "pickup-object", "Something is picked up"},
                 {"click", "pickup-key", "A key is picked up"},
                 {"click", "pickup-crossbow", "The crossbow is picked up"},
                 {"teddy", "pickup-teddy", "The teddy is picked up"},
                 {"splash", "pickup-petrol-can", "Petrol sloshes in the can"},
                 {"click", "crossbow-load-click", "The crossbow is loaded"},
                 {"click", "shotgun-load-click", "The shotgun is loaded"},
                 {"click", "shotgun-loaded-click", "The shotgun is loaded"},
                 {"click", "shotgun-empty-click", "The shotgun is empty"},
                 {"shot", "shotgun-shot", "A gunshot"}};
    for (const Case& c : cases) {
        auto words = CaptionFeed::describe(c.kind, c.clip);
        ASSERT_TRUE(words.has_value()) << c.clip;
        EXPECT_EQ(*words, c.words) << c.clip;
    }
}

} // namespace
} // namespace wendra
