#pragma once
// The particles of every emitter, made from the Particles component's fields: new ones while it
// emits, each living out its lifetime after emission stops. Runs on scaled time, so a paused game
// holds its steam in the air. It draws its randomness from its own generator: the picture must
// never change what the game's seeded draws give.
#include "platform/core/Math.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace wendra {

class Particles;

class ParticleField {
public:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    // `emitters` are the live components; ones missing from it, or hidden, lose their particles.
    void update(const std::vector<Particles*>& emitters, float dt);
    // Calls draw(particle, fade) for every particle; fade runs from 1 when born to 0 when gone.
    template <class F> void forEach(F&& draw) const {
        for (auto& [owner, e] : emitters_)
            for (const Particle& p : e.particles)
                draw(p, p.lifetime > 0 ? 1 - p.age / p.lifetime : 0.0f);
    }
    std::size_t count() const;

    // Emitters make at most this many at once, whatever their rate and lifetime say.
    static constexpr std::size_t kMaxPerEmitter = 2000;

private:
    struct Emitter {
        float owed = 0; // fractional particles carried to the next frame
        std::vector<Particle> particles;
    };
    float random01();

    std::unordered_map<const Particles*, Emitter> emitters_;
    std::uint64_t state_ = 0x9e3779b97f4a7c15ULL;
};

} // namespace wendra
