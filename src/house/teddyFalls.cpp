/*
 * Looks up the reset point and the player by name at start and turns off contact between the
 * player's mover and ParentObject's collider. The trigger then handles two cases: a player
 * entering gets the same exemption, and touching a resetfloor moves ParentObject back.
 */
#include "house/teddyFalls.h"

#include "platform/bodies/CharacterMover.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(teddyFalls);

void teddyFalls::describe(Fields& f) {
    WENDRA_FIELDS(f, objectResetPos, ParentObject, player);
}

void teddyFalls::start() {
    if (GameObject* reset = world().find("ObjectResetPoint")) objectResetPos = &reset->transform();
    if (GameObject* p = world().find("Player")) {
        player = &p->transform();
        letThrough(*p);
    }
}

void teddyFalls::onTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    // Covers a player object that start did not find by name.
    if (o.compareTag("Player")) {
        letThrough(o);
    } else if (o.compareTag("resetfloor") && ParentObject && objectResetPos) {
        ParentObject->transform().setPosition(objectResetPos->position());
    }
}

void teddyFalls::letThrough(GameObject& playerObject) {
    if (!ParentObject) return;
    auto* own = ParentObject->getComponent<Collider>();
    auto* mover = playerObject.getComponent<CharacterMover>();
    // Only this pair is ignored, so the teddy still rests on the floor.
    if (own && mover) Physics::ignoreCollision(world(), *own, *mover);
}

} // namespace wendra
