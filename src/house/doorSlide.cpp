/*
 * Slides the object along x, towards kOpenX while plattaTryck is set and towards kShutX otherwise.
 * Each frame moves first and then sorts the new position into open, shut or between, which decides
 * whether the next frame may move.
 */
#include "house/doorSlide.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(doorSlide);

void doorSlide::describe(Fields& f) {
    WENDRA_FIELDS(f, plattaTryck, maxH, maxV, slidingDoor, stopsound, startsound);
    WENDRA_OPS(f, StartSound, StopSound);
}

void doorSlide::start() {
    Vec3 p = transform().position();
    transform().setPosition({kStartX, p.y, p.z});
}

void doorSlide::update(float dt) {
    Vec3 p = transform().position();
    if (plattaTryck && !maxH) p.x -= kSpeed * dt;
    if (!plattaTryck && !maxV) p.x += kSpeed * dt;
    transform().setPosition(p);
    // The door can rest up to one step past the limit: from 16.35 with dt 0.02 it moves 0.06 to
    // 16.29 and stops.
    if (p.x <= kOpenX) {
        maxH = true;
        StopSound();
    } else if (p.x >= kShutX) {
        maxV = true;
        StopSound();
    } else {
        maxH = false;
        maxV = false;
        stopsound = false;
    }
}

void doorSlide::StartSound() {
    if (auto* source = gameObject().getComponent<AudioSource>()) {
        if (slidingDoor) source->clip = slidingDoor;
        source->play();
    }
    startsound = true;
}

void doorSlide::StopSound() {
    // update() calls this on every frame spent at an end; only the first call there reaches the
    // source.
    if (stopsound) return;
    stopsound = true;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->stop();
}

} // namespace wendra
