#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace wendra {

GameObject* AudioSystem::playClipAtPoint(const AudioClipRef& clip, Vec3 position, float volume) {
    if (!clip) {
        world_.reportFault("a one-off sound was asked for without a clip");
        return nullptr;
    }
    GameObject& o = world_.createObject("One shot audio");
    o.transform().setPosition(position);
    auto& src = o.addComponent<AudioSource>();
    src.clip = clip;
    src.volume = volume;
    src.spatialBlend = 1;
    world_.log().add(world_.time().time, "oneshot " + clip->name + " at " + formatValue(Value(position)));
    src.play(false);
    // Removed after the clip, counted in scaled time the way engines do, never sooner than a frame.
    world_.destroy(o, clip->length * std::max(world_.time().timeScale, 0.01f));
    return &o;
}

} // namespace wendra
