#include "platform/core/Systems.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace wendra {

namespace {

// Sound runs on real time: a paused game (time scale 0) still hears its menu.
class AudioFrameSystem final : public TrackingSystem<AudioSource> {
public:
    void frame(World& world, float, float realDt) override {
        bool paused = world.audio().listenerPaused;
        for (std::size_t i = 0; i < tracked_.size(); ++i) {
            AudioSource* s = tracked_[i];
            if (s->isActiveAndEnabled()) s->advance(realDt, paused);
        }
    }
};

} // namespace

void installDefaultSystems(World& world) {
    world.addSystem(std::make_unique<AudioFrameSystem>());
}

} // namespace wendra
