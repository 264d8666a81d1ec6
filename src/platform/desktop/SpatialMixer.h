#pragma once
// The sounds of the world placed around the listener by OpenAL Soft: each voice at its point in
// three dimensions (through the head's own filtering, HRTF, where the library has it and the
// player wants it, so that behind is told from in front), fading with the inverse distance
// clamped to its min and max, dulled by a low-pass filter for the walls between and ringing in
// the reverb of its kind of room (where the effects extension is there). It renders through
// OpenAL's loopback device, into whatever buffer it is handed: the sound device's stream, or a
// file in a test. Fed once a frame with the same targets as the stereo mixer, which stands in
// where OpenAL cannot be had.
#include "platform/desktop/MixEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace wendra {

class SpatialMixer {
public:
    struct Setup {
        int rate = 48000;
        bool hrtf = true; // ask for the head's filtering; off gives plain stereo panning
    };
    // What the library gave.
    struct Features {
        bool hrtf = false;
        std::string hrtfStatus; // why it is on or off, in the library's words
        bool efx = false;       // muffling filters and room reverbs
        int sends = 0;          // reverbs a voice can feed at once
    };

    // Null, with the reason in `why`, where OpenAL or its loopback device cannot be had.
    static std::unique_ptr<SpatialMixer> open(const Setup& setup, std::string& why);
    ~SpatialMixer();
    SpatialMixer(const SpatialMixer&) = delete;
    SpatialMixer& operator=(const SpatialMixer&) = delete;

    // From the game's thread, once a frame.
    void update(const std::vector<MixEngine::Target>& targets);
    // From the sound device's thread (or a test's): `frames` stereo frames, interleaved.
    void mix(float* out, int frames);

    const Features& features() const;
    int rate() const;
    std::size_t voiceCount() const;

private:
    struct Impl;
    explicit SpatialMixer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace wendra
