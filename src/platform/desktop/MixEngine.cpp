/*
 * Mixes a set of sounds into interleaved stereo blocks. update() leaves the full list of wanted
 * sounds under the lock; the next mix() merges it into the voices kept by key, then resamples,
 * filters, pans and sums them. Voices carry cursor, gain, pan and filter state from block to
 * block, and gain and pan ramp across a block to avoid clicks. A voice whose key has left the list
 * fades out over one block and is erased.
 */
#include "platform/desktop/MixEngine.h"

#include <algorithm>
#include <cmath>

namespace wendra {

// Replaces a list not yet mixed, so the latest wins. An empty list still counts: it fades every
// voice out.
void MixEngine::update(std::vector<Target> targets) {
    std::lock_guard lock(mutex_);
    pending_ = std::move(targets);
    hasPending_ = true;
}

std::size_t MixEngine::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

namespace {
// std::fmod keeps the sign, so -10 in a length of 100 stays -10 and becomes 90 here.
double wrap(double frames, double length) {
    if (length <= 0) return 0;
    double w = std::fmod(frames, length);
    return w < 0 ? w + length : w;
}
} // namespace

// Runs under the lock mix() holds. Every voice is marked as fading first, and those still listed
// are unmarked.
void MixEngine::merge() {
    for (auto& [k, v] : voices_)
        v.fading = true;
    for (Target& t : pending_) {
        auto it = voices_.find(t.key);
        if (it == voices_.end()) {
            Voice v;
            v.target = t;
            v.pan = t.pan;
            it = voices_.emplace(t.key, v).first;
        }
        Voice& v = it->second;
        // Has to be read before the next line overwrites the old clip.
        bool clipChanged = v.target.clip != t.clip;
        v.target = t;
        v.fading = false;
        if (!t.clip) continue;
        const double length = double(t.clip->frames());
        double want = t.position * t.clip->rate;
        if (t.loop || t.clip->repeats) want = wrap(want, length);
        double gap = std::fabs(v.cursor - want);
        // On a loop the shorter way round counts: length 1000, cursor 990 and want 10 give 20, not
        // 980.
        if (t.loop || t.clip->repeats) gap = std::min(gap, length - gap);
        // Smaller drift is left alone, since moving the cursor makes an audible jump.
        if (!v.started || clipChanged || gap > kResyncSeconds * t.clip->rate) {
            v.cursor = want;
            v.started = true;
        }
    }
    pending_.clear();
    hasPending_ = false;
}

void MixEngine::mix(float* out, int frames) {
    std::fill(out, out + std::size_t(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    if (hasPending_) merge();
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const Target& t = v.target;
        float goal = v.fading || !t.audible ? 0.0f : t.gain;
        if (!t.clip || (!t.audible && v.gain <= 0)) {
            if (v.fading) {
                it = voices_.erase(it);
                continue;
            }
            ++it;
            continue;
        }
        const ClipSamples& c = *t.clip;
        const double length = double(c.frames());
        // Clip frames per output frame: 22050 Hz into 44100 Hz at pitch 1 steps by 0.5.
        const double step = double(c.rate) / double(rate_) * std::max(std::fabs(t.pitch), 0.01f);
        const float g0 = v.gain, p0 = v.pan;
        const float dg = (goal - g0) / float(frames), dp = (t.pan - p0) / float(frames);
        const bool wraps = t.loop || c.repeats;
        // The highs a wall takes, above about a kilohertz.
        const float hf = t.voice.positioned ? std::clamp(t.voice.gainHF, 0.0f, 1.0f) : 1.0f;
        const float lowStep = 1 - std::exp(-2 * 3.14159265f * 1000.0f / float(rate_));
        for (int i = 0; i < frames; ++i) {
            if (v.cursor >= length) {
                if (!wraps || length <= 0) break;
                v.cursor = wrap(v.cursor, length);
            }
            std::size_t a = std::size_t(v.cursor);
            // The last frame blends into the first on a loop, else into itself.
            std::size_t b = a + 1 < c.frames() ? a + 1 : (wraps ? 0 : a);
            float frac = float(v.cursor - double(a));
            float l, r;
            if (c.channels == 2) {
                l = c.samples[a * 2] + (c.samples[b * 2] - c.samples[a * 2]) * frac;
                r = c.samples[a * 2 + 1] + (c.samples[b * 2 + 1] - c.samples[a * 2 + 1]) * frac;
            } else {
                l = r = c.samples[a] + (c.samples[b] - c.samples[a]) * frac;
            }
            if (hf < 1) {
                v.low[0] += lowStep * (l - v.low[0]);
                v.low[1] += lowStep * (r - v.low[1]);
                l = v.low[0] + hf * (l - v.low[0]);
                r = v.low[1] + hf * (r - v.low[1]);
            }
            float gain = g0 + dg * float(i), pan = p0 + dp * float(i);
            // Equal power: a sound moving across keeps its loudness.
            float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
            // The factor of root two gives a centred sound a gain of 1 on both sides.
            out[i * 2] += l * gain * std::cos(angle) * 1.41421356f;
            out[i * 2 + 1] += r * gain * std::sin(angle) * 1.41421356f;
            if (t.audible) v.cursor += step;
        }
        v.gain = goal;
        v.pan = t.pan;
        if (v.fading && v.gain <= 0) {
            it = voices_.erase(it);
            continue;
        }
        ++it;
    }
    // Many sounds at once must not clip harshly: a soft knee above 0.8.
    for (int i = 0; i < frames * 2; ++i) {
        // An x of 1.2 comes out near 0.993; the curve approaches 1.
        float x = out[i];
        float m = std::fabs(x);
        if (m > 0.8f) out[i] = std::copysign(0.8f + 0.2f * std::tanh((m - 0.8f) / 0.2f), x);
    }
}

} // namespace wendra
