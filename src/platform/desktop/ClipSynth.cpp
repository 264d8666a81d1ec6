/*
 * Makes a clip's sound from arithmetic alone: a recipe is chosen from the words in its kind or
 * name, and that recipe's generator fills a mono buffer with sines, filtered noise and decaying
 * envelopes. The random numbers are seeded from the clip's name, so the same name, recipe and
 * length give the same samples each time. The generators write at whatever level falls out, and
 * make then scales the result to a peak set for the recipe. Long background sounds are made as a
 * short stretch to be repeated, with their slow movements fitted to its length; the others get
 * short fades at both ends.
 */
#include "platform/desktop/ClipSynth.h"

#include "platform/core/Assets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>

namespace wendra {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kRateF = float(ClipSynth::kRate);

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Matches parts of words, so "footsteps" answers to "step". The text must already be lower case,
// as the words are.
bool has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// A xorshift generator whose start is hashed from the seed text. The order of the draws is part of
// each sound: an extra draw put in early changes everything after it for every clip using that
// generator.
struct Rng {
    std::uint64_t s;
    explicit Rng(std::string_view seed) : s(1469598103934665603ULL) {
        for (char c : seed)
            s = (s ^ std::uint8_t(c)) * 1099511628211ULL;
        // A xorshift state of zero would stay zero for ever; setting the lowest bit rules that
        // out.
        s |= 1;
    }
    std::uint64_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // The top 24 bits are as many as a float holds exactly, so the result can be 0 but never
    // reaches 1. Callers count on that: int(uniform() * 3) is 0, 1 or 2.
    float uniform() { return float(next() >> 40) / float(1ULL << 24); } // 0..1
    float signedUnit() { return uniform() * 2 - 1; }
    float range(float a, float b) { return a + (b - a) * uniform(); }
};

// A resonant band-pass (RBJ biquad, constant peak gain).
struct BandPass {
    // The middle input coefficient of this filter is zero, so there is no b1. The x and y fields
    // are the last two inputs and outputs; set leaves them alone, which lets a sound move the
    // frequency while it plays without a break in the output.
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(float freq, float q) { set(freq, q); }
    void set(float freq, float q) {
        // Kept below half the sample rate, beyond which the filter's frequency has no meaning.
        float w = kTau * std::clamp(freq, 20.0f, kRateF * 0.45f) / kRateF;
        float alpha = std::sin(w) / (2 * q);
        float a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    float operator()(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values have to be shifted before the newer ones are overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Each output moves a fraction a of the way towards the input; a higher frequency gives a larger
// fraction and so a brighter sound.
struct LowPass {
    float a = 0, y = 0;
    explicit LowPass(float freq) { set(freq); }
    void set(float freq) { a = 1 - std::exp(-kTau * std::clamp(freq, 10.0f, kRateF * 0.45f) / kRateF); }
    float operator()(float x) { return y += a * (x - y); }
};

// Rises in a straight line to 1 over the attack, then falls to about 0.37 after each further decay
// seconds. Being 0 for negative t, it also delays a part: env(t - 0.05f, ...) keeps it silent for
// the first 50 ms.
float env(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A bank of partials that all complete whole cycles over `loop` seconds, so the stretch repeats
// without a click.
float loopFreq(float f, float loop) {
    // Over 10 seconds, 0.07 Hz would make 0.7 of a cycle; it is rounded to 1, giving 0.1 Hz. The
    // floor of one cycle keeps slow sweeps from rounding to no movement at all.
    return std::max(1.0f, std::round(f * loop)) / loop;
}

void normalise(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    // A buffer of silence is left as it is, as there is no peak to divide by. A laugh too short to
    // hold a single "ha" ends up here.
    if (m > 1e-6f)
        for (float& v : s)
            v *= peak / m;
}

void edges(std::vector<float>& s, float seconds) {
    // Short fades at both ends, so a sound never starts or stops on a click.
    std::size_t n = std::min(s.size() / 2, std::size_t(seconds * kRateF));
    // At most half the buffer is faded from each side, so the two ramps never overlap in a very
    // short sound. The first and last samples become exactly 0.
    for (std::size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

using Samples = std::vector<float>;

// A short high ping gives the click its pitch, and a burst of noise four times shorter gives it
// its edge.
Samples click(Rng& r, std::size_t n) {
    Samples s(n);
    float f = r.range(1500, 2400);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        s[i] = std::sin(kTau * f * t) * env(t, 0.0005f, 0.012f) +
               r.signedUnit() * env(t, 0.0002f, 0.003f) * 0.6f;
    }
    return s;
}

Samples step(Rng& r, std::size_t n, const std::string& name) {
    Samples s(n);
    bool gravel = has(name, {"grus", "gravel", "stone"});
    bool water = has(name, {"water", "vatten", "splash", "wet"});
    bool sticky = has(name, {"sticky", "blood", "klet"});
    float thump = r.range(70, 110);
    // Gravel takes precedence over water when a name has words for both.
    LowPass scuff(gravel ? 3500.0f : water ? 900.0f : 1400.0f);
    // Drawn even for dry steps, so the draws that follow are the same whatever the surface.
    BandPass wet(r.range(500, 900), 3);
    float heel = 0.0f, toe = r.range(0.05f, 0.09f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float body = 0;
        for (float at : {heel, toe}) {
            float u = t - at;
            if (u < 0) continue;
            // The thud starts at 1.6 times its pitch and drops to it within a few hundredths of a
            // second, which makes it sound like an impact and not a note.
            float pitch = thump * (1 + 0.6f * std::exp(-u / 0.01f));
            body += std::sin(kTau * pitch * u) * env(u, 0.001f, 0.035f) * (at == heel ? 1.0f : 0.6f);
        }
        float noise = r.signedUnit();
        // Mostly the thud of the heel; the scuff of the sole only under it, louder on gravel.
        float grit = gravel ? scuff(noise) * env(t - toe, 0.004f, 0.09f) * 2.2f
                            : scuff(noise) * env(t, 0.002f, 0.03f) * 0.35f;
        float slosh = water ? wet(noise) * env(t - 0.02f, 0.01f, 0.12f) * 3 : 0.0f;
        // One sine bends the phase of another, so the pitch wavers quickly around 180 Hz.
        float squelch = sticky ? std::sin(kTau * 180 * t + std::sin(kTau * 23 * t) * 3) *
                                     env(t - toe, 0.01f, 0.06f) * 0.5f
                               : 0;
        s[i] = body * (gravel ? 0.5f : 1.0f) + grit * 0.7f + slosh + squelch;
    }
    return s;
}

Samples creak(Rng& r, std::size_t n, float seconds) {
    Samples s(n);
    BandPass low(r.range(450, 700), 8), high(r.range(1100, 1600), 10);
    float rate = r.range(35, 70), wobble = r.range(0.8f, 2.5f);
    float phase = 0;
    // The creak lasts 1.6 seconds at most; the rest of a longer clip is silent.
    float len = std::min(seconds, 1.6f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        // Stick and slip: a train of little snaps whose rate bends as the board gives.
        float inst = rate * (1 + 0.35f * std::sin(kTau * wobble * t) + 0.5f * t / len);
        // Adding up the phase, instead of computing it from t, keeps the snaps evenly spaced while
        // their rate changes. Each time it passes 1, a single-sample pulse sets both filters
        // ringing.
        phase += inst / kRateF;
        float pulse = 0;
        if (phase >= 1) {
            phase -= 1;
            pulse = 1 + r.signedUnit() * 0.3f;
        }
        float shape = std::sin(std::min(t / len, 1.0f) * 3.14159f);
        s[i] = (low(pulse) * 1.4f + high(pulse)) * shape * (t < len ? 1.0f : 0.0f);
    }
    return s;
}

// Three layers: a muffled burst of noise, a low boom that outlasts it, and a faint rattle that
// comes in after 50 ms.
Samples slam(Rng& r, std::size_t n) {
    Samples s(n);
    LowPass body(420);
    float boom = r.range(48, 62);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float hit = body(r.signedUnit()) * env(t, 0.001f, 0.18f) * 3;
        float low = std::sin(kTau * boom * t) * env(t, 0.002f, 0.25f);
        float rattle = r.signedUnit() * env(t - 0.05f, 0.005f, 0.06f) * 0.15f;
        s[i] = hit + low + rattle;
    }
    return s;
}

Samples door(Rng& r, std::size_t n, float seconds, const std::string& name) {
    if (has(name, {"lock", "rattle", "last"})) {
        // A locked door: the handle and the latch knock a few times.
        Samples s(n);
        LowPass knock(1800);
        // Gives 4, 5 or 6 knocks.
        int knocks = 4 + int(r.uniform() * 3);
        for (int k = 0; k < knocks; ++k) {
            // The spacing is drawn anew for each knock and multiplied by its number, so the fourth
            // (k = 3) falls between 0.23 and 0.35 s. The samples are added, not assigned, so
            // knocks that overlap sound together.
            float at = 0.02f + float(k) * r.range(0.07f, 0.11f);
            for (std::size_t i = std::size_t(at * kRateF); i < n; ++i) {
                float u = float(i) / kRateF - at;
                if (u > 0.08f) break;
                s[i] += knock(r.signedUnit()) * env(u, 0.0005f, 0.015f) * 2 +
                        std::sin(kTau * 420 * u) * env(u, 0.0005f, 0.02f) * 0.5f;
            }
        }
        return s;
    }
    bool closing = has(name, {"close", "stang"});
    Samples hinge = creak(r, n, seconds * 0.7f);
    // A copy, so the click's draws do not move r on; the thud of a closing door continues from
    // where the creak left it.
    Rng latchRng = r;
    Samples latch = click(latchRng, n);
    Samples s(n, 0.0f);
    // A closing door latches a quarter of a second before the end, an opening one at the very
    // start. For a closing door shorter than that the time is held at 0, since a negative one
    // could not become an index.
    std::size_t latchAt = closing ? std::size_t(std::max(0.0f, seconds - 0.25f) * kRateF) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        s[i] = hinge[i] * 0.8f;
        if (i >= latchAt) s[i] += latch[i - latchAt] * 0.6f;
    }
    // Only a closing door gets the thud, a quiet slam starting together with the latch.
    if (closing) {
        Samples thud = slam(r, n);
        for (std::size_t i = latchAt; i < n; ++i)
            s[i] += thud[i - latchAt] * 0.35f;
    }
    return s;
}

Samples sting(Rng& r, std::size_t n, float seconds) {
    Samples s(n);
    float f = r.range(180, 260);
    // A cluster a semitone apart over a tritone: the chord of something wrong.
    std::array<float, 5> partials{f, f * 1.0595f, f * 1.4142f, f * 2.0f, f * 2.1189f};
    LowPass air(2500);
    float len = std::max(seconds, 0.5f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float v = 0;
        // Higher partials are weaker, by 1/(k + 1), and each wavers at its own rate from 5 to 9
        // Hz, so the chord never settles.
        for (std::size_t k = 0; k < partials.size(); ++k)
            v += std::sin(kTau * partials[k] * t + std::sin(kTau * (5 + float(k)) * t) * 0.4f) / float(k + 1);
        float e = env(t, 0.012f, len * 0.45f);
        s[i] = v * e + air(r.signedUnit()) * env(t, 0.05f, 0.4f) * 0.5f;
    }
    return s;
}

Samples drone(Rng& r, std::size_t n, float loop, bool withBells) {
    Samples s(n);
    // The root and the voices above it, near a fifth and an octave, are each fitted to the
    // stretch. Their harmonics are whole multiples and so fit as well.
    float root = loopFreq(r.range(46, 62), loop);
    std::array<float, 3> voices{root, loopFreq(root * 1.498f, loop), loopFreq(root * 2.003f, loop)};
    float sweep = loopFreq(0.07f, loop), swell = loopFreq(0.11f, loop);
    LowPass hiss(300);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float bright = 0.5f + 0.5f * std::sin(kTau * sweep * t);
        // Upper harmonics fade as the sweep darkens: weight bright^((h-1)/2), by running product.
        float step = std::sqrt(bright);
        float v = 0;
        for (float f : voices) {
            float weight = 1;
            for (int h = 1; h <= 6; ++h) {
                // With bright at 0.25, step is 0.5 and the first three harmonics are weighted 1,
                // 0.5 and 0.25 on top of their 1/h. The first harmonic keeps its full weight, so
                // the drone darkens without vanishing.
                v += std::sin(kTau * f * float(h) * t) / float(h) * weight;
                weight *= step;
            }
        }
        s[i] = v * (0.7f + 0.3f * std::sin(kTau * swell * t)) + hiss(r.signedUnit()) * 0.8f;
    }
    if (withBells) {
        // Sparse notes of a minor scale, each dying away long before the loop comes round.
        static const float scale[] = {1.0f, 1.189f, 1.335f, 1.498f, 1.782f, 2.0f};
        float at = 1.0f;
        // A note is cut after 2.5 s and starts more than 3 s before the end, so none runs over the
        // seam. A stretch of 4 seconds or less gets no bells.
        while (at < loop - 3.0f) {
            float f = root * 8 * scale[r.next() % 6];
            for (std::size_t i = std::size_t(at * kRateF); i < n; ++i) {
                float u = float(i) / kRateF - at;
                if (u > 2.5f) break;
                s[i] += (std::sin(kTau * f * u) + 0.3f * std::sin(kTau * f * 2.76f * u)) *
                        env(u, 0.004f, 0.7f) * 2.5f;
            }
            at += r.range(1.5f, 3.5f);
        }
    }
    return s;
}

Samples trap(Rng& r, std::size_t n) {
    Samples s(n);
    std::array<float, 4> partials{r.range(1000, 1300), r.range(2200, 2600), r.range(3700, 4200),
                                  r.range(5000, 5600)};
    float spring = r.range(150, 210);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float metal = 0;
        // The higher the partial, the sooner it dies: after decays of 90, 45, 30 and 22.5 ms only
        // the low ring is left, as with struck metal.
        for (std::size_t k = 0; k < partials.size(); ++k)
            metal += std::sin(kTau * partials[k] * t) * env(t, 0.0003f, 0.09f / float(k + 1));
        float snap = r.signedUnit() * env(t, 0.0002f, 0.006f) * 2;
        // The spring comes in 10 ms after the snap, its pitch swung up and down 9 times a second.
        float boing =
            std::sin(kTau * spring * t + 4 * std::sin(kTau * 9 * t)) * env(t - 0.01f, 0.002f, 0.25f) * 0.5f;
        s[i] = metal + snap + boing;
    }
    return s;
}

// Works like a voice: a buzzing source with some breath is passed through three resonances, and
// moving the lower two changes the vowel. A scream uses the same path with a higher pitch, more
// breath, slower vowels and no gaps between syllables.
Samples voice(Rng& r, std::size_t n, float seconds, bool scream) {
    Samples s(n);
    float base = scream ? r.range(620, 820) : r.range(170, 210);
    // Vowel formants (a, o, u, e) the voice drifts between, a syllable at a time.
    static const std::array<std::array<float, 3>, 4> vowels{
        {{800, 1150, 2900}, {450, 800, 2830}, {325, 700, 2530}, {400, 1600, 2700}}};
    BandPass f1(800, 6), f2(1150, 8), f3(2900, 10);
    LowPass breath(3000);
    float syllable = scream ? 1.5f : r.range(3.0f, 4.5f);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        // A scream's pitch arches up by a quarter in the middle and comes back; speech glides down
        // from 1.1 to 0.9 of the base.
        float contour =
            scream ? 1 + 0.25f * std::sin(3.14159f * std::min(t / seconds, 1.0f)) : 1.1f - 0.2f * t / seconds;
        float jitter = 1 + 0.012f * std::sin(kTau * 5.5f * t) + 0.004f * r.signedUnit();
        // The pitch changes with every sample, so the phase is summed; taking it from t would make
        // the wave jump. Only the fraction is kept, which stops it losing precision as it grows.
        phase += base * contour * jitter / kRateF;
        phase -= std::floor(phase);
        float glottal = 2 * phase - 1; // a sawtooth, rich enough for formants to shape
        // At 4 syllables a second, t = 0.625 gives 2.5: halfway from vowel 2 to vowel 3, with the
        // first resonance at 362.5 Hz.
        int v = int(t * syllable) % 4, w = (v + 1) % 4;
        float mixv = t * syllable - std::floor(t * syllable);
        f1.set(vowels[std::size_t(v)][0] + (vowels[std::size_t(w)][0] - vowels[std::size_t(v)][0]) * mixv, 6);
        f2.set(vowels[std::size_t(v)][1] + (vowels[std::size_t(w)][1] - vowels[std::size_t(v)][1]) * mixv, 8);
        float src = glottal + breath(r.signedUnit()) * (scream ? 0.6f : 0.35f);
        float shaped = f1(src) * 1.0f + f2(src) * 0.6f + f3(src) * 0.25f;
        // Speech dips to 0.35 between syllables. The constant is just under pi, so the sine does
        // not go negative, which pow with a fractional exponent would turn into NaN.
        float syl = scream ? 1.0f : 0.35f + 0.65f * std::pow(std::sin(3.14159f * mixv), 0.6f);
        // The huge decay leaves only the attack at work; the end of the sound is faded in make.
        s[i] = shaped * syl * env(t, 0.03f, 1e6f);
    }
    return s;
}

// A cackle: bursts of "ha", each a breath and then the voice on an open vowel, the first ones
// high and quick, the later ones lower and further apart as the laugh runs out.
Samples laugh(Rng& r, std::size_t n, float seconds) {
    Samples s(n);
    float base = r.range(250, 300); // above her speaking voice
    BandPass f1(750, 5), f2(1250, 7), f3(2700, 9);
    LowPass breath(4500), throat(2600);
    std::vector<float> starts;
    float gap = r.range(0.15f, 0.18f);
    // The gap grows by 3 to 7 percent each time, and no "ha" starts in the last 0.2 s, so the last
    // one has room to sound. At 0.23 s or less the list stays empty.
    for (float at = 0.03f; at < seconds - 0.2f; at += gap)
        starts.push_back(at), gap *= r.range(1.03f, 1.07f);
    std::size_t k = 0;
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        while (k + 1 < starts.size() && t >= starts[k + 1])
            ++k;
        // Negative before the first "ha", and -1 throughout when there is none; both envelopes
        // below are 0 for that, so the output is silent.
        float u = starts.empty() ? -1 : t - starts[k];
        float fall = 1.3f - 0.5f * std::min(t / seconds, 1.0f);
        // Each "ha" starts a little sharp and sags as the breath goes.
        float pitch = base * fall *
                      (1 + 0.1f * std::exp(-std::max(u, 0.0f) / 0.05f) - 0.06f * std::max(u, 0.0f) / 0.1f);
        phase += pitch * (1 + 0.01f * r.signedUnit()) / kRateF;
        phase -= std::floor(phase);
        float glottal = throat(2 * phase - 1);
        float noise = breath(r.signedUnit());
        // The breath of the "h", then the vowel held a moment and let go.
        float h = env(u, 0.004f, 0.025f);
        // The voice waits 20 ms for the breath, rises over 15 ms (half way at 0.0275), holds until
        // 90 ms and then dies away quickly.
        float voiced = u < 0.02f    ? 0.0f
                       : u < 0.035f ? (u - 0.02f) / 0.015f
                       : u < 0.09f  ? 1.0f
                                    : std::exp(-(u - 0.09f) / 0.025f);
        float src = glottal + noise * 0.25f;
        s[i] = (f1(src) + f2(src) * 0.6f + f3(src) * 0.2f) * voiced + noise * h * 0.5f;
    }
    return s;
}

