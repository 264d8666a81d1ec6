// Every sound of Wendra's that the house plays, as the desktop makes it (the recording shipped
// for it, else the synthesiser's recipe for its kind): her steps, her voice and laugh, the noises
// of her hearing zones and planks, the hunts' music. Each must be a sound of its own length,
// not silence and not a click: loud enough somewhere, and sounding for long enough. For
// listening, WENDRA_SOUND_DIR names a folder to write each one to as a WAV file.
#include "audio/FadeHuntMusic.h"
#include "audio/WendraSounds.h"
#include "enemy/WendraFootstep.h"
#include "enemy/WendraHear.h"
#include "enemy/stopWendra.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/ClipBank.h"
#include "platform/settings/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace wendra {
namespace {

void writeWav(const std::filesystem::path& path, const ClipSamples& c) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = std::uint32_t(c.samples.size() * 2);
    f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1),
        u16(std::uint16_t(c.channels)), u32(std::uint32_t(c.rate)),
        u32(std::uint32_t(c.rate * c.channels * 2)), u16(std::uint16_t(c.channels * 2)), u16(16),
        f.write("data", 4), u32(bytes);
    for (float s : c.samples) {
        auto v = std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        f.write(reinterpret_cast<const char*>(&v), 2);
    }
}

// How loud the loudest moment is, and for how many seconds the sound stays within 20 dB of it,
// measured over windows of 10 ms.
struct Heard {
    float peak = 0;
    double sounding = 0;
};
Heard listen(const ClipSamples& c) {
    const std::size_t window = std::size_t(c.rate / 100) * std::size_t(c.channels);
    std::vector<double> rms;
    for (std::size_t at = 0; at + window <= c.samples.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += double(c.samples[i]) * c.samples[i];
        rms.push_back(std::sqrt(sum / double(window)));
    }
    Heard h;
    for (float s : c.samples)
        h.peak = std::max(h.peak, std::fabs(s));
    double loudest = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    for (double r : rms)
        if (r >= loudest * 0.1) h.sounding += 0.01;
    return h;
}

TEST(WendraSound, EachOfHerSoundsIsASoundOfItsOwnLength) {
    World world;
    world.setSettings(std::make_shared<SettingsStore>());
    world.scenes().loadSceneNow("Scene");
    // The clips her components play in the house, and the least share of its length each kind of
    // sound keeps sounding: a step or a creak is short within its clip, a voice and music are not.
    std::map<std::string, double> clips;
    auto add = [&](const AudioClipRef& c, double share) {
        ASSERT_TRUE(c);
        clips[c->name] = share;
    };
    for (GameObject* o : world.allObjects()) {
        for (auto* s : o->getComponents<WendraFootstep>())
            for (auto* list : {&s->footstepWendra, &s->footstepGrusWendra})
                for (auto& c : *list)
                    add(c, 0.15);
        for (auto* s : o->getComponents<WendraSounds>()) {
            for (auto& c : s->Glaugh)
                add(c, 0.5);
            add(s->skratt, 0.5);
        }
        for (auto* h : o->getComponents<WendraHear>())
            add(h->PlayerLjud, 0.25);
        for (auto* p : o->getComponents<stopWendra>())
            add(p->taBortPlanka, 0.15);
        for (auto* m : o->getComponents<FadeHuntMusic>())
            for (auto* c : {&m->huntingMusic, &m->fightVorsantheMusic, &m->headHuntMusic, &m->bookMusic})
                add(*c, 0.8);
    }
    GameObject* hunt = world.findByPath("Sounds/HuntMusic");
    ASSERT_TRUE(hunt);
    add(hunt->getComponent<AudioSource>()->clip, 0.8);
    EXPECT_GE(clips.size(), 15u) << "her steps, voice, laugh, zones, planks and the hunts' music";

    ClipBank bank(defaultAssetsRoot());
    bank.prepare(world.assets().audioClips());
    bank.waitIdle();
    const char* dir = std::getenv("WENDRA_SOUND_DIR");
    for (const auto& [name, share] : clips) {
        SCOPED_TRACE(name);
        AudioClipRef clip = world.assets().audioClip(name);
        ClipSamplesRef samples = bank.get(clip);
        ASSERT_TRUE(samples);
        if (dir) writeWav(std::filesystem::path(dir) / (name + ".wav"), *samples);
        Heard h = listen(*samples);
        std::printf("%-24s %5.2f s, peak %.2f, sounding %.2f s\n", name.c_str(), samples->seconds(), h.peak,
                    h.sounding);
        EXPECT_GT(h.peak, 0.2f) << "loud enough to be heard";
        EXPECT_LE(h.peak, 1.0f);
        EXPECT_GE(h.sounding, 0.05) << "more than a click";
        EXPECT_GE(h.sounding, share * samples->seconds() - 0.01) << "sounds for as long as its kind should";
    }
}

} // namespace
} // namespace wendra
