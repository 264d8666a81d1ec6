// Sound on the desktop: the mixer following the game's audio model (volume, pan, pause, loops,
// restarts, fading out what stopped), the bridge from the model (listener volume and pause,
// distance and side), the clips made by kind, and recordings that replace them by name.
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/desktop/AudioBridge.h"
#include "platform/desktop/ClipBank.h"
#include "platform/desktop/ClipSynth.h"
#include "platform/desktop/MixEngine.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace wendra {
namespace {

// Sound is checked in stages without a device: the mixer is fed target lists and its output
// buffers are read, the bridge turns a small world's sources into such lists, and the synth and
// clip bank supply samples. In the mixer tests update states what should be sounding and mix then
// renders the next stretch, so the order and length of the mix calls decide where a voice stands.
// Test clips have known shapes, which lets an output value be traced back to a clip position or a
// gain. The clip bank works in the background, so its test waits for it before reading results.
constexpr int kRate = 1000; // a slow device keeps the numbers readable

// A mono clip whose samples count up, so a sample tells where in the clip it came from.
ClipSamplesRef ramp(int frames, int rate = kRate) {
    auto c = std::make_shared<ClipSamples>();
    c->rate = rate;
    // Sample i is i / frames, so in ramp(1000) sample 200 is 0.2. At the test rate of 1000 that is
    // also its time in seconds, which makes positions and output values directly comparable.
    for (int i = 0; i < frames; ++i)
        c->samples.push_back(float(i) / float(frames));
    return c;
}

ClipSamplesRef constant(float v, int frames) {
    auto c = std::make_shared<ClipSamples>();
    c->rate = kRate;
    c->samples.assign(std::size_t(frames), v);
    return c;
}

std::vector<float> mix(MixEngine& m, int frames) {
    // Output is interleaved, left then right, so frame n lies at 2n and 2n + 1. The tests below
    // index it that way: out[98] is the left side of frame 49.
    std::vector<float> out(std::size_t(frames) * 2);
    m.mix(out.data(), frames);
    return out;
}

MixEngine::Target target(ClipSamplesRef clip, double position = 0) {
    MixEngine::Target t;
    // The key is what identifies a voice between updates. With the same key here, a second target
    // changes the running voice rather than starting another. The position is in seconds.
    t.key = 1;
    t.clip = std::move(clip);
    t.position = position;
    return t;
}

TEST(Mixer, AVoiceIsHeardAtItsGainAndPan) {
    MixEngine m(kRate);
    m.update({target(constant(0.5f, 1000))});
    mix(m, 10); // the first buffer glides up from silence
    auto out = mix(m, 10);
    EXPECT_NEAR(out[0], 0.5f, 1e-4f);
    EXPECT_NEAR(out[1], 0.5f, 1e-4f) << "centred: the same on both sides";
    auto right = target(constant(0.5f, 1000));
    right.pan = 1;
    // Half gain alone would bring 0.5 down to 0.25 on the right; the result must exceed that
    // because panning fully to one side strengthens it.
    right.gain = 0.5f;
    m.update({right});
    mix(m, 10);
    out = mix(m, 10);
    EXPECT_NEAR(out[0], 0.0f, 1e-4f);
    EXPECT_GT(out[1], 0.25f) << "hard right, at half gain, louder on the right than it was centred";
}

TEST(Mixer, ChangesGlideSoNothingClicks) {
    MixEngine m(kRate);
    m.update({target(constant(1.0f, 1000))});
    auto out = mix(m, 100);
    EXPECT_NEAR(out[0], 0.0f, 0.02f);
    EXPECT_GT(out[198], 0.75f);
    // A straight rise from 0 to 1 over 100 frames moves 0.01 a frame, so 0.03 leaves room for a
    // curved glide but not for a jump. Only the left side is compared.
    for (int i = 1; i < 100; ++i)
        EXPECT_LT(out[std::size_t(i) * 2] - out[std::size_t(i - 1) * 2], 0.03f);
}

TEST(Mixer, APausedVoiceHoldsItsPlaceAndAStoppedOneFadesAndGoes) {
    MixEngine m(kRate);
    auto clip = ramp(1000);
    m.update({target(clip)});
    mix(m, 100);
    mix(m, 100); // 200 samples in
    // The position matches the 200 samples already played, so being inaudible is the only thing
    // that changes.
    auto paused = target(clip, 0.2);
    paused.audible = false;
    m.update({paused});
    mix(m, 100); // fades out without moving on
    auto out = mix(m, 100);
    EXPECT_EQ(out[0], 0.0f);
    m.update({target(clip, 0.2)});
    out = mix(m, 50);
    // Frame 49 of the 50-frame glide has 49/50 of full gain, and dividing by that recovers the
    // sample. Held at 200, the voice is now at sample 249, or 0.249; had it run on through the two
    // silent buffers it would read about 0.449.
    EXPECT_NEAR(out[98] / (49.0f / 50.0f), 0.249f, 0.01f) << "it carries on from where it was held";
    // An empty list is how a stop is told: a voice whose key is absent gets one fading buffer and
    // is then removed.
    m.update({});
    mix(m, 50);
    EXPECT_EQ(m.voiceCount(), 0u) << "a voice the model no longer plays fades out and is dropped";
}

TEST(Mixer, ItFollowsTheModelWhenThePartsDisagreeByMoreThanALittle) {
    MixEngine m(kRate);
    auto clip = ramp(1000);
    m.update({target(clip)});
    mix(m, 300);
    // The voice stands at 0.300 and the model says 0.31. A correction would give 0.310, outside
    // the tolerance of 0.002, so the mixer must keep its own place.
    m.update({target(clip, 0.31)}); // the frame clock and the device drift a little: no jump
    auto out = mix(m, 1);
    EXPECT_NEAR(out[0], 0.300f, 0.002f);
    // Now the gap is about 0.3 seconds, too large for drift, and the voice has to move to the
    // model's position.
    m.update({target(clip, 0.0)}); // played again from the start: the restart is heard
    out = mix(m, 1);
    EXPECT_NEAR(out[0], 0.0f, 0.002f);
}

TEST(Mixer, AVoiceBehindAWallKeepsItsLowsAndLosesItsHighs) {
    constexpr int rate = 48000;
    auto tone = [&](int period) { // a square wave, `period` samples long
        auto c = std::make_shared<ClipSamples>();
        c->rate = rate;
        // The sign flips every half period: 8 samples at 48000 a second make 6 kHz, and 480 make
        // 100 Hz.
        for (int i = 0; i < rate; ++i)
            c->samples.push_back((i / (period / 2)) % 2 ? 0.5f : -0.5f);
        return ClipSamplesRef(c);
    };
    // Returns the energy of a stretch, a sum of squares, not an amplitude. A fresh mixer per call
    // keeps filter state from carrying over between measurements.
    auto level = [&](ClipSamplesRef clip, float gainHF) {
        MixEngine m(rate);
        auto t = target(clip);
        t.loop = true;
        t.voice.positioned = true;
        t.voice.gainHF = gainHF;
        m.update({t});
        // The first tenth of a second is thrown away so that the opening glide does not count in
        // the measurement.
        mix(m, 4800);
        auto out = mix(m, 4800);
        double e = 0;
        for (float v : out)
            e += double(v) * v;
        return e;
    };
    auto high = tone(8), low = tone(480); // 6 kHz and 100 Hz
    // In energy terms 0.2 is about 0.45 of the amplitude, and the 0.6 below is about 0.77.
    EXPECT_LT(level(high, 0.3f), level(high, 1) * 0.2) << "the highs are taken";
    EXPECT_GT(level(low, 0.3f), level(low, 1) * 0.6) << "the lows come through";
}

TEST(Mixer, LoopsComeRound) {
    MixEngine m(kRate);
    auto t = target(ramp(100));
    t.loop = true;
    m.update({t});
    // Exactly one clip length, so the next buffer begins at the clip's start again.
    mix(m, 100);
    auto out = mix(m, 150);
    EXPECT_NEAR(out[0], 0.0f, 0.011f);
    // Frame 50 of the second round reads 50/100. Index 298 below is frame 149, which has wrapped
    // once more and reads about 0.49.
    EXPECT_NEAR(out[100], 0.5f, 0.011f);
    EXPECT_GT(out[298], 0.0f) << "still sounding after the clip's end";
}

TEST(AudioBridge, DistanceAndSide) {
    // The arguments are distance, minimum and maximum. Inside the minimum the gain stays at 1, at
    // twice the minimum it is half, and at the maximum it is exactly 0.
    EXPECT_EQ(AudioBridge::distanceGain(0.5f, 1, 25), 1.0f);
    EXPECT_NEAR(AudioBridge::distanceGain(2, 1, 25), 0.5f, 1e-6f);
    EXPECT_EQ(AudioBridge::distanceGain(25, 1, 25), 0.0f);
    float last = 1;
    // The gain must not rise anywhere on the way out, including where the curve bends down to
    // reach zero at the maximum.
    for (float d = 1; d < 25; d += 0.5f) {
        float g = AudioBridge::distanceGain(d, 1, 25);
        EXPECT_LE(g, last) << d;
        last = g;
    }
    AudioBridge::Listener l;
    l.present = true;
    EXPECT_NEAR(AudioBridge::pan(l, {3, 0, 0}), 1, 1e-6f);
    EXPECT_NEAR(AudioBridge::pan(l, {-3, 0, 0}), -1, 1e-6f);
    // A sound straight ahead has no side, so its pan is 0 however far off it is.
    EXPECT_NEAR(AudioBridge::pan(l, {0, 0, 5}), 0, 1e-6f);
    l.rotation = math::euler({0, 90, 0}); // facing +x: +z is on the left
    EXPECT_NEAR(AudioBridge::pan(l, {0, 0, 5}), -1, 1e-5f);
}

// A small world with a main camera at the origin, from which the tests' distances and sides are
// measured. The world is declared first because the tracker is installed into it, and the tracker
// comes before the camera and the sources are created. The clip folder does not exist, so no
// recording can take part.
class BridgeWorld : public ::testing::Test {
protected:
    World world;
    SceneTracker& tracker = SceneTracker::install(world);
    ClipBank clips{"/nonexistent"};
    AudioClipRef hum = std::make_shared<AudioClip>(AudioClip{"hum", 2.0f, "drone", ""});