// A hunt: a low ostinato of eighths a semitone apart, leaping an octave at the end of each bar,
// a thump on every beat like a pulse, and a cluster of strings trembling above. The beat is
// about 140 a minute, fitted so that whole bars fill the stretch and it loops cleanly.
Samples chase(Rng& r, std::size_t n, float loop) {
    Samples s(n);
    // A stretch of 12 s holds 6.98 bars of 1.72 s, rounded to 7; the beat then becomes 12 / 28, or
    // about 0.429 s.
    int bars = std::max(1, int(std::lround(loop / (4 * 0.43f))));
    float beat = loop / float(bars * 4), eighth = beat / 2;
    float root = r.range(52, 62);
    std::array<float, 3> cluster{loopFreq(root * 4, loop), loopFreq(root * 4 * 1.0595f, loop),
                                 loopFreq(root * 4 * 1.4142f, loop)};
    float tremolo = loopFreq(7.5f, loop), swell = loopFreq(2.0f / loop, loop);
    LowPass tone(900), scrape(2500);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        int k = int(t / eighth);
        float u = t - float(k) * eighth;
        // The eight notes of a bar run root, semitone up, root, semitone up, root, semitone up,
        // root, octave.
        float f = (k % 8 == 7) ? root * 2 : (k % 2 ? root * 1.0595f : root);
        float note = 0;
        // Each note is computed from its own start u, so its phase begins at 0 every time, and the
        // root need not fit the stretch as the held strings must.
        for (int h = 1; h <= 5; ++h)
            note += std::sin(kTau * f * float(h) * u) / float(h);
        note = tone(note * env(u, 0.004f, 0.1f));
        float ub = t - float(int(t / beat)) * beat;
        float thump = std::sin(kTau * 48 * ub) * env(ub, 0.003f, 0.07f);
        float strings = 0;
        for (float c : cluster)
            strings += std::sin(kTau * c * t);
        strings *= 0.6f + 0.4f * std::sin(kTau * tremolo * t);
        float grit = scrape(r.signedUnit()) * (0.5f + 0.5f * std::sin(kTau * tremolo * t));
        // Since swell is 2 / loop, the strings rise and fall exactly twice in each stretch.
        float rise = 0.6f + 0.4f * std::sin(kTau * swell * t);
        s[i] = note * 1.6f + thump * 0.9f + (strings * 0.18f + grit * 0.05f) * rise;
    }
    return s;
}

