// The house as it sounds: the desktop's own mixer, fed frame by frame from the game's audio
// model, renders a walk from the bedroom to the living room's window, out to the lawn and back
// in, and the levels heard at each place are compared. What is checked is what comes out of the
// mixer, the sum of everything that plays, so a bed left playing where it does not belong (two
// room tones back indoors, the room tone under the garden's wind) is heard as it would be.
// WENDRA_SOUND_FILE names a WAV file to write the walk to, for listening.
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/AudioBridge.h"
#include "platform/desktop/ClipBank.h"
#include "platform/desktop/MixEngine.h"
#include "platform/desktop/SceneTracker.h"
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
            mixer.update(AudioBridge::targets(world, tracker, clips));
            std::size_t at = out.size();
            out.resize(at + kRate / 60 * 2);
            mixer.mix(out.data() + at, kRate / 60);
        }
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
    std::vector<float> out; // stereo, interleaved
};

TEST_F(HouseSound, EachPlaceSoundsOfItselfAndIndoorsSoundsTheSameEachTimeBack) {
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

} // namespace
} // namespace wendra