    BridgeWorld() {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        world.runFrames(1, 1.0 / 60);
    }
    AudioSource& source(Vec3 at, float blend) {
        GameObject& o = world.createObject("Source");
        o.transform().setPosition(at);
        auto& s = o.addComponent<AudioSource>();
        s.clip = hum;
        // A blend of 0 plays the source flat, regardless of its place; 1 makes it fully
        // positioned.
        s.spatialBlend = blend;
        return s;
    }
};

TEST_F(BridgeWorld, VolumesListenerAndPositionReachTheMixer) {
    AudioSource& flat = source({0, 0, 0}, 0);
    flat.volume = 0.5f;
    flat.play();
    AudioSource& right = source({4, 0, 0}, 1);
    right.play();
    world.audio().setListenerVolume(0.5f);
    auto t = AudioBridge::targets(world, tracker, clips);
    ASSERT_EQ(t.size(), 2u);
    // The source's 0.5 times the listener's 0.5.
    EXPECT_NEAR(t[0].gain, 0.25f, 1e-6f);
    EXPECT_EQ(t[0].pan, 0.0f);
    // Distance gives 1/4 and the listener 0.5, so 0.125 in all.
    EXPECT_NEAR(t[1].gain, 0.5f * 0.25f, 1e-6f) << "four metres off, min distance one";
    EXPECT_NEAR(t[1].pan, 1.0f, 1e-6f);
    EXPECT_FALSE(t[0].voice.positioned) << "flat: at the ear for the spatial mixer too";
    EXPECT_TRUE(t[1].voice.positioned);
    EXPECT_NEAR(glm::distance(t[1].voice.position, Vec3(4, 0, 0)), 0, 1e-5f) << "to the right of the camera";
    // This gain leaves the distance out; if the 1/4 were included, a spatial mixer would apply it
    // a second time.
    EXPECT_NEAR(t[1].voice.gain, 0.5f, 1e-6f) << "the distance is the spatial mixer's own to apply";

    right.ignoreListenerPause = true;
    world.audio().setListenerPaused(true);
    t = AudioBridge::targets(world, tracker, clips);
    EXPECT_FALSE(t[0].audible) << "the listener's pause holds it";
    EXPECT_TRUE(t[1].audible) << "a source that ignores the pause plays on";
}

TEST_F(BridgeWorld, OneShotsAreVoicesOfTheirOwnThatKeepTheirKeys) {
    AudioSource& s = source({0, 0, 0}, 0);
    s.playOneShot(hum, 0.5f);
    // The gap gives the two shots different ages, so they can be told apart although source and
    // clip are the same.
    world.runFrames(3, 1.0 / 60);
    s.playOneShot(hum, 1.0f);
    auto first = AudioBridge::targets(world, tracker, clips);
    world.runFrames(5, 1.0 / 60);
    auto later = AudioBridge::targets(world, tracker, clips);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_NE(first[0].key, first[1].key);
    // Keys must last from one list to the next: the mixer would take a changed key for one voice
    // stopping and another starting.
    EXPECT_EQ(first[0].key, later[0].key);
    EXPECT_EQ(first[1].key, later[1].key);
    // Five frames at 60 a second move the shot on by about 0.083 seconds.
    EXPECT_NEAR(later[0].position - first[0].position, 5.0 / 60, 1e-6);
    EXPECT_NEAR(first[0].gain, 0.5f, 1e-6f);
}

// What tells one kind of sound from another by ear, roughly: how bright it is (crossings of zero
// a second while it is loud enough to hear), where its energy sits in time, and how peaky it is.
struct Character {
    // Crossings are per second, the centre is a fraction of the clip's length from 0 to 1, and
    // crest is peak over average (rms) level, which is 1 for a square wave.
    double crossings, centre, crest;
};
Character character(const ClipSamples& c) {
    double energy = 0, weighted = 0, peak = 0;
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
        double v = c.samples[i];
        energy += v * v;
        weighted += v * v * double(i);
        peak = std::max(peak, std::fabs(v));
    }
    // Loud enough to hear: 10 ms blocks within 20 dB of the loudest block.
    const std::size_t block = std::size_t(c.rate / 100);
    std::vector<double> level;
    // A last piece shorter than a block is left out. The clip must fill at least one block for a
    // loudest one to exist; the shortest used here, 0.15 seconds, fills about fifteen.
    for (std::size_t b = 0; b + block <= c.samples.size(); b += block) {
        double e = 0;
        for (std::size_t i = b; i < b + block; ++i)
            e += double(c.samples[i]) * c.samples[i];
        level.push_back(e);
    }
    double loudest = *std::max_element(level.begin(), level.end());
    int crossings = 0, loud = 0;
    for (std::size_t k = 0; k < level.size(); ++k) {
        // Block levels are energies, so 20 dB down is a hundredth, which is a tenth in amplitude.
        if (level[k] < loudest * 0.01) continue;
        // Starts one sample in because each sample is compared with the one before it; loud counts
        // those comparisons and so measures the time examined.
        for (std::size_t i = k * block + 1; i < (k + 1) * block; ++i, ++loud)
            if ((c.samples[i - 1] < 0) != (c.samples[i] < 0)) ++crossings;
    }
    double rms = std::sqrt(energy / double(c.samples.size()));
    // Dividing by the examined samples and multiplying by the rate gives crossings a second; a 100
    // Hz tone would come to about 200.
    return {crossings * double(c.rate) / std::max(loud, 1), weighted / energy / double(c.samples.size()),
            peak / rms};
}