Samples ambience(Rng& r, std::size_t n, float loop) {
    Samples s(n);
    LowPass wind(350);
    BandPass whistle(r.range(500, 900), 4);
    float gust = loopFreq(0.09f, loop), drift = loopFreq(0.031f, loop);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float noise = r.signedUnit();
        // Two slow waves multiplied make gusts of uneven strength, between 0.1 and 1.
        float g = 0.55f + 0.45f * std::sin(kTau * gust * t) * std::sin(kTau * drift * t + 1);
        whistle.set(600 + 250 * std::sin(kTau * drift * t), 4);
        // The whistle goes with the square of the gust: at 0.5 the wind is halved but the whistle
        // is down to a quarter, so it is heard mainly in the strong gusts.
        s[i] = wind(noise) * 3 * g + whistle(noise) * 0.4f * g * g;
    }
    return s;
}

Samples crickets(Rng& r, std::size_t n, float loop) {
    Samples s(n);
    float f = r.range(4200, 4900);
    float chirpRate = loopFreq(r.range(2.5f, 3.5f), loop);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float chirp = std::fmod(t * chirpRate, 1.0f);
        // The cricket sounds for the first 18 percent of each chirp, about 60 ms at 3 a second.
        // Whole chirps fill the stretch, so the seam falls in a pause and the tone f itself needs
        // no fitting.
        float gate = chirp < 0.18f ? std::sin(3.14159f * chirp / 0.18f) : 0.0f;
        float trill = 0.5f + 0.5f * std::sin(kTau * 55 * t);
        s[i] = std::sin(kTau * f * t) * gate * trill + r.signedUnit() * 0.01f;
    }
    return s;
}

