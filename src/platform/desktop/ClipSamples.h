#pragma once
// A clip's sound as the mixer plays it: float samples, interleaved when stereo.
#include <cstdint>
#include <memory>
#include <vector>

namespace wendra {

struct ClipSamples {
    int rate = 32000; // samples per second per channel
    int channels = 1;
    std::vector<float> samples;
    // Ambience and music made here repeat a shorter stretch seamlessly for the clip's length.
    bool repeats = false;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    double seconds() const { return rate > 0 ? double(frames()) / double(rate) : 0; }
};
using ClipSamplesRef = std::shared_ptr<const ClipSamples>;

} // namespace wendra
