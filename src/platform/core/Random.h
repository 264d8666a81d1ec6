#pragma once
// The one random source of the game, seedable so that a run can be replayed exactly.
#include "platform/core/Math.h"

#include <cstdint>

namespace wendra {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    int range(int minInclusive, int maxExclusive); // returns min when the range is empty
    float range(float minInclusive, float maxInclusive);
    float value(); // 0..1
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    std::uint64_t next();

private:
    std::uint64_t seed_ = 1;
    std::uint64_t s_[4]{};
};

} // namespace wendra
