/*
 * Plays a random mutter through this object's own source, replacing its clip, and plays the laugh
 * at a fixed point in the world instead.
 */
#include "audio/WendraSounds.h"

#include "audio/OwnSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(WendraSounds);

void WendraSounds::describe(Fields& f) {
    WENDRA_FIELDS(f, Glaugh, skratt);
    WENDRA_OPS(f, startWendraSound, wendraSkrattar);
}

void WendraSounds::startWendraSound() {
    if (Glaugh.empty()) {
        world().reportFault(objectPath(&gameObject()) + ".WendraSounds.Glaugh has no clips");
        return;
    }
    Ref<AudioSource> s = audio::ownSource(*this);
    // The draw must exclude its upper end: three clips give range(0, 3), and index 3 would lie
    // past the last one.
    s->clip = Glaugh[std::size_t(world().random().range(0, int(Glaugh.size())))];
    s->play();
}

// Free of her, so the laugh stays where it was while she walks off.
void WendraSounds::wendraSkrattar() {
    world().audio().playClipAtPoint(skratt, transform().position(), 1);
}

} // namespace wendra
