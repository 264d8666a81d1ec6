/*
 * Checks the ways in which the sound players make themselves heard: copies left at a point in the
 * world, a clip swapped on the object's own source, and a one-shot laid over the clip that source
 * is playing. Each test sets the clips on the component and runs a frame so that it has started,
 * then calls the sound as the game would. The results are read from the source, from the copies
 * found at a position, or from the event log. Pausing goes through the world's audio, so it
 * reaches sources on other objects too.
 */
#include "audio/AudioFixture.h"
#include "audio/SoundEffectsPlayerInBed.h"
#include "audio/StopAllSound.h"
#include "audio/backgroundSound.h"
#include "audio/deactivateIceBreakSound.h"
#include "audio/soundEffects.h"
#include "audio/soundEffects2.h"
#include "audio/soundEffectsBeds.h"
#include "platform/audio/AudioSystem.h"

namespace wendra {
namespace {

using SoundPlayers = testing::AudioFixture;

TEST_F(SoundPlayers, OneOffsPlayWhereThePlayerStoodAndOverlap) {
    GameObject& o = make("SoundEffects");
    o.transform().setPosition({1, 2, 3});
    auto& fx = add<soundEffects>(o);
    fx.PCaught = clip("caught");
    fx.PCaughtNightmare = clip("caughtNightmare");
    frames(1);
    fx.playerCaught();
    fx.playerCaught();
    EXPECT_EQ(oneShotsAt({1, 2, 3}, "caught"), 2) << "two calls in a frame, two copies";
    o.transform().setPosition({9, 9, 9});
    // One call leaves two sounds at the new place, the ordinary catch and the nightmare's own,
    // which is why both are counted there below.
    fx.playerCaughtNightmare();
    frames(1);
    EXPECT_EQ(oneShotsAt({1, 2, 3}, "caught"), 2) << "the earlier copies stay where they started";
    EXPECT_EQ(oneShotsAt({9, 9, 9}, "caught"), 1);
    EXPECT_EQ(oneShotsAt({9, 9, 9}, "caughtNightmare"), 1);
    seconds(2.1);
    EXPECT_EQ(oneShotsAt({1, 2, 3}, "caught"), 0) << "each removes itself when its clip ends";
    // No clip was set for this one. The check is just that the name is bound to an operation that
    // can be called.
    EXPECT_TRUE(fx.callOperation("GunShoot")) << "every sound is an operation by name";
}

// The bed stands away from the origin, so a copy left at a default position would show up in the
// second count.
TEST_F(SoundPlayers, ABedsCatchSoundsFromThatBed) {
    GameObject& bed = make("BedSounds2");
    bed.transform().setPosition({4, 0.5f, 7});
    auto& b = add<soundEffectsBeds>(bed);
    b.PCaught = clip("caught");
    frames(1);
    b.playerCaught();
    EXPECT_EQ(oneShotsAt({4, 0.5f, 7}, "caught"), 1);
    EXPECT_EQ(oneShotsAt({0, 0, 0}, "caught"), 0);
}

TEST_F(SoundPlayers, OwnSourcePlayersSwapClipsAndRestart) {
    GameObject& bed = make("SoundEffectsPlayerInBed");
    auto& src = sourceOn(bed, 1);
    src.loop = false;
    auto& p = add<SoundEffectsPlayerInBed>(bed);
    p.startText = clip("title");
    frames(1);
    p.startTextSound();
    seconds(1);
    // The margin is a little over one frame at 60 a second. With looping off, the time is simply
    // how long the clip has run.
    EXPECT_NEAR(src.time(), 1.0, 0.02);
    p.startTextSound();
    // No frame runs between the call and this check, so the time must be exactly 0, not merely
    // small.
    EXPECT_EQ(src.time(), 0.0) << "asking again starts the title sound over";
    EXPECT_EQ(src.clip->name, "title");

    // The second player shares one source between its sounds: starting loads the sword, and asking
    // for the pain replaces that clip and plays it.
    GameObject& ghost = make("Apparition");
    auto& gsrc = sourceOn(ghost, 1);
    auto& g = add<soundEffects2>(ghost);
    g.sword = clip("sword");
    g.pain = clip("pain");
    frames(1);
    EXPECT_EQ(gsrc.clip->name, "sword") << "the sword is loaded when the scene starts";
    g.vorsanthePain();
    EXPECT_EQ(gsrc.clip->name, "pain");
    EXPECT_TRUE(gsrc.isPlaying());
}

TEST_F(SoundPlayers, IceBreakIsOneShotAndStopAllPausesEverything) {
    GameObject& o = make("IceBreak");
    auto& src = sourceOn(o, 0.5f);
    auto& ice = add<deactivateIceBreakSound>(o);
    ice.iceBreak = clip("ice");
    // The muter stands on an object of its own, so what it does to the other object's source can
    // come only through the world's audio.
    auto& stop = add<StopAllSound>(make("Muter"));
    frames(1);
    src.play();
    ice.playIceBreak();
    EXPECT_EQ(src.oneShots().size(), 1u);
    EXPECT_EQ(src.clip->name, "music") << "the source's own clip goes on";
    stop.stopSounds();
    // The time is kept so that it can be compared exactly: a paused source must not move at all in
    // a second, and must go on from there afterwards.
    double at = src.time();
    seconds(1);
    EXPECT_EQ(src.time(), at) << "paused";
    EXPECT_TRUE(world.audio().listenerPaused);
    stop.startSounds();
    seconds(0.5);
    EXPECT_GT(src.time(), at);
}

// The source is set up with 0.1 while the click is recorded at 1, so the click does not take its
// own volume from the bed's setting.
TEST_F(SoundPlayers, TheBackgroundsClickPlaysWholeOverItsBed) {
    GameObject& o = make("SoundHolder");
    auto& src = sourceOn(o, 0.1f);
    auto& bg = add<backgroundSound>(o);
    bg.knappLjud = clip("click");
    frames(1);
    src.play();
    bg.buttonClick();
    // Stops the test if there is no click, as the lines below read the first one.
    ASSERT_EQ(src.oneShots().size(), 1u);
    EXPECT_EQ(src.oneShots()[0].clip->name, "click");
    EXPECT_EQ(src.oneShots()[0].volume, 1.0f);
    EXPECT_EQ(src.clip->name, "music") << "the bed goes on under it";
}

// The object is given no source. The log is read once, after both the start and the call, so the
// report may come from either; what counts is that it names the object and the component.
TEST_F(SoundPlayers, AMissingSourceIsReportedNotFatal) {
    GameObject& o = make("Silent");
    auto& ice = add<deactivateIceBreakSound>(o);
    frames(1);
    ice.playIceBreak();
    bool reported = false;
    for (auto& l : events())
        reported |= l.find("Silent.deactivateIceBreakSound (needs an AudioSource") != std::string::npos;
    EXPECT_TRUE(reported);
}

} // namespace
} // namespace wendra