Samples heartbeat(Rng& r, std::size_t n, float loop) {
    Samples s(n);
    // Holds beats per second: 72 a minute becomes 1.2 before the fitting.
    float bpm = loopFreq(r.range(64, 80) / 60.0f, loop);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        // The fraction of the current beat turned back into seconds, so that the second, softer
        // thump comes 0.28 s after the first whatever the rate.
        float beat = std::fmod(t * bpm, 1.0f) / bpm;
        float v = 0;
        for (float at : {0.0f, 0.28f}) {
            float u = beat - at;
            if (u >= 0) v += std::sin(kTau * 50 * u) * env(u, 0.004f, 0.05f) * (at == 0 ? 1.0f : 0.7f);
        }
        s[i] = v;
    }
    return s;
}

Samples breakage(Rng& r, std::size_t n) {
    Samples s(n);
    LowPass crash(5000);
    struct Shard {
        float at, f, decay;
    };
    // Fourteen ringing splinters scattered over the first 0.35 s. The braces make the three draws
    // run from left to right, so the seed gives the same shards with any compiler; a call's
    // arguments would have no such order.
    std::vector<Shard> shards;
    for (int k = 0; k < 14; ++k)
        shards.push_back({r.range(0, 0.35f), r.range(2500, 7000), r.range(0.02f, 0.08f)});
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float v = crash(r.signedUnit()) * env(t, 0.001f, 0.08f) * 2;
        for (const Shard& sh : shards)
            if (t > sh.at)
                v += std::sin(kTau * sh.f * (t - sh.at)) * env(t - sh.at, 0.0005f, sh.decay) * 0.5f;
        s[i] = v;
    }
    return s;
}

