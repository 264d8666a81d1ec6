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

namespace wendra::audio {

// The component of type T on an object a field names; a missing one is reported once and the
// caller skips its effect.
template <class T> T* componentOn(const Ref<GameObject>& object, Component& self, const char* field) {
    GameObject* o = object.get();
    T* t = o ? o->getComponent<T>() : nullptr;
    if (!t)
        self.world().reportFault(objectPath(&self.gameObject()) + "." + std::string(self.typeName()) + "." +
                                 field +
                                 (o ? " has no " + std::string(T::kTypeName) : std::string(" is not set")));
    return t;
}

} // namespace wendra::audio
