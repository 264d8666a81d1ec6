/*
 * Ages, retires and spawns the particles of each listed emitter once per call to update. State
 * lives in a map keyed by the component's address: the particles in flight and a fractional debt
 * of births. A shown emitter that stops emitting keeps its particles until they age out, while a
 * hidden or unlisted one loses its entry at the end of the pass.
 */
#include "platform/desktop/ParticleField.h"

#include "platform/core/GameObject.h"
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace wendra {

float ParticleField::random01() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 24 bits over 2^24 fit a float exactly, so the result lies in 0..1 and stays below 1.
    return float(state_ >> 40) / float(1ULL << 24);
}

void ParticleField::update(const std::vector<Particles*>& emitters, float dt) {
    std::unordered_set<const Particles*> live;
    for (Particles* p : emitters) {
        if (p->destroyed() || !p->gameObject().activeInHierarchy() || p->gameObject().isTemplate()) continue;
        live.insert(p);
        Emitter& e = emitters_[p];
        for (Particle& q : e.particles) {
            q.age += dt;
            q.position += q.velocity * dt;
        }
        std::erase_if(e.particles, [](const Particle& q) { return q.age >= q.lifetime; });
        if (!p->isEmitting() || p->rate <= 0 || p->lifetime <= 0) {
            // A stopped emitter keeps no debt, so restarting it brings no burst.
            e.owed = 0;
            continue;
        }
        e.owed += p->rate * dt;
        const Transform& t = p->transform();
        Vec3 origin = t.position(), forward = t.forward(), right = t.right(), up = t.up();
        // A rate of 90 with a dt of 1/60 owes 1.5: one is born now and 0.5 waits.
        while (e.owed >= 1) {
            e.owed -= 1;
            // Skipping still pays off the debt, which would otherwise pile up while the emitter is
            // full.
            if (e.particles.size() >= kMaxPerEmitter) continue;
            // A cone of 25 degrees about the emitter's forward axis.
            float angle = random01() * 2 * math::kPi;
            // The square root spreads directions evenly over the cone's disc instead of crowding
            // its middle.
            float spread = std::tan(25 * math::kDeg2Rad) * std::sqrt(random01());
            Vec3 dir = glm::normalize(forward + (right * std::cos(angle) + up * std::sin(angle)) * spread);
            Particle q;
            q.position = origin;
            q.velocity = dir * p->startSpeed * (0.8f + 0.4f * random01());
            q.lifetime = p->lifetime * (0.85f + 0.3f * random01());
            q.size = p->startSize;
            q.color = p->color;
            // Born part way through the frame, so a high rate makes a stream rather than pulses.
            float head = random01() * dt;
            q.age = head;
            q.position += q.velocity * head;
            e.particles.push_back(q);
        }
    }
    for (auto it = emitters_.begin(); it != emitters_.end();)
        it = live.count(it->first) ? std::next(it) : emitters_.erase(it);
}

std::size_t ParticleField::count() const {
    std::size_t n = 0;
    for (auto& [owner, e] : emitters_)
        n += e.particles.size();
    return n;
}

} // namespace wendra