TEST(ClipSynth, EveryKindIsMadeToLengthAndSoundsLikeItself) {
    const std::pair<const char*, float> kinds[] = {
        {"click", 0.15f}, {"step", 0.4f},  {"creak", 1.2f}, {"door", 1.2f},  {"slam", 0.8f},
        {"sting", 2.0f},  {"drone", 6.0f}, {"trap", 0.6f},  {"voice", 1.8f}, {"ambience", 8.0f}};
    std::vector<Character> seen;
    for (auto [kind, length] : kinds) {
        AudioClip clip{std::string("test-") + kind, length, kind, ""};
        ClipSamples s = ClipSynth::make(clip);
        ASSERT_EQ(s.channels, 1) << kind;
        EXPECT_NEAR(s.seconds(), length, 1.0 / ClipSynth::kRate) << kind;
        float peak = 0;
        for (float v : s.samples)
            peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f) << kind;
        EXPECT_GT(peak, 0.2f) << kind << " is audible";
        // Making the clip twice must give identical samples, so any noise in it has to come from a
        // repeatable source.
        EXPECT_EQ(ClipSynth::make(clip).samples, s.samples) << kind << ": the same clip every time";
        Character c = character(s);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // Two kinds must differ clearly in at least one respect.
            const Character& o = seen[i];
            // The largest of three differences counts. The limit of 0.25 means a factor of about
            // 1.28 in brightness or crest, or a shift of the centre by a sixteenth of the clip's
            // length.
            double d = std::max({std::fabs(std::log((c.crossings + 1) / (o.crossings + 1))),
                                 std::fabs(c.centre - o.centre) * 4, std::fabs(std::log(c.crest / o.crest))});
            EXPECT_GT(d, 0.25) << kind << " sounds too much like " << kinds[i].first;
        }
        seen.push_back(c);
    }
    // These indexes follow the order of the table above: 0 is the click, 1 the step and 7 the
    // trap. Reordering the table changes what is compared.
    EXPECT_LT(seen[0].centre, 0.2) << "a click is over at once";
    EXPECT_GT(seen[7].crossings, seen[1].crossings) << "a trap's metal rings higher than a footstep";
}

