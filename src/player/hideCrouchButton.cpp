/*
 * Switches the crouch button off when a collider tagged Player enters the trigger and on when one
 * leaves, whatever state the button was in before; other colliders are ignored.
 */
#include "player/hideCrouchButton.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(hideCrouchButton);

void hideCrouchButton::describe(Fields& f) {
    WENDRA_FIELDS(f, crouchButton);
}

void hideCrouchButton::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) crouchButton->setActive(false);
}

void hideCrouchButton::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Player")) crouchButton->setActive(true);
}

} // namespace wendra
