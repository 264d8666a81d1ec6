/*
 * Adds named clips to a test world, and gives tests a quick way to set up a playing source and to
 * count the one-shot sounds left in the scene.
 */
#pragma once
#include "platform/audio/AudioSource.h"
#include "support/WorldFixture.h"

namespace wendra::testing {

// A world with a few named clips and objects carrying a source at a starting volume.
class AudioFixture : public WorldFixture {
protected:
    void SetUp() override {
        for (const char* n : {"caught", "caughtNightmare", "click", "title", "ice", "music", "sword", "pain"})
            world.assets().addAudioClip({n, 2.0f, "sting", ""});
    }
    AudioClipRef clip(const char* name) { return world.assets().audioClip(name); }
    // The clip loops, so it does not run out during long fades and a stop must come from the
    // component under test.
    AudioSource& sourceOn(GameObject& o, float volume) {
        auto& s = add<AudioSource>(o);
        s.volume = volume;
        s.clip = clip("music");
        s.loop = true;
        return s;
    }
    // Matches by object name, clip name and position within 0.0001, so sounds played elsewhere are
    // not counted.
    int oneShotsAt(Vec3 where, const std::string& clipName) {
        int n = 0;
        for (auto* s : world.findObjectsOfType<AudioSource>())
            if (s->gameObject().name() == "One shot audio" && s->clip && s->clip->name == clipName &&
                glm::length(s->transform().position() - where) < 1e-4f)
                ++n;
        return n;
    }
};

} // namespace wendra::testing
