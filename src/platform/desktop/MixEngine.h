#pragma once
// Mixes the voices the game wants heard into the sound device's stereo stream. The game's
// headless audio model says what plays and from where in its clip; once a frame the bridge
// turns that into targets here, and the mixer follows them, keeping each voice's place between
// frames and jumping only when the model's place and its own part by more than a little (a
// restart, a seek). Volume and pan glide per buffer so changes never click. A voice behind a wall
// keeps its lows and loses its highs by the voice's gainHF, as the spatial mixer's filter does.
#include "platform/audio/SpatialSound.h"
#include "platform/desktop/ClipSamples.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace wendra {

class MixEngine {
public:
    struct Target {
        std::uint64_t key = 0; // the same sound keeps its key from frame to frame
        ClipSamplesRef clip;   // null: not ready yet, silent but kept in place
        double position = 0;   // seconds into the clip, by the game's model
        bool audible = true;   // false holds the voice where it is (paused)
        bool loop = false;
        float gain = 1;
        float pan = 0; // -1 left .. 1 right
        float pitch = 1;
        // The same sound as a device that places sounds itself takes it: gain and pan above
        // are this mixer's own, distance and walls folded in.
        SpatialVoice voice;
    };
    // Parts further apart than this are resynchronised to the model.
    static constexpr double kResyncSeconds = 0.15;

    explicit MixEngine(int deviceRate = 48000) : rate_(deviceRate) {}

    // From the game's thread, once a frame.
    void update(std::vector<Target> targets);
    // From the sound device's thread: `frames` stereo frames, interleaved, overwritten.
    void mix(float* out, int frames);

    std::size_t voiceCount() const;
    int rate() const { return rate_; }

private:
    struct Voice {
        Target target;
        double cursor = 0; // in frames of the clip
        float gain = 0, pan = 0;
        float low[2] = {0, 0}; // what a wall lets through: the voice's lows, followed sample by sample
        bool fading = false;   // gone from the targets: fades out and is dropped
        bool started = false;
    };
    void merge();

    int rate_;
    mutable std::mutex mutex_;
    std::vector<Target> pending_;
    bool hasPending_ = false;
    std::unordered_map<std::uint64_t, Voice> voices_;
};

} // namespace wendra
