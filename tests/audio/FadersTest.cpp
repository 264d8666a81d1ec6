/*
 * Runs sound faders frame by frame and compares the volume with rate times elapsed time; later
 * tests start such fades by moving a player capsule into trigger zones. Some faders need one flag
 * or call and carry on by themselves to their limit, while PlayMusic moves one step per call and
 * stands still otherwise. Checks made in mid-fade allow a small tolerance for frame steps, whereas
 * several end levels are compared exactly, because the fade has to land on them.
 */
#include "audio/AudioFixture.h"
#include "audio/FadeNightSound.h"
#include "audio/PlayMusic.h"
#include "audio/TriggerNightSoundHigh.h"
#include "audio/TriggerNightSoundLow.h"
#include "audio/backgroundSound.h"
#include "audio/fadeBGsounds.h"
#include "audio/fadeBGsoundsBR.h"
#include "audio/fadeMusic.h"
#include "audio/fadeUpDownTeddyMusic.h"
#include "audio/fadecrickers.h"
#include "audio/triggerForestSound.h"
#include "platform/bodies/CharacterMover.h"
#include "platform/bodies/Collider.h"

namespace wendra {
namespace {

using Faders = testing::AudioFixture;

TEST_F(Faders, BackgroundSoundFadesLinearlyAndLandsExactly) {
    // Both directions run at 0.3 a second, so 0.2 s up from 0 gives 0.06 and 0.5 s down from 0.5
    // gives 0.35. Fading up ends at 0.1 and fading down at 0. upAfter and downAfter tell whether
    // the fade is still under way, since its flag is cleared when it arrives.
    struct Case {
        const char* what;
        float start;
        bool up, down;
        double seconds;
        float volume; // after that long
        bool upAfter, downAfter;
    } cases[] = {
        {"up at 0.3 a second", 0.0f, true, false, 0.2, 0.06f, true, false},
        {"up stops at exactly 0.1", 0.0f, true, false, 1.0, 0.1f, false, false},
        {"up from above the ceiling snaps to it", 0.5f, true, false, 0.05, 0.1f, false, false},
        {"down at 0.3 a second", 0.5f, false, true, 0.5, 0.35f, false, true},
        {"down ends at exactly 0", 0.1f, false, true, 1.0, 0.0f, false, false},
        {"both at once: up wins, down is cleared", 0.0f, true, true, 0.1, 0.0f, true, false},
    };
    for (auto& c : cases) {
        // A world for each case, so that no fader from an earlier one runs along.
        World w;
        GameObject& o = w.createObject(c.what);
        auto& s = o.addComponent<AudioSource>();
        s.volume = c.start;
        auto& bg = o.addComponent<backgroundSound>();
        w.step(kFrame); // started
        bg.fadeUp = c.up;
        bg.fadeDown = c.down;
        w.runSeconds(c.seconds, kFrame);
        // rfind with position 0 can match only at the very start, so this picks out the last case.
        // Its volume is worked out below instead of being taken from the table, because the first
        // frame's rise is cancelled and does not count.
        if (std::string(c.what).rfind("both", 0) == 0) {
            // Both steps ran in the first frame (+0.3 dt, -0.3 dt), then only the fade up.
            EXPECT_NEAR(float(s.volume), 0.3f * float(c.seconds - kFrame), 1e-3f) << c.what;
        } else {
            EXPECT_NEAR(float(s.volume), c.volume, 1e-3f) << c.what;
        }
        if (c.volume == 0.0f && !c.down) continue;
        EXPECT_EQ(bg.fadeUp, c.upAfter) << c.what;
        EXPECT_EQ(bg.fadeDown, c.downAfter) << c.what;
    }
}

TEST_F(Faders, NightSoundRisesToItsLevelAndFallsToAMurmur) {
    GameObject& o = make("Night");
    auto& s = sourceOn(o, 0);
    auto& n = add<FadeNightSound>(o);
    frames(1);
    EXPECT_TRUE(n.gameStart);
    seconds(2);
    EXPECT_NEAR(float(s.volume), 0.05f * 2, 2e-3f) << "the start fades in at 0.05 a second";
    // At 0.05 a second the level of 0.4 is reached after 8 s. These 7 s make 9 in all, which would
    // give 0.45 if the fade did not stop.
    seconds(7);
    EXPECT_FALSE(n.gameStart);
    EXPECT_EQ(float(s.volume), 0.4f) << "the start's fade ends on the night's level, not a step past it";

    n.fadeDown();
    seconds(0.25);
    EXPECT_NEAR(float(s.volume), 0.3f, 2e-3f) << "coming in lowers it at 0.4 a second";
    seconds(1);
    EXPECT_FALSE(n.soundLow);
    // Lowering ends on the first frame that falls under 0.15 and does not snap to a fixed level.
    // The result therefore lies at most one frame's step, 0.4 * kFrame, below 0.15; the further
    // 1e-4 allows for float rounding.
    EXPECT_LT(float(s.volume), 0.15f) << "a murmur: just under 0.15";
    EXPECT_GT(float(s.volume), 0.15f - 0.4f * float(kFrame) - 1e-4f);

    // Where the murmur ends depends on the frame steps, so the rise is measured from the value
    // actually reached.
    float murmur = s.volume;
    n.fadeUp();
    seconds(0.25);
    EXPECT_NEAR(float(s.volume), murmur + 0.1f, 2e-3f) << "going out raises it at 0.4 a second";
    seconds(1);
    EXPECT_FALSE(n.soundHigh);
    EXPECT_EQ(float(s.volume), 0.4f);

    s.volume = 0.5f; // louder than the night by other means: lowering waits for it
    n.fadeDown();
    frames(30);
    EXPECT_TRUE(n.soundLow);
    EXPECT_EQ(float(s.volume), 0.5f);
    s.volume = 0.3f;
    n.fadeUp();
    // Both requests are made before a frame runs; by the next one the raise must be dropped and
    // the lowering kept.
    n.fadeDown();
    frames(1);
    EXPECT_FALSE(n.soundHigh) << "lowering wins over raising";
    EXPECT_TRUE(n.soundLow);
    frames(1);
    EXPECT_LT(float(s.volume), 0.3f);
}

TEST_F(Faders, MusicFadesOneStepEachTimeItIsAsked) {
    GameObject& o = make("Music");
    auto& s = sourceOn(o, 0.5f);
    s.loop = true;
    auto& m = add<PlayMusic>(o);
    frames(1);
    EXPECT_TRUE(s.isPlaying()) << "it starts with its scene";
    // One call per frame for 30 frames is half a second of fading, which takes 0.2 * 0.5 = 0.1 off
    // the volume.
    for (int i = 0; i < 30; ++i) {
        m.fadeDown();
        frames(1);
    }
    EXPECT_NEAR(float(s.volume), 0.5f - 0.2f * 0.5f, 1e-3f) << "0.2 a second of the frames it was asked in";
    seconds(1);
    EXPECT_NEAR(float(s.volume), 0.4f, 1e-3f) << "not asked, it stands";
    // 60 calls make a full second, so the volume goes from 0.4 to 0.6, past the 0.5 that the
    // source started with.
    for (int i = 0; i < 60; ++i) {
        m.fadeUp();
        frames(1);
    }
    EXPECT_NEAR(float(s.volume), 0.6f, 1e-3f);
    m.stopAudio();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Faders, HuntMusicFadesOutWhileSheHuntsAndComesBack) {
    GameObject& o = make("HouseMusic");
    auto& s = sourceOn(o, 0.3f);
    auto& m = add<fadeMusic>(o);
    m.playMusic = true;
    frames(1);
    EXPECT_TRUE(m.musicOn);
    EXPECT_TRUE(s.isPlaying());
    m.momHunting = true;
    seconds(0.5);
    EXPECT_NEAR(float(s.volume), 0.2f, 0.005f) << "out at 0.2 a second while she hunts";
    // Fading 0.3 out at 0.2 a second takes 1.5 s; with the half second above, 1.6 s have now
    // passed.
    seconds(1.1);
    EXPECT_TRUE(m.stopFade);
    EXPECT_EQ(float(s.volume), 0.0f);
    // The source may stop one frame after the volume has reached 0, so this is checked a frame
    // later.
    frames(1);
    EXPECT_FALSE(s.isPlaying()) << "stopped once silent";
    // The way back runs at 0.2 a second too: 0.1 after half a second, and the 0.3 it began with
    // after 1.5 s, where the fade ends and stopFade is cleared.
    m.momHunting = false;
    seconds(0.5);
    EXPECT_TRUE(s.isPlaying()) << "she gave up: the music plays again";
    EXPECT_NEAR(float(s.volume), 0.1f, 0.01f);
    seconds(2);
    EXPECT_FALSE(m.stopFade);
    EXPECT_FLOAT_EQ(float(s.volume), 0.3f);
}

TEST_F(Faders, TeddyMusicFadesByItsThreeRates) {
    GameObject& o = make("TeddyMusic");
    auto& s = sourceOn(o, 0);
    auto& t = add<fadeUpDownTeddyMusic>(o);
    frames(1);
    t.startFade = true;
    seconds(1);
    EXPECT_NEAR(float(s.volume), 0.2f, 0.01f) << "in at 0.2 a second";
    EXPECT_FALSE(t.musicOn);
    // The full level of 0.7 takes 3.5 s at 0.2 a second, so after 4 s the fade is over and musicOn
    // is set.
    seconds(3);
    EXPECT_TRUE(t.musicOn);
    EXPECT_FLOAT_EQ(float(s.volume), 0.7f);
    EXPECT_TRUE(s.isPlaying());
    t.startFade = false;
    seconds(1);
    EXPECT_NEAR(float(s.volume), 0.6f, 0.01f) << "out at 0.1 a second";
    // Silence is 7 s away from 0.7 at 0.1 a second, and this makes 7.5 s.
    seconds(6.5);
    EXPECT_FALSE(s.isPlaying()) << "stopped at 0";
    t.startFade = true;
    seconds(4);
    // startFade is still set, so the capture has to override it. Two seconds at 0.05 take 0.7 down
    // to 0.6; silence needs 14 s, and the 13 s that follow make 15. At the end both flags are
    // cleared.
    t.playerCaught = true;
    seconds(2);
    EXPECT_NEAR(float(s.volume), 0.6f, 0.01f) << "after a capture, out at 0.05 a second";
    seconds(13);
    EXPECT_FALSE(t.playerCaught);
    EXPECT_FALSE(t.startFade);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Faders, CricketsWaitSevenSecondsThenRise) {
    GameObject& o = make("Crickets");
    auto& s = sourceOn(o, 0);
    auto& c = add<fadecrickers>(o);
    seconds(6.9);
    EXPECT_FALSE(c.startFade);
    EXPECT_EQ(float(s.volume), 0.0f);
    // This makes 8.1 s in all, so about 1.1 s of the rise have run when the volume is checked.
    seconds(1.2);
    EXPECT_TRUE(c.startFade);
    EXPECT_NEAR(float(s.volume), 0.2f, 0.03f);
}

// The ambience triggers react to the player's capsule walking in, through real trigger volumes.
class AmbienceTriggers : public testing::AudioFixture {
protected:
    // The box is 3 high, so callers pass a height of 1.5 to stand it on the floor, whose top is at
    // 0.
    GameObject& zone(const char* name, Vec3 at) {
        GameObject& z = make(name);
        z.transform().setPosition(at);
        auto& c = add<BoxCollider>(z);
        c.size = {2, 3, 2};
        c.isTrigger = true;
        return z;
    }
    void SetUp() override {
        AudioFixture::SetUp();
        GameObject& floor = make("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        add<BoxCollider>(floor).size = {40, 1, 40};
        player = &make("Player");
        player->setTag("Player");
        // Well outside the zones, which the tests place at x = 0 and x = 6, so that a later move
        // counts as an entry.
        player->transform().setPosition({-10, 0.1f, 0});
        auto& m = add<CharacterMover>(*player);
        m.radius = 0.4f;
        m.height = 2;
        // Half the height of 2, so the object's position is at the capsule's feet.
        m.center = {0, 1, 0};
    }
    // Jumps straight to the place without crossing the ground between. The three frames let the
    // trigger notice the player, and they already count towards a fade that it starts.
    void walkTo(Vec3 p) {
        player->transform().setPosition(p);
        frames(3);
    }
    GameObject* player = nullptr;
};

TEST_F(AmbienceTriggers, ADoorwayCrossFadesTwoAmbiences) {
    GameObject& hall = make("HallSound");
    sourceOn(hall, 0.1f);
    auto& a = add<backgroundSound>(hall);
    GameObject& cellar = make("CellarSound");
    sourceOn(cellar, 0);
    auto& b = add<backgroundSound>(cellar);
    GameObject& z = zone("CellarDoor", {0, 1.5f, 0});
    auto& x = add<fadeBGsounds>(z);
    x.Sound1 = &a;
    x.Sound2 = &b;
    GameObject& crate = make("Crate"); // not the player: nothing happens
    crate.transform().setPosition({0, 1, 0});
    add<BoxCollider>(crate).size = {0.3f, 0.3f, 0.3f};
    frames(3);
    EXPECT_FALSE(a.fadeDown);
    walkTo({0, 0.1f, 0});
    // Accepts a fade that is still flagged or a volume that has already dropped, so the check does
    // not depend on the exact frame of the entry.
    EXPECT_TRUE(a.fadeDown || float(hall.getComponent<AudioSource>()->volume) < 0.1f);
    seconds(1);
    EXPECT_EQ(float(hall.getComponent<AudioSource>()->volume), 0.0f);
    EXPECT_FLOAT_EQ(float(cellar.getComponent<AudioSource>()->volume), 0.1f);
    EXPECT_FALSE(b.fadeUp);
}

TEST_F(AmbienceTriggers, TheWellsMouthCrossFadesAndArmsTheLandingBelow) {
    GameObject& garden = make("GardenSound");
    auto& gs = sourceOn(garden, 0.1f);
    auto& a = add<backgroundSound>(garden);
    GameObject& shaft = make("ShaftSound");
    auto& ss = sourceOn(shaft, 0);
    auto& b = add<backgroundSound>(shaft);
    GameObject& bottom = make("Bottom");
    bottom.setActive(false);
    GameObject& z = zone("Mouth", {0, 1.5f, 0});
    auto& x = add<fadeBGsoundsBR>(z);
    x.Sound1 = &a;
    x.Sound2 = &b;
    x.landSoundTrigger = &bottom;
    frames(3);
    EXPECT_FALSE(bottom.activeSelf());
    walkTo({0, 0.1f, 0});
    EXPECT_TRUE(bottom.activeSelf());
    seconds(0.2);
    // The three frames of walkTo and the 0.2 s above make 0.25 s, so 0.3 * 0.25 = 0.075 has moved
    // from one sound to the other: 0.025 is left here and 0.075 is reached there.
    EXPECT_NEAR(float(gs.volume), 0.1f - 0.3f * 0.25f, 0.01f);
    EXPECT_NEAR(float(ss.volume), 0.3f * 0.25f, 0.01f);
    seconds(1);
    EXPECT_EQ(float(gs.volume), 0.0f);
    EXPECT_FLOAT_EQ(float(ss.volume), 0.1f);
}

TEST_F(AmbienceTriggers, TheNightRisesOutsideAndFallsIndoors) {
    GameObject& night = make("Night");
    auto& s = sourceOn(night, 0.2f);
    auto& n = add<FadeNightSound>(night);
    frames(1);
    // gameStart is on after the component's first frame, so it is cleared only now; otherwise the
    // slow rise of the start would mix with the zone's fade.
    n.gameStart = false;
    GameObject& outside = zone("Outside", {0, 1.5f, 0});
    add<TriggerNightSoundHigh>(outside).nightSoundHolder = &n;
    GameObject& inside = zone("Inside", {6, 1.5f, 0});
    add<TriggerNightSoundLow>(inside).nightSoundHolder = &n;
    walkTo({0, 0.1f, 0}); // in from its first frame: 0.3 s of fade with these
    seconds(0.25);
    EXPECT_NEAR(float(s.volume), 0.32f, 0.01f) << "up at 0.4 a second";
    seconds(0.5);
    EXPECT_EQ(float(s.volume), 0.4f);
    walkTo({6, 0.1f, 0});
    seconds(0.25);
    // Again 0.3 s with the walk's frames: 0.4 - 0.4 * 0.3 = 0.28.
    EXPECT_NEAR(float(s.volume), 0.28f, 0.01f) << "down at 0.4 a second";
    seconds(1);
    EXPECT_LT(float(s.volume), 0.15f);
    EXPECT_GT(float(s.volume), 0.13f);
    walkTo({0, 0.1f, 0});
    seconds(1);
    EXPECT_EQ(float(s.volume), 0.4f) << "every entry raises it again";
}

TEST_F(AmbienceTriggers, TheForestGoesQuietThirtySecondsAfterTheFirstEntry) {
    GameObject& forest = make("ForestSound");
    forest.setActive(false);
    GameObject& z = zone("Garden", {0, 1.5f, 0});
    add<triggerForestSound>(z).soundHolder = &forest;
    walkTo({0, 0.1f, 0});
    EXPECT_TRUE(forest.activeSelf());
    seconds(10);
    walkTo({-10, 0.1f, 0});
    walkTo({0, 0.1f, 0}); // a second entry, a second timer
    // With the frames of the three walks, this ends about 29.95 s after the first entry, just
    // short of its 30 s. The next 0.4 s pass that mark, while the timer of the second entry would
    // run until about 40 s.
    seconds(20 - 0.2);
    EXPECT_TRUE(forest.activeSelf());
    seconds(0.4);
    EXPECT_FALSE(forest.activeSelf()) << "the first timer to finish silences it";
}

} // namespace
} // namespace wendra
