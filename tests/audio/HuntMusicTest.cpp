// The hunts' music: Wendra's rises with her hunt and falls by how it ended; the other pursuers'
// rises over the house's music, which gives way while they hunt.
#include "audio/AudioFixture.h"
#include "audio/FadeHuntMusic.h"
#include "audio/fadeMusic.h"
#include "audio/fadeUpDownWendraHunt.h"

namespace wendra {
namespace {

using HuntMusic = testing::AudioFixture;

TEST_F(HuntMusic, WendrasHuntRisesWithTheHuntAndFallsByHowItEnded) {
    struct Flags {
        // The same set of flags is used twice in a row, once as what the test writes and once as
        // what it expects to find afterwards. They differ where a capture or her being down has
        // faded to 0, since that is when the component clears them.
        bool startFade, playerCaught, wendraSmackPlayer, wendraDead;
    };
    struct Case {
        const char* what;
        // Above 0 this also means that a hunt was already on, so the component's own flags and the
        // source are set to match before the first frame.
        float from;
        Flags set;
        double seconds;
        float volume; // after that long
        bool playing;
        Flags after;
    } cases[] = {
        {"a hunt starts: up at 0.2 a second",
         0.0f,
         {true, false, false, false},
         1.0,
         0.2f,
         true,
         {true, false, false, false}},
        {"and holds at 0.7", 0.0f, {true, false, false, false}, 5.0, 0.7f, true, {true, false, false, false}},
        {"the hunt ends: down at 0.1 a second",
         0.7f,
         {false, false, false, false},
         1.0,
         0.6f,
         true,
         {false, false, false, false}},
        {"and stops at 0",
         0.7f,
         {false, false, false, false},
         7.5,
         0.0f,
         false,
         {false, false, false, false}},
        {"a capture: down at 0.05 a second",
         0.7f,
         {true, true, false, false},
         2.0,
         0.6f,
         true,
         {true, true, false, false}},
        {"and at 0 the hunt and the capture are over",
         0.7f,
         {true, true, false, false},
         14.5,
         0.0f,
         false,
         {false, false, false, false}},
        {"her blow: down at 1.05 a second",
         0.7f,
         {true, true, true, false},
         0.4,
         0.28f,
         true,
         {true, true, true, false}},
        {"and over in two thirds of a second",
         0.7f,
         {true, true, true, false},
         0.75,
         0.0f,
         false,
         {false, false, false, false}},
        {"the blow alone is nothing: the hunt goes on",
         0.7f,
         {true, false, true, false},
         1.0,
         0.7f,
         true,
         {true, false, true, false}},
        {"she is down: down at 0.05 a second",
         0.7f,
         {true, false, false, true},
         2.0,
         0.6f,
         true,
         {true, false, false, true}},
        {"and at 0 the hunt is over and she may come back",
         0.7f,
         {true, false, false, true},
         14.5,
         0.0f,
         false,
         {false, false, false, false}},
        {"a capture with her blow outweighs her being down",
         0.7f,
         {true, true, true, true},
         0.4,
         0.28f,
         true,
         {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        // The clip lasts 60 s and loops, while the longest row runs 14.5 s. A source found stopped
        // was therefore stopped by the component and did not run out.
        w.assets().addAudioClip({"hunt", 60.0f, "music", ""});
        GameObject& o = w.createObject("HuntMusic");
        auto& s = o.addComponent<AudioSource>();
        s.clip = w.assets().audioClip("hunt");
        s.loop = true;
        s.volume = c.from;
        auto& m = o.addComponent<fadeUpDownWendraHunt>();
        if (c.from > 0) {
            // A hunt was on and its music at its level.
            m.startFade = m.musicOn = m.startMusic = true;
            s.play();
        }
        // This frame comes before the row's flags, so that they reach a component that has
        // started. A row that begins at 0.7 spends it with the hunt on, which holds the volume
        // where it is.
        w.step(kFrame);
        m.startFade = c.set.startFade;
        m.playerCaught = c.set.playerCaught;
        m.wendraSmackPlayer = c.set.wendraSmackPlayer;
        m.wendraDead = c.set.wendraDead;
        w.runSeconds(c.seconds, kFrame);
        // At 60 frames a second her blow takes 0.0175 off the volume in each frame, more than this
        // tolerance, so even one frame too many or too few would fail that row.
        EXPECT_NEAR(float(s.volume), c.volume, 0.005f);
        // 0 and 0.7 are the two ends of the fade. Adding up frame steps in floats would seldom hit
        // them exactly, so an exact match shows that the volume is set to the limit once a step
        // would pass it.
        if (c.volume == 0.0f || c.volume == 0.7f) {
            EXPECT_EQ(float(s.volume), c.volume) << "lands on it exactly";
        }
        EXPECT_EQ(s.isPlaying(), c.playing);
        EXPECT_EQ(m.startFade, c.after.startFade);
        EXPECT_EQ(m.playerCaught, c.after.playerCaught);
        EXPECT_EQ(m.wendraSmackPlayer, c.after.wendraSmackPlayer);
        EXPECT_EQ(m.wendraDead, c.after.wendraDead);
        // These are the rows where the music falls. Both flags are already down while it is still
        // fading and audible, as in the row that checks a capture after 2 s, and not just once the
        // source has stopped.
        if (!c.set.startFade || c.set.playerCaught || c.set.wendraDead) {
            EXPECT_FALSE(m.musicOn);
            EXPECT_FALSE(m.startMusic) << "the next hunt starts its music again";
        }
    }
}

// Runs one hunt to its full level and down to silence, then starts another on the same component,
// to show that the first leaves nothing behind that would keep the music from starting.
TEST_F(HuntMusic, ANewHuntRestartsTheMusicThatTheLastOneStopped) {
    GameObject& o = make("HuntMusic");
    auto& s = sourceOn(o, 0);
    auto& m = add<fadeUpDownWendraHunt>(o);
    frames(1);
    EXPECT_FALSE(s.isPlaying()) << "silent until a hunt";
    m.startFade = true;
    // The rise to 0.7 at 0.2 a second takes 3.5 s, and the fall at 0.1 a second takes 7 s. The
    // waits of 4 s and 8 s cover both with some room.
    seconds(4);
    m.startFade = false;
    seconds(8);
    ASSERT_FALSE(s.isPlaying());
    // Reads off the lines logged by the first hunt. The count below is of the second start alone,
    // so it needs these gone.
    events();
    m.startFade = true;
    frames(1);
    EXPECT_TRUE(s.isPlaying());
    auto lines = events();
    EXPECT_EQ(lines.size(), 1u) << "started once, not on every frame of the rise";
}

// Puts the pursuers' music and the house's music on two objects and links them, as the tests check
// both sides of the hand-over. The pointers are to components that belong to the world, so they
// hold only as long as it does.
class PursuerMusic : public testing::AudioFixture {
protected:
    // The order matters: the clips are registered before they are looked up by name, and the tunes
    // and the link to the house are set before the one frame that lets the components start. The
    // first test relies on that frame, since it expects the hunting tune to be on the source
    // already.
    void SetUp() override {
        AudioFixture::SetUp();
        for (const char* n : {"pursuer", "fight", "head", "book"})
            world.assets().addAudioClip({n, 60.0f, "music", ""});
        GameObject& house = make("MusicHolder");
        houseMusic = &add<fadeMusic>(house);
        GameObject& o = make("PursuerMusic");
        source = &sourceOn(o, 0);
        music = &add<FadeHuntMusic>(o);
        music->huntingMusic = clip("pursuer");
        music->fightVorsantheMusic = clip("fight");
        music->headHuntMusic = clip("head");
        music->bookMusic = clip("book");
        music->musicHolder = houseMusic;
        frames(1);
    }
    fadeMusic* houseMusic = nullptr;
    AudioSource* source = nullptr;
    FadeHuntMusic* music = nullptr;
};

// One hunt from start to silence, with the times chosen around the limits. At 0.3 a second, 1 s
// gives 0.3 and 2 s would give 0.6, so the 0.5 found there is the ceiling. From 0.5 at 0.1 a
// second, 2 s leaves 0.3 and the last 3.1 s are enough to reach 0.
TEST_F(PursuerMusic, ItsHuntRisesOverTheHousesMusicAndFallsAway) {
    EXPECT_EQ(source->clip->name, "pursuer") << "its own hunt's tune from the start";
    EXPECT_FALSE(source->isPlaying());
    music->momHunt = true;
    seconds(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(houseMusic->momHunting) << "the house's music gives way";
    EXPECT_NEAR(float(source->volume), 0.3f, 0.01f) << "up at 0.3 a second";
    seconds(1);
    // The flag marks that the rise has reached its ceiling. It is down again once the music has
    // fallen to 0, ready for another rise.
    EXPECT_TRUE(music->stopFade);
    EXPECT_EQ(float(source->volume), 0.5f);
    music->momHunt = false;
    seconds(2);
    EXPECT_FALSE(houseMusic->momHunting) << "the house's music comes back";
    EXPECT_NEAR(float(source->volume), 0.3f, 0.01f) << "down at 0.1 a second";
    EXPECT_TRUE(source->isPlaying());
    seconds(3.1);
    EXPECT_EQ(float(source->volume), 0.0f);
    EXPECT_FALSE(music->playMusic);
    EXPECT_FALSE(music->stopFade);
    // The volume reaching 0 and the source stopping are checked apart: the stop is given one more
    // frame after the fade has finished.
    frames(1);
    EXPECT_FALSE(source->isPlaying()) << "stopped once silent";
}

// The rows run in order on one component, so each starts from the tune the row before it left. The
// second row is thus a real return from the fight's tune to the hunt's own.
TEST_F(PursuerMusic, TheScenesOwnTunesTakeItsPlace) {
    // Called as the scene binds them, by name.
    struct Case {
        const char* op;
        const char* clip;
        bool loop;
    } cases[] = {{"fightVorsanthe", "fight", true},
                 {"NotfightVorsanthe", "pursuer", true},
                 {"headHuntStarts", "head", true},
                 {"bookMusicStarts", "book", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // An unknown name ends the test here, since the checks below would otherwise be reading
        // the tune of the row before.
        ASSERT_TRUE(music->callOperation(c.op));
        EXPECT_EQ(source->clip->name, c.clip);
        EXPECT_EQ(source->loop, c.loop);
    }
}

} // namespace
} // namespace wendra