Samples shot(Rng& r, std::size_t n) {
    Samples s(n);
    LowPass body(1200), tail(300);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        float noise = r.signedUnit();
        // One noise feeds every noise layer: a raw crack gone in about 10 ms, a body of 80 ms and
        // a dull tail of 600 ms, with a low sine for the weight.
        s[i] = noise * env(t, 0.0002f, 0.01f) * 2 + body(noise) * env(t, 0.0005f, 0.08f) * 3 +
               tail(noise) * env(t, 0.01f, 0.6f) * 2 + std::sin(kTau * 45 * t) * env(t, 0.001f, 0.12f);
    }
    return s;
}

Samples splash(Rng& r, std::size_t n) {
    Samples s(n);
    LowPass water(2500);
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        // The cutoff falls from 3300 Hz towards 300, passing about 1400 at 0.25 s, so the splash
        // closes up from hiss to gurgle.
        water.set(3000 * std::exp(-t / 0.25f) + 300);
        float bubbles =
            std::sin(kTau * (400 + 300 * std::sin(kTau * 13 * t)) * t) * env(t - 0.1f, 0.02f, 0.2f) * 0.3f;
        s[i] = water(r.signedUnit()) * env(t, 0.003f, 0.3f) * 2.5f + bubbles;
    }
    return s;
}

