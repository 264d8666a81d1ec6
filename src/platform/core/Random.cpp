/*
 * Expands one 64-bit seed into four state words and derives integers, floats and points from the
 * stream they produce. Every draw advances the shared state, so a replay needs the same calls in
 * the same order.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace wendra {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    // k must be 1 to 63; shifting by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // The generator would stay at zero forever from an all-zero state. The mix is invertible and x
    // differs each time, so at most one word can be zero, even for seed 0.
    for (auto& s : s_)
        s = splitmix(x);
}

// xoshiro256**: small, fast, and the same sequence on every platform.
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range consumes no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span of the full int range does not fit in an int.
    std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    // Rejection keeps every outcome equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return int(std::int64_t(minInclusive) + std::int64_t(r % span));
}

float Random::value() {
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return float(next() >> 40) / float(1u << 24);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        Vec3 p = insideUnitSphere();
        float len = glm::length(p);
        // Points very near the centre are redrawn, as dividing by a tiny length magnifies
        // rounding.
        if (len > 1e-3f) return p / len;
    }
}

} // namespace wendra
