#pragma once
// A sound emitter. The headless model keeps exact state and timing (what plays, from when,
// until when); the desktop mixer reads the same state to make it audible.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class AudioSource : public Component {
    WENDRA_COMPONENT(AudioSource)
public:
    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    AudioClipRef clip;
    float volume = 1; // kept within 0..1
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false; // plays whenever the object is shown
    float spatialBlend = 0;   // 0 flat, 1 positioned in the world
    float minDistance = 1, maxDistance = 25;
    bool ignoreListenerPause = false;

    void setVolume(float v);
    // Restarts from the beginning; log = false for sources the engine made itself.
    void play(bool log = true);
    void stop();
    void pause();
    void unPause();
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1);
    bool isPlaying() const;
    float time() const { return position_; }

    // Advanced by the audio system once a frame with real time.
    void advance(float realDt, bool listenerPaused);

    struct OneShot {
        AudioClipRef clip;
        float volume;
        float position;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace wendra
