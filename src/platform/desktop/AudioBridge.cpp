/*
 * Turns the frame's audio sources into a list of mixer targets, built anew on each call. The
 * listener comes first: without a camera the blend is forced to 0, which switches off distance,
 * pan and muffling. With a spatializer, the positioned sources that are sounding go through its
 * update, and the main loop then asks it for each one's motion, muffling and room. A source yields
 * one target for a playing or paused clip and one for each one-shot, carrying both a stereo gain
 * and pan and a spatial voice, so either kind of mixer can use it.
 */
#include "platform/desktop/AudioBridge.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpatializer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/desktop/ClipBank.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace wendra {

namespace {
std::uint64_t mixKey(std::uint64_t a, std::uint64_t b) {
    a ^= b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2);
    return a;
}
} // namespace

AudioBridge::Listener AudioBridge::listener(World& world, const SceneTracker& tracker) {
    Listener l;
    Camera* cam = Camera::main(world);
    if (!cam) cam = tracker.viewCamera(world);
    if (cam) {
        l.position = cam->transform().position();
        l.rotation = cam->transform().rotation();
        l.present = true;
    }
    return l;
}

// With min 1 and max 20, a sound 4 away gets 1/4, and one 18 away gets 1/18 * (20 - 18) / (20 -
// 15), about 0.022. The floor of 0.01 on min also lifts max, so neither division can be by zero.
float AudioBridge::distanceGain(float d, float minDistance, float maxDistance) {
    minDistance = std::max(minDistance, 0.01f);
    maxDistance = std::max(maxDistance, minDistance);
    if (d <= minDistance) return 1;
    // Falls as the distance grows, as sound does, and fades out over the last quarter before
    // the max distance so nothing stops with a jump.
    float g = minDistance / d;
    float fadeFrom = maxDistance * 0.75f;
    if (d >= maxDistance) return 0;
    if (d > fadeFrom) g *= (maxDistance - d) / (maxDistance - fadeFrom);
    return g;
}

// A sound straight to the right gives 1, one dead ahead or behind gives 0. Almost on top of the
// listener there is no direction to normalise, so it stays centred.
float AudioBridge::pan(const Listener& l, Vec3 position) {
    Vec3 d = position - l.position;
    float len = glm::length(d);
    if (len < 1e-4f) return 0;
    Vec3 right = l.rotation * Vec3(1, 0, 0);
    return std::clamp(glm::dot(d / len, right), -1.0f, 1.0f);
}

std::vector<MixEngine::Target> AudioBridge::targets(World& world, const SceneTracker& tracker,
                                                    ClipBank& clips, AudioSpatializer* spatializer,
                                                    float realDt) {
    std::vector<MixEngine::Target> out;
    const AudioSystem& audio = world.audio();
    const Listener l = listener(world, tracker);
    const double now = world.time().realTime;
    SpatialListener ear;
    ear.position = l.position;
    ear.rotation = l.rotation;
    if (spatializer && l.present) {
        std::vector<const AudioSource*> heard;
        for (const AudioSource* s : tracker.audioSources())
            if (s->isActiveAndEnabled() && !s->gameObject().isTemplate() && s->spatialBlend > 0 &&
                ((s->clip && s->isPlaying()) || !s->oneShots().empty()))
                heard.push_back(s);
        // Has to run before the loop below calls heard(), and before the listener's velocity is
        // read for placing the voices.
        spatializer->update(world, ear, heard, realDt);
        ear.velocity = spatializer->listenerVelocity();
    }
    for (AudioSource* s : tracker.audioSources()) {
        if (!s->isActiveAndEnabled() || s->gameObject().isTemplate()) continue;
        const bool held = audio.listenerPaused && !s->ignoreListenerPause;
        float gain = s->volume * audio.listenerVolume;
        float pan = 0;
        const float blend = l.present ? std::clamp(s->spatialBlend, 0.0f, 1.0f) : 0.0f;
        const AudioSpatializer::Heard* found = spatializer && blend > 0 ? spatializer->heard(*s) : nullptr;
        const SpatialSound::Muffling muffled = found ? found->muffling : SpatialSound::Muffling{};
        // Takes the gain before the stereo fall-off is multiplied in, as the distances and the
        // muffling are passed along with it.
        const SpatialVoice voice = SpatialSound::place(
            ear, s->transform().position(), found ? found->velocity : Vec3(0), blend, s->minDistance,
            s->maxDistance, muffled, found ? found->room : RoomKind::Room, gain);
        if (blend > 0) {
            Vec3 p = s->transform().position();
            float g3 = distanceGain(glm::length(p - l.position), s->minDistance, s->maxDistance);
            // The blend mixes each factor with 1: at blend 0.5 a fall-off of 0.25 counts as 0.625.
            gain *= (1 - blend + blend * g3) * (1 - blend + blend * muffled.gain);
            pan = AudioBridge::pan(l, p) * blend;
        }
        const std::uint64_t key = std::uint64_t(reinterpret_cast<std::uintptr_t>(s->lifeline().get()));
        // A paused clip still gets a target, with audible false, so it does not drop out of the
        // list.
        if (s->clip && (s->isPlaying() || s->isPaused())) {
            MixEngine::Target t;
            t.key = key;
            t.clip = clips.get(s->clip);
            t.position = s->time();
            t.audible = s->isPlaying() && !held;
            t.loop = s->loop;
            t.gain = gain;
            t.pan = pan;
            t.pitch = s->pitch;
            t.voice = voice;
            out.push_back(t);
        }
        // One-shots are told apart by what they play and when they started, which stays put
        // while they play.
        std::vector<std::uint64_t> seen;
        for (const AudioSource::OneShot& o : s->oneShots()) {
            // Now minus position is the start time, in steps of 1/50 s: at 12.40 with position
            // 0.40 it gives 600, and at 12.42 with position 0.42 still 600.
            std::uint64_t k =
                mixKey(mixKey(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(o.clip.get()))),
                       std::uint64_t(std::llround((now - o.position) * 50)));
            // The same clip started twice within one step would share a key, so the later one is
            // mixed again until it is unique within this source.
            while (std::find(seen.begin(), seen.end(), k) != seen.end())
                k = mixKey(k, 1);
            seen.push_back(k);
            MixEngine::Target t;
            t.key = k;
            t.clip = clips.get(o.clip);
            t.position = o.position;
            t.audible = !held;
            t.gain = gain * o.volume;
            t.pan = pan;
            t.pitch = s->pitch;
            t.voice = voice;
            // The voice was placed with the source's gain alone; the shot's own volume goes on
            // this copy, leaving the original for the next shot.
            t.voice.gain *= o.volume;
            out.push_back(t);
        }
    }
    return out;
}

} // namespace wendra
