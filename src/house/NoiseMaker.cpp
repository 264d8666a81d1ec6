/*
 * Shared steps for props that make noise, called by the derived components from their trigger
 * handlers and routines. raise() comes first and its result feeds settleSeconds(), so the
 * aftermath waits only when an older marker was retired.
 */
#include "house/NoiseMaker.h"

#include "audio/OwnSource.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/CharacterMover.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace wendra {

void NoiseMaker::describe(Fields& f) {
    Component::describe(f);
    WENDRA_FIELDS(f, Wendra, spawnObject);
}

// A scene-wired Wendra survives only if the lookup finds no object or no brain on it.
void NoiseMaker::start() {
    // Props come and go with the day's furniture: whatever the scene wired, she is the one
    // object of the house that hears them.
    if (GameObject* her = world().find("WendraParent"))
        if (auto* brain = her->getComponent<EnemyAIWendra>()) Wendra = brain;
}

// Wendra and spawnObject are dereferenced unchecked, so both must be set before a prop lands. The
// marker takes this component's own position and rotation, not those of the fallen parent.
bool NoiseMaker::raise(NoiseMarkers::Call how, const AudioClipRef& before, const AudioClipRef& after) {
    NoiseMarkers::call(*Wendra, how);
    playOnce(before);
    auto placed = NoiseMarkers::of(world()).place(world(), *spawnObject, transform().position(),
                                                  transform().rotation());
    playOnce(after);
    return placed.retired;
}

void NoiseMaker::freeze(GameObject& fallen, bool rename) {
    if (auto* c = fallen.getComponent<Collider>()) c->setEnabled(false);
    if (auto* body = fallen.getComponent<Rigidbody>()) body->setKinematic(true);
    if (rename) fallen.setName(fallen.name() + kFallenSuffix);
}

// A CharacterMover counts as a collider here and is preferred; the collider that touched the
// trigger is the fallback.
void NoiseMaker::letPlayerThrough(GameObject& fallen, Collider& player) {
    auto* own = fallen.getComponent<Collider>();
    Collider* controller = player.gameObject().getComponent<CharacterMover>();
    if (!controller) controller = &player;
    if (own) Physics::ignoreCollision(world(), *own, *controller);
}

void NoiseMaker::switchOffOwnVolume() {
    if (auto* c = gameObject().getComponent<Collider>()) c->setEnabled(false);
}

void NoiseMaker::playOnce(const AudioClipRef& clip) {
    if (clip) audio::ownSource(*this)->playOneShot(clip);
}

} // namespace wendra