TEST(ClipSynth, LongAmbienceLoopsAShorterStretch) {
    // Ninety seconds are asked for, but only the repeating stretch is made, and the repeats flag
    // tells the player of the clip to go round.
    ClipSamples s = ClipSynth::make(AudioClip{"night", 90, "ambience", ""});
    EXPECT_TRUE(s.repeats);
    EXPECT_NEAR(s.seconds(), ClipSynth::kRepeatSeconds, 1e-3);
    // The end runs into the start without a jump.
    EXPECT_NEAR(s.samples.back(), s.samples.front(), 0.2f);
}

TEST(ClipSynth, TheKindDecidesElseTheName) {
    // The name speaks of a door, yet the given kind wins. With an empty kind the name is searched
    // for a known word, and one without any, as in the last case, becomes a plain tone.
    EXPECT_EQ(ClipSynth::recipeFor("step", "doorCreak"), SoundRecipe::Step);
    EXPECT_EQ(ClipSynth::recipeFor("", "doorOpen1"), SoundRecipe::Door);
    EXPECT_EQ(ClipSynth::recipeFor("", "footstepGrus3"), SoundRecipe::Step);
    EXPECT_EQ(ClipSynth::recipeFor("", "huntMusic"), SoundRecipe::Music);
    EXPECT_EQ(ClipSynth::recipeFor("", "bearTrap"), SoundRecipe::Trap);
    EXPECT_EQ(ClipSynth::recipeFor("", "zzq"), SoundRecipe::Tone);
}

