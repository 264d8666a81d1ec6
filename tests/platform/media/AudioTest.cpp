/*
 * Plays short clips through an AudioSource and checks when each one counts as over, what is logged
 * and how volume is limited. A clip is described by a name and a length, and frames of a sixtieth
 * of a second stand in for listening: 30 frames finish a half-second clip. The tests also cover
 * what suspends or ends a sound, such as the listener's pause, stop() and hiding the object. The
 * last one follows the temporary object made for a sound played at a point.
 */
#include "MediaFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

#include <gmock/gmock.h>

namespace wendra {
namespace {

using ::testing::ElementsAre;

class AudioPlayback : public testing::MediaFixture {
protected:
    void SetUp() override {
        // At 60 frames a second "creak" lasts 30 frames and "drip" 15. The frame counts in the
        // tests below rest on these two lengths.
        world.assets().addAudioClip({"creak", 0.5f, "", ""});
        world.assets().addAudioClip({"drip", 0.25f, "", ""});
        src.clip = world.assets().audioClip("creak");
    }
    // The door is declared before the source because the source is added to it while the members
    // are being initialised.
    GameObject& door = make("Door");
    AudioSource& src = add<AudioSource>(door);
};

TEST_F(AudioPlayback, IsPlayingEndsWithTheClipInRealTime) {
    // Scales 0 and 3 would hold the clip or end it after 10 frames if it followed scaled time. The
    // same 29 and 30 frame limits must fit all three.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        world.time().timeScale = scale;
        src.play();
        frames(29);
        EXPECT_TRUE(src.isPlaying()) << "time scale " << scale;
        frames(1);
        EXPECT_FALSE(src.isPlaying())
            << "a 0.5 s clip is over after 30 frames whatever the time scale " << scale;
    }
}

TEST_F(AudioPlayback, PlayRestartsAndLogsEveryTime) {
    src.play();
    frames(20);
    src.play();
    EXPECT_DOUBLE_EQ(src.time(), 0);
    // By now 49 frames have passed since the first play(), well beyond the clip's 30, so only a
    // real restart can keep it playing.
    frames(29);
    EXPECT_TRUE(src.isPlaying()) << "the restart counts from the second play";
    EXPECT_THAT(eventsOf("sound"), ElementsAre("sound Door creak", "sound Door creak"));
}

TEST_F(AudioPlayback, LoopingClipsPlayUntilStopped) {
    src.loop = true;
    src.play();
    frames(100);
    EXPECT_TRUE(src.isPlaying());
    // 100 frames are about 1.667 s. Three full passes take 1.5 s of that, which leaves the
    // playhead near 0.167 in the fourth.
    EXPECT_NEAR(src.time(), 100.0 / 60 - 1.5, 1e-4);
    src.stop();
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioPlayback, VolumeIsClampedAsItIsWritten) {
    src.volume = 0.2f;
    // 0.2 - 0.3 would be -0.1. The limit is applied on the write itself, so the stored value is 0
    // and the next addition starts from there.
    src.volume -= 0.3f;
    EXPECT_EQ(float(src.volume), 0.0f) << "a fade-out lands on exactly 0";
    src.volume += 5;
    EXPECT_EQ(float(src.volume), 1.0f);
    // An empty string means the write was accepted: a number out of range is limited, while text
    // is refused with a message and leaves the old value in place.
    EXPECT_EQ(setField(src, "volume", Value(1.7)), "");
    EXPECT_EQ(getField(src, "volume").number(), 1.0);
    EXPECT_EQ(setField(src, "volume", Value(-2)), "");
    EXPECT_EQ(getField(src, "volume").number(), 0.0);
    EXPECT_NE(setField(src, "volume", Value("loud")), "");
    EXPECT_EQ(getField(src, "volume").number(), 0.0) << "a bad write changes nothing";
}

TEST_F(AudioPlayback, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    GameObject& menu = make("Menu");
    auto& click = add<AudioSource>(menu);
    click.clip = world.assets().audioClip("creak");
    click.ignoreListenerPause = true;
    src.play();
    click.play();
    src.playOneShot(world.assets().audioClip("drip"));
    world.audio().setListenerPaused(true);
    // Four times the length of the clip, so the held sounds would be long over if the pause did
    // not reach them.
    frames(120);
    EXPECT_TRUE(src.isPlaying()) << "held, not ended";
    EXPECT_DOUBLE_EQ(src.time(), 0);
    EXPECT_EQ(src.oneShots().size(), 1u);
    EXPECT_FALSE(click.isPlaying()) << "the menu's click ignores the pause";
    world.audio().setListenerPaused(false);
    // Both held sounds resume from where they were, and 30 frames are enough for the clip as well
    // as the shorter one-shot.
    frames(30);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(src.oneShots().empty());
}

TEST_F(AudioPlayback, OneShotsPlayOnTopAndStopWithTheSource) {
    src.play();
    // The requested volume of 1.5 is stored as 1.
    src.playOneShot(world.assets().audioClip("drip"), 1.5f);
    ASSERT_EQ(src.oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(src.oneShots()[0].volume, 1);
    frames(15);
    EXPECT_TRUE(src.oneShots().empty()) << "a 0.25 s one-shot is over after 15 frames";
    EXPECT_TRUE(src.isPlaying());
    src.playOneShot(world.assets().audioClip("drip"));
    src.stop();
    EXPECT_TRUE(src.oneShots().empty());
    // A null clip logs a fault but no "sound" line, which is why three sound lines are expected
    // for four one-shot and play calls.
    src.playOneShot(nullptr);
    EXPECT_THAT(eventsOf("sound"), ElementsAre("sound Door creak", "sound Door drip", "sound Door drip"));
    EXPECT_THAT(faults(), ElementsAre("fault AudioSource on Door: one-shot without a clip"));
}

TEST_F(AudioPlayback, PlayOnAwakeStartsOnEveryShow) {
    GameObject& holder = make("crashSound");
    // The holder is hidden before the source is added and set up, so nothing can start until the
    // first showing.
    holder.setActive(false);
    auto& s = add<AudioSource>(holder);
    s.clip = world.assets().audioClip("creak");
    s.playOnAwake = true;
    frames(5);
    EXPECT_FALSE(s.isPlaying());
    holder.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    frames(10);
    holder.setActive(false);
    EXPECT_FALSE(s.isPlaying()) << "hiding the holder silences it";
    // Showing the holder again starts the clip from 0 and does not resume at the tenth frame where
    // it was hidden.
    holder.setActive(true);
    EXPECT_DOUBLE_EQ(s.time(), 0);
    EXPECT_THAT(eventsOf("sound"), ElementsAre("sound crashSound creak", "sound crashSound creak"));
}

TEST_F(AudioPlayback, ClipAtPointLogsPlaysAndCleansUp) {
    GameObject* o = world.audio().playClipAtPoint(world.assets().audioClip("creak"), Vec3(1, 0, 2.5f), 3);
    ASSERT_NE(o, nullptr);
    auto* s = o->getComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume, 1);
    EXPECT_THAT(eventsOf("oneshot"), ElementsAre("oneshot creak at (1, 0, 2.5)"));
    EXPECT_TRUE(eventsOf("sound").empty()) << "a one-off is logged once, as a one-off";
    // Thirty frames play the clip out, and with the 31st the temporary object is gone. The
    // pointers taken above must not be used after this.
    frames(31);
    EXPECT_EQ(world.findAny("One shot audio"), nullptr);
    EXPECT_EQ(world.audio().playClipAtPoint(nullptr, Vec3(0), 1), nullptr);
    EXPECT_EQ(faults().size(), 1u);
}

} // namespace
} // namespace wendra
