#pragma once
// A sound emitter. The headless model keeps exact state and timing (what plays, from when,
// until when); the desktop mixer reads the same state to make it audible.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/ui/Fraction.h"

namespace wendra {

class AudioSource : public Component {
    WENDRA_COMPONENT(AudioSource)
public:
    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    AudioClipRef clip;
    Fraction volume = 1; // 0..1, clamped as it is written (a fade-out lands on exactly 0)
    float pitch = 1;     // playback rate; a clip lasts length / |pitch|
    bool loop = false;
    bool playOnAwake = false; // plays whenever the object is shown
    float spatialBlend = 0;   // 0 flat, 1 positioned in the world
    float minDistance = 1, maxDistance = 25;
    bool ignoreListenerPause = false;

    void setVolume(float v) { volume = v; }
    // Restarts the clip from its beginning; log = false for sources the engine made itself.
    void play(bool log = true);
    // Stops the clip and any one-shots on top of it.
    void stop();
    void pause();
    void unPause();
    // Plays a clip once on top of whatever plays, at volume times volumeScale.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1);
    // The source's own clip, from play until it ends (in real time) or is stopped; one-shots
    // do not count. A listener pause holds the clip where it is without ending it.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    double time() const { return position_; } // seconds into the clip

    // Advanced by the audio system once a frame with real time.
    void advance(float realDt, bool listenerPaused);

    struct OneShot {
        AudioClipRef clip;
        float volume;
        double position;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace wendra