// Two notes, the second 0.12 s after the first and at one of six fixed ratios above it. The first
// lies on one of the twelve semitones from 220 Hz up: a draw of 3 gives about 262 Hz. Clips with
// no known word thus still differ by name.
Samples tone(Rng& r, std::size_t n) {
    Samples s(n);
    static const float steps[] = {1.0f, 1.125f, 1.2599f, 1.3348f, 1.4983f, 1.6818f};
    float f = 220 * std::pow(2.0f, float(r.next() % 12) / 12.0f);
    float second = f * steps[r.next() % 6];
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / kRateF;
        s[i] = std::sin(kTau * f * t) * env(t, 0.005f, 0.12f) * 0.7f +
               std::sin(kTau * second * (t - 0.12f)) * env(t - 0.12f, 0.005f, 0.18f) * 0.6f;
    }
    return s;
}

} // namespace

SoundRecipe ClipSynth::recipeFor(std::string_view kind, std::string_view name) {
    // The first group with a matching word wins, so the narrower groups have to stand before the
    // broader: "door-slam" is a Slam and not a Door, "wendra-laugh" a Laugh and not a Voice,
    // "chase-music" a Chase and not Music.
    auto match = [](const std::string& w) -> std::optional<SoundRecipe> {
        if (w.empty()) return std::nullopt;
        if (has(w, {"click", "knapp", "button", "ui"})) return SoundRecipe::Click;
        if (has(w, {"step", "footfall", "walk", "fotsteg"})) return SoundRecipe::Step;
        if (has(w, {"trap", "snap", "fälla"})) return SoundRecipe::Trap;
        if (has(w, {"slam", "thud", "bang door"})) return SoundRecipe::Slam;
        if (has(w, {"door", "dorr", "dörr", "hatch", "lid"})) return SoundRecipe::Door;
        if (has(w, {"creak", "knarr", "board", "plank"})) return SoundRecipe::Creak;
        if (has(w, {"scream", "shriek", "skrik"})) return SoundRecipe::Scream;
        if (has(w, {"laugh", "skratt", "cackle"})) return SoundRecipe::Laugh;
        if (has(w, {"voice", "speech", "wendra", "laugh", "mumble", "whisper", "talk"}))
            return SoundRecipe::Voice;
        if (has(w, {"sting", "scare", "shock", "jump"})) return SoundRecipe::Sting;
        if (has(w, {"chase", "pursuit", "jakt"})) return SoundRecipe::Chase;
        if (has(w, {"music", "musik", "melody", "theme", "hunt", "teddy"})) return SoundRecipe::Music;
        if (has(w, {"drone", "hum", "tension", "dark"})) return SoundRecipe::Drone;
        if (has(w, {"cricket", "syrsa", "insect"})) return SoundRecipe::Crickets;
        if (has(w, {"ambience", "ambient", "wind", "forest", "skog", "night", "natt", "rain", "room"}))
            return SoundRecipe::Ambience;
        if (has(w, {"heart", "hjärta", "pulse"})) return SoundRecipe::Heartbeat;
        if (has(w, {"glass", "break", "crash", "smash", "vase", "krasch"})) return SoundRecipe::Breakage;
        if (has(w, {"shot", "gun", "rifle", "shoot", "skott", "bang"})) return SoundRecipe::Shot;
        if (has(w, {"splash", "water", "vatten", "plask"})) return SoundRecipe::Splash;
        return std::nullopt;
    };
    // The name is tried only when nothing in the kind matches, or the kind is empty.
    if (auto r = match(lower(kind))) return *r;
    if (auto r = match(lower(name))) return *r;
    return SoundRecipe::Tone;
}

