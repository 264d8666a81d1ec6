/*
 * A routine begun in start() waits kDelay and raises startFade, after which update() adds to the
 * volume.
 */
#include "audio/fadecrickers.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadecrickers);

void fadecrickers::describe(Fields& f) {
    WENDRA_FIELDS(f, volume, startFade);
}

void fadecrickers::start() {
    source_ = audio::ownSource(*this);
    startRoutine(wakeUp());
}

Routine fadecrickers::wakeUp() {
    co_await waitSeconds(kDelay);
    startFade = true;
}

void fadecrickers::update(float dt) {
    // At this rate the volume gains 0.1 in half a second.
    if (startFade && source_) source_->volume += kRate * dt;
}

} // namespace wendra