// A 16-bit mono WAV of a square wave.
void writeWav(const std::filesystem::path& p, int rate, int frames) {
    std::ofstream f(p, std::ios::binary);
    // The numbers are written as they lie in memory, which matches the WAV layout on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The size counts what follows this field: 36 bytes of header and two per sample. For 2205
    // frames that is 4410 bytes of data and 4446 here.
    u32(36 + std::uint32_t(frames) * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    // The two ones stand for plain PCM and a single channel; the rate, bytes a second, bytes a
    // frame and bits a sample follow in the order the format fixes.
    u16(1);
    u16(1);
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(std::uint32_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        u16(std::uint16_t(std::int16_t((i / 10) % 2 ? 16000 : -16000)));
}

TEST(ClipBank, ARecordingReplacesTheMadeUpSoundByName) {
    // The process number in the folder name keeps test runs going on at the same time out of each
    // other's files.
    auto root = std::filesystem::temp_directory_path() / ("wendra-clips-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "audio");
    writeWav(root / "audio" / "knock.wav", 22050, 2205);
    std::vector<std::string> warnings;
    ClipBank bank(root, [&](const std::string& w) { warnings.push_back(w); });
    // Three cases: knock names no file but has a recording under its own name, lost names a file
    // that is not there, and made has neither.
    auto knock = std::make_shared<AudioClip>(AudioClip{"knock", 0.1f, "click", ""});
    auto lost = std::make_shared<AudioClip>(AudioClip{"lost", 0.1f, "click", "missing.ogg"});
    auto made = std::make_shared<AudioClip>(AudioClip{"made", 0.1f, "click", ""});
    // The first request returns nothing but also sets the work going: knock is not in the list
    // prepared below, and it is still ready after the wait.
    EXPECT_EQ(bank.get(knock), nullptr) << "made on the worker, not while the game waits";
    bank.prepare({{"lost", lost}, {"made", made}});
    bank.waitIdle();
    ClipSamplesRef k = bank.get(knock);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->rate, 22050) << "the recording, at its own rate";
    EXPECT_EQ(k->frames(), 2205u);
    // The wave begins at -16000, hence the absolute value, about 0.488.
    EXPECT_NEAR(std::fabs(k->samples[0]), 16000.0f / 32768, 1e-3f);
    ASSERT_TRUE(bank.get(made));
    // The rate shows where the samples came from: the synth's own here, 22050 for the recording.
    EXPECT_EQ(bank.get(made)->rate, ClipSynth::kRate);
    ASSERT_TRUE(bank.get(lost)) << "a missing recording still gives a sound";
    // One warning only, for the file that was named and missing; a clip that names no file is made
    // up without complaint.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("missing.ogg"), std::string::npos) << warnings[0];
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace wendra