ClipSamples ClipSynth::make(const AudioClip& clip) {
    return make(recipeFor(clip.kind, clip.name), clip.name, clip.length);
}

ClipSamples ClipSynth::make(SoundRecipe recipe, std::string_view name, float seconds) {
    // A length that is NaN or infinite counts as 1 second; clamping alone would let NaN through,
    // and the sample count could not be computed from it.
    seconds = std::clamp(std::isfinite(seconds) ? seconds : 1.0f, 0.02f, kMaxSeconds);
    bool repeating = recipe == SoundRecipe::Drone || recipe == SoundRecipe::Music ||
                     recipe == SoundRecipe::Chase || recipe == SoundRecipe::Ambience ||
                     recipe == SoundRecipe::Crickets || recipe == SoundRecipe::Heartbeat;
    float length = repeating ? std::min(seconds, kRepeatSeconds) : seconds;
    // Whole seconds for the loops, so their partials can land on whole cycles.
    if (repeating) length = std::max(1.0f, std::round(length));
    std::size_t n = std::size_t(length * kRateF);
    // Seeded with the name as written, while the words are looked for in lower case: names
    // differing only in case have the same character but not the same samples.
    Rng r(name);
    std::string lname = lower(name);
    Samples s;
    // The peaks set how loud the recipes are beside each other, from 0.25 for crickets to 0.95 for
    // a slam or a shot.
    float peak = 0.8f;
    switch (recipe) {
    case SoundRecipe::Click:
        s = click(r, n), peak = 0.5f;
        break;
    case SoundRecipe::Step:
        s = step(r, n, lname), peak = 0.7f;
        break;
    case SoundRecipe::Creak:
        s = creak(r, n, length), peak = 0.6f;
        break;
    case SoundRecipe::Door:
        s = door(r, n, length, lname), peak = 0.7f;
        break;
    case SoundRecipe::Slam:
        s = slam(r, n), peak = 0.95f;
        break;
    case SoundRecipe::Sting:
        s = sting(r, n, length), peak = 0.8f;
        break;
    case SoundRecipe::Drone:
        s = drone(r, n, length, false), peak = 0.45f;
        break;
    case SoundRecipe::Music:
        // Music is the drone with bells added.
        s = drone(r, n, length, true), peak = 0.5f;
        break;
    case SoundRecipe::Chase:
        s = chase(r, n, length), peak = 0.55f;
        break;
    case SoundRecipe::Trap:
        s = trap(r, n), peak = 0.9f;
        break;
    case SoundRecipe::Voice:
        s = voice(r, n, length, false), peak = 0.7f;
        break;
    case SoundRecipe::Laugh:
        s = laugh(r, n, length), peak = 0.75f;
        break;
    case SoundRecipe::Scream:
        s = voice(r, n, length, true), peak = 0.85f;
        break;
    case SoundRecipe::Ambience:
        s = ambience(r, n, length), peak = 0.35f;
        break;
    case SoundRecipe::Crickets:
        s = crickets(r, n, length), peak = 0.25f;
        break;
    case SoundRecipe::Heartbeat:
        s = heartbeat(r, n, length), peak = 0.8f;
        break;
    case SoundRecipe::Breakage:
        s = breakage(r, n), peak = 0.8f;
        break;
    case SoundRecipe::Shot:
        s = shot(r, n), peak = 0.95f;
        break;
    case SoundRecipe::Splash:
        s = splash(r, n), peak = 0.7f;
        break;
    case SoundRecipe::Tone:
        s = tone(r, n), peak = 0.4f;
        break;
    }
    normalise(s, peak);
    // Runs after the scaling, and can only lower samples, so the peak is not exceeded. Loops are
    // left out, as a fade at the seam would be heard as a dip on every repeat.
    if (!repeating) edges(s, 0.003f);
    ClipSamples out;
    out.rate = kRate;
    out.channels = 1;
    out.samples = std::move(s);
    // Tells the player that the buffer may be shorter than the clip and is to be repeated.
    out.repeats = repeating;
    return out;
}

} // namespace wendra
