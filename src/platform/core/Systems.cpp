#include "platform/core/Systems.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bodies/Physics.h"
#include "platform/core/World.h"
#include "platform/navmesh/Navigation.h"
#include "platform/ui/Image.h"

namespace wendra {

namespace {

// Clips run on scaled time: a time scale of 0 holds every pose and every pending event. Index
// loops, because an event handler may add components (and so grow the list) mid-pass.
class AnimationFrameSystem final : public TrackingSystem<Animation> {
public:
    void frame(World&, float dt, float) override {
        for (std::size_t i = 0; i < tracked_.size(); ++i) {
            Animation* a = tracked_[i];
            if (a->isActiveAndEnabled()) a->advance(dt);
        }
    }
};

class AnimatorFrameSystem final : public TrackingSystem<Animator> {
public:
    void frame(World&, float dt, float) override {
        for (std::size_t i = 0; i < tracked_.size(); ++i) {
            Animator* a = tracked_[i];
            if (a->isActiveAndEnabled()) a->advance(dt);
        }
    }
};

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

// Image fades run while their object is shown, whether or not the image is enabled; hiding the
// object ends a fade where it has got to.
class UiFadeSystem final : public TrackingSystem<Image> {
public:
    void frame(World&, float dt, float realDt) override {
        for (std::size_t i = 0; i < tracked_.size(); ++i) {
            Image* img = tracked_[i];
            if (img->gameObject().activeInHierarchy()) img->advanceFade(dt, realDt);
        }
    }
    void objectDeactivated(GameObject& object) override {
        for (Image* img : object.getComponents<Image>())
            img->stopFade();
    }
};

} // namespace

void installDefaultSystems(World& world) {
    // Physics first in each fixed step, so agents and game code see this step's bodies.
    world.addSystem(std::make_unique<PhysicsSystem>());
    world.addSystem(std::make_unique<NavigationSystem>());
    // Animation first: a sound an animation event starts is heard from this frame on.
    world.addSystem(std::make_unique<AnimationFrameSystem>());
    world.addSystem(std::make_unique<AnimatorFrameSystem>());
    world.addSystem(std::make_unique<AudioFrameSystem>());
    world.addSystem(std::make_unique<UiFadeSystem>());
}

} // namespace wendra
