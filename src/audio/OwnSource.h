#pragma once
// The audio source on a component's own object. Players and faders play through it; a scene
// that forgot it gets one clear report naming the object, not a crash.
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace wendra::audio {

inline Ref<AudioSource> ownSource(Component& c) {
    Ref<AudioSource> s(c.gameObject().getComponent<AudioSource>());
    if (!s)
        s.setSite(c.world().internSite(objectPath(&c.gameObject()) + "." + std::string(c.typeName()) +
                                       " (needs an AudioSource on its object)"));
    return s;
}

} // namespace wendra::audio
