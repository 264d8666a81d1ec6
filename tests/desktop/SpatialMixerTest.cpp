// The spatial mixer as the player hears it, rendered through OpenAL's loopback device with no
// sound card: a sound on one side is louder on that side, a sound behind a wall loses its highs,
// and a walk behind the listener and on behind a wall, fed from a small world through the
// bridge and the spatializer frame by frame, is written to a WAV file (WENDRA_SPATIAL_FILE names
// it; spatial-walk.wav in the folder the test runs in otherwise) and measured.
#include "platform/desktop/SpatialMixer.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpatializer.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/desktop/AudioBridge.h"
#include "platform/desktop/ClipBank.h"
#include "platform/desktop/ClipSynth.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/render/Camera.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace wendra {
namespace {

constexpr int kRate = 48000;

std::unique_ptr<SpatialMixer> openMixer(bool hrtf) {
    std::string why;
    auto m = SpatialMixer::open({kRate, hrtf}, why);
    EXPECT_TRUE(m) << why;
    return m;
}

// Stereo samples, interleaved, and what is measured of them.
struct Sound {
    std::vector<float> samples;

    void render(SpatialMixer& m, int frames) {
        std::size_t at = samples.size();
        samples.resize(at + std::size_t(frames) * 2);
        m.mix(samples.data() + at, frames);
    }
    // Both channels' energy from `from` to `to` seconds; high: only above 4 kHz.
    struct Energy {
        double left = 0, right = 0, high = 0;
        double total() const { return left + right; }
        double highShare() const { return high / std::max(total(), 1e-12); }
    };
    Energy energy(double from, double to) const {
        // A second-order high-pass at 4 kHz (the cookbook's biquad), run from the start so that
        // it has settled by `from`.
        const double w = 2 * M_PI * 4000 / kRate, alpha = std::sin(w) / (2 * M_SQRT1_2), c = std::cos(w);
        const double a0 = 1 + alpha;
        const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0,
                     a2 = (1 - alpha) / a0;
        double x1[2] = {0, 0}, x2[2] = {0, 0}, y1[2] = {0, 0}, y2[2] = {0, 0};
        Energy e;
        const std::size_t first = std::size_t(from * kRate),
                          last = std::min(samples.size() / 2, std::size_t(to * kRate));
        for (std::size_t i = 0; i < last; ++i) {
            for (int ch = 0; ch < 2; ++ch) {
                double x = samples[i * 2 + std::size_t(ch)];
                double y = b0 * x + b1 * x1[ch] + b2 * x2[ch] - a1 * y1[ch] - a2 * y2[ch];
                x2[ch] = x1[ch], x1[ch] = x, y2[ch] = y1[ch], y1[ch] = y;
                if (i < first) continue;
                (ch == 0 ? e.left : e.right) += x * x;
                e.high += y * y;
            }
        }
        return e;
    }
    // How many milliseconds the right ear hears the stretch later than the left (negative: sooner),
    // by where the two channels line up best: a footstep's thud is too low for the head to shade,
    // so it is by this lag that the ear places it.
    double rightLagMs(double from, double to) const {
        const std::size_t first = std::size_t(from * kRate),
                          last = std::min(samples.size() / 2, std::size_t(to * kRate));
        const int most = kRate / 1000; // a millisecond, more than a head's width
        int best = 0;
        double bestSum = -1e30;
        for (int lag = -most; lag <= most; ++lag) {
            double sum = 0;
            for (std::size_t i = first + std::size_t(most); i + std::size_t(most) < last; ++i)
                sum += double(samples[i * 2]) * samples[std::size_t(std::ptrdiff_t(i) + lag) * 2 + 1];
            if (sum > bestSum) bestSum = sum, best = lag;
        }
        return best * 1000.0 / kRate;
    }
    double peak() const {
        double p = 0;
        for (float s : samples)
            p = std::max(p, double(std::fabs(s)));
        return p;
    }
    void write(const std::filesystem::path& path) const {
        std::ofstream f(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
        f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(2), u32(kRate),
            u32(kRate * 4), u16(4), u16(16), f.write("data", 4), u32(bytes);
        for (float s : samples) {
            auto v = std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
            f.write(reinterpret_cast<const char*>(&v), 2);
        }
    }
};

double dB(double energyRatio) {
    return 10 * std::log10(std::max(energyRatio, 1e-12));
}

// A steady hiss, bright enough that what a filter takes from its highs shows.
ClipSamplesRef hiss() {
    auto c = std::make_shared<ClipSamples>();
    c->rate = kRate;
    std::uint32_t x = 12345;
    for (int i = 0; i < kRate; ++i) {
        x = x * 1664525u + 1013904223u;
        c->samples.push_back(float(int(x >> 8) - (1 << 23)) / float(1 << 23) * 0.5f);
    }
    return c;
}

MixEngine::Target voiceAt(ClipSamplesRef clip, Vec3 heardAt, float gainHF = 1) {
    MixEngine::Target t;
    t.key = 7;
    t.clip = std::move(clip);
    t.loop = true;
    t.voice.positioned = true;
    t.voice.position = heardAt;
    t.voice.gainHF = gainHF;
    return t;
}

// One second of a voice held still, after a tenth for the library's ramps to settle.
Sound::Energy still(SpatialMixer& m, const MixEngine::Target& t) {
    Sound s;
    m.update({t});
    s.render(m, kRate / 10);
    s.render(m, kRate);
    m.update({});
    Sound after;
    after.render(m, kRate / 10);
    m.update({});
    return s.energy(0.1, 1.1);
}

TEST(SpatialMixer, OpensOnTheLoopbackDeviceWithItsExtensions) {
    auto m = openMixer(true);
    ASSERT_TRUE(m);
    const auto& f = m->features();
    std::printf("HRTF %s; effects %s, %d send(s)\n", f.hrtfStatus.c_str(), f.efx ? "on" : "off", f.sends);
    EXPECT_TRUE(f.hrtf) << "OpenAL Soft ships its head data set: " << f.hrtfStatus;
    EXPECT_TRUE(f.efx);
    EXPECT_GE(f.sends, 1) << "a send for the room's reverb";
    auto plain = openMixer(false);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->features().hrtf) << "the player turned it off";
}

TEST(SpatialMixer, ASoundIsLouderOnItsOwnSideAndDulledBehindAWall) {
    for (bool hrtf : {false, true}) {
        auto m = openMixer(hrtf);
        ASSERT_TRUE(m);
        auto clip = hiss();
        Sound::Energy right = still(*m, voiceAt(clip, {3, 0, 0}));
        Sound::Energy left = still(*m, voiceAt(clip, {-3, 0, 0}));
        Sound::Energy ahead = still(*m, voiceAt(clip, {0, 0, -3}));
        Sound::Energy walled = still(*m, voiceAt(clip, {0, 0, -3}, SpatialSound::muffling({1, 0}).gainHF));
        std::printf("HRTF %s: right %.1f/%.1f dB (left/right), left %.1f/%.1f dB, ahead above 4 kHz %.1f dB, "
                    "behind a wall %.1f dB\n",
                    hrtf ? "on" : "off", dB(right.left), dB(right.right), dB(left.left), dB(left.right),
                    dB(ahead.highShare()), dB(walled.highShare()));
        EXPECT_GT(dB(right.right) - dB(right.left), 6) << "HRTF " << hrtf;
        EXPECT_GT(dB(left.left) - dB(left.right), 6) << "HRTF " << hrtf;
        EXPECT_LT(dB(walled.highShare()), dB(ahead.highShare()) - 3) << "HRTF " << hrtf;
        EXPECT_GT(dB(walled.total()), dB(ahead.total()) - 12) << "dulled, not silenced";
    }
}

TEST(SpatialMixer, WithTheHeadsFilteringBehindSoundsUnlikeInFront) {
    auto m = openMixer(true);
    ASSERT_TRUE(m);
    auto clip = hiss();
    Sound::Energy ahead = still(*m, voiceAt(clip, {0, 0, -3}));
    Sound::Energy behind = still(*m, voiceAt(clip, {0, 0, 3}));
    std::printf("ahead %.1f dB, above 4 kHz %.1f dB; behind %.1f dB, above 4 kHz %.1f dB\n",
                dB(ahead.total()), dB(ahead.highShare()), dB(behind.total()), dB(behind.highShare()));
    EXPECT_GT(std::fabs(dB(ahead.highShare()) - dB(behind.highShare())), 1.0)
        << "the ear's shadow takes highs off a sound from behind";
}

// A frame of the game: the targets, then a frame's worth of samples; the level of what came out.
double frameLevel(SpatialMixer& m, const std::vector<MixEngine::Target>& targets) {
    Sound s;
    m.update(targets);
    s.render(m, kRate / 60);
    return s.energy(0, 1).total();
}

TEST(SpatialMixer, ItFollowsTheModelThroughPausesEndsAndRestarts) {
    auto m = openMixer(false);
    ASSERT_TRUE(m);
    auto burst = std::make_shared<ClipSamples>(*hiss());
    burst->samples.resize(kRate / 5); // 0.2 s
    ClipSamplesRef clip = burst;
    // At the ear, so that no room rings on after it and what is heard is the voice alone.
    auto at = [&](double position, bool audible = true) {
        MixEngine::Target t = voiceAt(clip, {0, 0, 0});
        t.voice.positioned = false;
        t.loop = false;
        t.position = position;
        t.audible = audible;
        return std::vector<MixEngine::Target>{t};
    };
    double t = 0;
    for (int f = 0; f < 3; ++f, t += 1.0 / 60)
        EXPECT_GT(frameLevel(*m, at(t)), 1) << "frame " << f;
    for (int f = 0; f < 3; ++f)
        frameLevel(*m, at(t, false));
    EXPECT_LT(frameLevel(*m, at(t, false)), 1e-6) << "held by the pause";
    frameLevel(*m, at(t));
    EXPECT_GT(frameLevel(*m, at(t + 1.0 / 60)), 1) << "and on again from where it was";
    for (int f = 0; f < 20; ++f, t += 1.0 / 60)
        frameLevel(*m, at(t));
    EXPECT_LT(frameLevel(*m, at(t)), 1e-6) << "past its end, silent, though the model still says it plays";
    frameLevel(*m, at(0));
    EXPECT_GT(frameLevel(*m, at(1.0 / 60)), 1) << "played again from the start";
    frameLevel(*m, {});
    frameLevel(*m, {});
    EXPECT_EQ(m->voiceCount(), 0u) << "a voice the model no longer plays goes";
    EXPECT_LT(frameLevel(*m, {}), 1e-6);
}

// Footsteps walking round behind the listener from the left, then on behind a wall that stands
// behind and to the right, fed from the world as the game feeds the device: the bridge, the
// spatializer's rays and the mixer, a frame at a time.
//
//          listener (0, 1.6, 0), facing +z
//   z=-1             ======== wall from x=1 to x=8
//   z=-2   * * * * * * * * *  the walk, x from -4 to 5 at 2 m/s
//
// The line from the ear meets the wall's line at half the walker's x, so the steps are in the
// open until x = 2 (3 s in) and muffled after.
TEST(SpatialMixer, AWalkBehindTheListenerAndOnBehindAWall) {
    World world;
    SceneTracker& tracker = SceneTracker::install(world);
    ClipBank clips{"/nonexistent"};
    auto steps = std::make_shared<AudioClip>(AudioClip{"walk-steps", 0.5f, "step", ""});
    clips.prepare({{"walk-steps", steps}});
    clips.waitIdle();
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    cam.transform().setPosition({0, 1.6f, 0});
    GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0, -0.05f, 0});
    ground.addComponent<BoxCollider>().size = {30, 0.1f, 30};
    GameObject& wall = world.createObject("Wall");
    wall.transform().setPosition({4.5f, 1.65f, -1});
    wall.addComponent<BoxCollider>().size = {7, 3.3f, 0.2f};
    GameObject& walker = world.createObject("Walker");
    auto& src = walker.addComponent<AudioSource>();
    src.clip = steps;
    src.loop = true;
    src.spatialBlend = 1;
    src.minDistance = 1;
    src.maxDistance = 18;
    walker.transform().setPosition({-4, 1.6f, -2});
    world.runFrames(1, 1.0 / 60);
    src.play();

    auto m = openMixer(true);
    ASSERT_TRUE(m);
    AudioSpatializer spatializer;
    Sound sound;
    const int frames = int(4.5 * 60);
    for (int f = 0; f < frames; ++f) {
        walker.transform().setPosition({-4 + 2.0f * float(f) / 60, 1.6f, -2});
        world.runFrames(1, 1.0 / 60);
        m->update(AudioBridge::targets(world, tracker, clips, &spatializer, 1.0f / 60));
        sound.render(*m, kRate / 60);
    }
    const char* file = std::getenv("WENDRA_SPATIAL_FILE");
    const auto path =
        file ? std::filesystem::path(file) : std::filesystem::current_path() / "spatial-walk.wav";
    sound.write(path);

    // Directly behind (x from -1 to 1), and behind the wall (x from 2.8 to 4.8): two whole steps each.
    const Sound::Energy open = sound.energy(1.5, 2.5), muffled = sound.energy(3.4, 4.4);
    const Sound::Energy all = sound.energy(0, 4.5);
    const double startLag = sound.rightLagMs(0, 1), endLag = sound.rightLagMs(3.5, 4.5);
    std::printf("the right ear lags the left by %.2f ms as the walk starts and by %.2f ms as it ends\n",
                startLag, endLag);
    EXPECT_GT(startLag, 0.2) << "the walk starts on the left";
    EXPECT_LT(endLag, -0.2) << "and ends on the right";
    std::printf(
        "walk written to %s: peak %.2f, level %.1f dB; behind in the open %.1f dB (%.1f dB above 4 kHz, "
        "%.1f dB of it), behind the wall %.1f dB (%.1f dB above 4 kHz, %.1f dB of it)\n",
        path.c_str(), sound.peak(), dB(all.total() / double(sound.samples.size())),
        dB(open.total() / (kRate * 2.0)), dB(open.high / (kRate * 2.0)), dB(open.highShare()),
        dB(muffled.total() / (kRate * 2.0)), dB(muffled.high / (kRate * 2.0)), dB(muffled.highShare()));
    EXPECT_GT(sound.peak(), 0.01) << "the steps are heard";
    EXPECT_GT(open.total(), 0);
    EXPECT_GT(muffled.total(), 0) << "behind the wall they are still heard";
    EXPECT_LT(dB(muffled.highShare()), dB(open.highShare()) - 3) << "and have lost their highs";
    EXPECT_LT(muffled.high, open.high);
}

} // namespace
} // namespace wendra
