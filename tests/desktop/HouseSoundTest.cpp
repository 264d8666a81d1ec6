// The house as it sounds: the desktop's spatial mixer (the stereo one where OpenAL cannot be
// had), fed frame by frame from the game's audio model through the spatializer's rays, renders
// a walk from the bedroom to the living room's window, out to the lawn and back in, and the
// levels heard at each place are compared. What is checked is what comes out of the
// mixer, the sum of everything that plays, so a bed left playing where it does not belong (two
// room tones back indoors, the room tone under the garden's wind) is heard as it would be.
// WENDRA_SOUND_FILE names a WAV file to write the walk to, for listening.
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpatializer.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/AudioBridge.h"
#include "platform/desktop/ClipBank.h"
#include "platform/desktop/MixEngine.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/desktop/SpatialMixer.h"
#include "platform/settings/SettingsStore.h"
#include "player/PlayerWindowController.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wendra {
namespace {

constexpr int kRate = 48000;
constexpr double kFrame = 1.0 / 60;

class HouseSound : public ::testing::Test {
protected:
    HouseSound() {
        auto settings = std::make_shared<SettingsStore>();
        settings->setInt("musikOnOff", 1); // the beds and the night, without the music over them
        world.setSettings(settings);
        world.scenes().loadSceneNow("Scene");
        // Wendra is kept out of the walk: awake, she comes for the player and ends it with her blow.
        world.findByPath("WendraParent")->setActive(false);
        clips.prepare(world.assets().audioClips());
        clips.waitIdle();
    }
    // Steps the game and mixes what it plays, a frame's worth of samples a frame.
    void play(double seconds) {
        for (int i = 0; i < int(std::lround(seconds / kFrame)); ++i) {
            world.step(kFrame);
            if (solo)
                for (AudioSource* s : tracker.audioSources())
                    if (s != solo && (s->isPlaying() || !s->oneShots().empty())) s->stop();
            auto targets = AudioBridge::targets(world, tracker, clips, &spatializer, float(kFrame));
            std::size_t at = out.size();
            out.resize(at + kRate / 60 * 2);
            if (spatial) {
                spatial->update(targets);
                spatial->mix(out.data() + at, kRate / 60);
            } else {
                mixer.update(std::move(targets));
                mixer.mix(out.data() + at, kRate / 60);
            }
        }
    }
    // The share of the last `seconds` mixed that lies above 4 kHz, as an energy ratio.
    double highShare(double seconds) const {
        const double w = 2 * M_PI * 4000 / kRate, alpha = std::sin(w) / (2 * M_SQRT1_2), c = std::cos(w);
        const double a0 = 1 + alpha;
        const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0,
                     a2 = (1 - alpha) / a0;
        const std::size_t frames = out.size() / 2, first = frames - std::size_t(seconds * kRate);
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, all = 0, high = 0;
        for (std::size_t i = first - std::size_t(kRate / 10); i < frames; ++i) {
            double x = (double(out[i * 2]) + out[i * 2 + 1]) / 2;
            double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            if (i < first) continue;
            all += x * x;
            high += y * y;
        }
        return high / std::max(all, 1e-12);
    }
    // The level of the last `seconds` mixed, as a root mean square.
    double level(double seconds) const {
        std::size_t n = std::size_t(seconds * kRate) * 2;
        double sum = 0;
        for (std::size_t i = out.size() - n; i < out.size(); ++i)
            sum += double(out[i]) * out[i];
        return std::sqrt(sum / double(n));
    }
    static double dB(double rms) { return 20 * std::log10(std::max(rms, 1e-9)); }
    void write(const char* path) const {
        std::ofstream f(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        std::uint32_t bytes = std::uint32_t(out.size() * 2);
        f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(2), u32(kRate),
            u32(kRate * 4), u16(4), u16(16), f.write("data", 4), u32(bytes);
        for (float s : out) {
            auto v = std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
            f.write(reinterpret_cast<const char*>(&v), 2);
        }
    }

    World world;
    SceneTracker& tracker = SceneTracker::install(world);
    ClipBank clips{defaultAssetsRoot()};
    MixEngine mixer{kRate};
    std::string noSpatial;
    std::unique_ptr<SpatialMixer> spatial = SpatialMixer::open({kRate, true}, noSpatial);
    AudioSpatializer spatializer;
    const AudioSource* solo = nullptr; // when set, every other sound is stopped as it starts
    std::vector<float> out;            // stereo, interleaved
};

TEST_F(HouseSound, EachPlaceSoundsOfItselfAndIndoorsSoundsTheSameEachTimeBack) {
    if (!spatial) std::printf("the stereo mixer plays: %s\n", noSpatial.c_str());
    play(24); // the opening: the house's bed comes up with the title, the night from the start
    play(3);
    double bedroom = level(3);
    GameObject* player = world.findByPath("Player");
    auto* jump = world.findByPath("LivingWindow/WindowController")->getComponent<PlayerWindowController>();
    ASSERT_TRUE(player && jump);
    player->transform().setPosition({1.9f, 1.46f, 1.1f}); // in the living room, at the window
    play(3);
    double living = level(2);
    jump->jumpOut();
    play(3.5);
    play(3);
    double lawn = level(3);
    jump->jumpIn();
    play(3.5);
    play(3);
    double back = level(3);
    if (const char* file = std::getenv("WENDRA_SOUND_FILE")) write(file);
    std::printf("bedroom %.1f dB, living room %.1f dB, lawn %.1f dB, back in %.1f dB\n", dB(bedroom),
                dB(living), dB(lawn), dB(back));

    for (double l : {bedroom, living, lawn, back})
        EXPECT_GT(dB(l), -50) << "every place has a sound of its own";
    EXPECT_NEAR(dB(living), dB(bedroom), 1.5) << "one house, one bed: the same indoors upstairs and down";
    EXPECT_GT(dB(lawn), dB(living) + 3) << "the night is up outside, over the garden's wind";
    EXPECT_NEAR(dB(back), dB(living), 1.5) << "back in, the house sounds as it did, no bed left over";
}

// Someone walking at the kitchen's stove, heard alone from the hall (two walls away, through the
// corner of the corridor, some ten metres) and then from the kitchen's door, two metres off. The
// level falls with the distance and the walls; the share of the highs falls with the walls only.
TEST_F(HouseSound, StepsInTheKitchenComeDulledToTheHall) {
    play(24); // the opening, until the player has the controls and the camera
    auto steps = std::make_shared<AudioClip>(AudioClip{"test-kitchen-steps", 0.5f, "step", ""});
    clips.prepare({{steps->name, steps}});
    clips.waitIdle();
    GameObject& walker = world.createObject("Kitchen walker");
    walker.transform().setPosition({3.5f, 1.5f, 11.5f});
    auto& src = walker.addComponent<AudioSource>();
    src.clip = steps;
    src.loop = true;
    src.spatialBlend = 1;
    src.maxDistance = 18;
    src.play(false);
    solo = &src;
    GameObject* player = world.findByPath("Player");
    ASSERT_TRUE(player);
    player->transform().setPosition({10, 1.46f, 3.5f}); // the hall, west of the stair's foot
    play(1);
    play(2);
    const double hallLevel = level(2), hallHigh = highShare(2);
    const AudioSpatializer::Heard* heard = spatializer.heard(src);
    ASSERT_TRUE(heard);
    const Obstruction fromHall = heard->obstruction;
    player->transform().setPosition({2.5f, 1.46f, 9.8f}); // the kitchen, by its door
    play(1);
    play(2);
    const double kitchenLevel = level(2), kitchenHigh = highShare(2);
    if (const char* file = std::getenv("WENDRA_SOUND_FILE")) write(file);
    std::printf(
        "from the hall (%d walls, %d floors): %.1f dB, %.1f dB of it above 4 kHz; in the kitchen: %.1f dB, "
        "%.1f dB above 4 kHz\n",
        fromHall.walls, fromHall.floors, dB(hallLevel), 10 * std::log10(hallHigh), dB(kitchenLevel),
        10 * std::log10(kitchenHigh));
    EXPECT_GE(fromHall.walls, 2);
    EXPECT_EQ(spatializer.heard(src)->obstruction, Obstruction{}) << "in the kitchen nothing stands between";
    EXPECT_GT(dB(hallLevel), -70) << "heard from the hall";
    EXPECT_LT(dB(hallLevel), dB(kitchenLevel) - 6) << "and fainter than in the room";
    EXPECT_LT(10 * std::log10(hallHigh), 10 * std::log10(kitchenHigh) - 3) << "and dulled";
}

} // namespace
} // namespace wendra
