#include "audio/triggerForestSound.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(triggerForestSound);

void triggerForestSound::describe(Fields& f) {
    WENDRA_FIELDS(f, soundHolder);
}

void triggerForestSound::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    soundHolder->setActive(true);
    // Each entry starts its own timer; the first to run out silences the forest.
    startRoutine(silenceLater());
}

Routine triggerForestSound::silenceLater() {
    co_await waitSeconds(kSeconds);
    soundHolder->setActive(false);
}

} // namespace wendra
