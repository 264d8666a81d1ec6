/*
 * Registers two operations, each playing its own clip at the position this object has when the
 * call comes, so moving the object moves the sound.
 */
#include "app/ButtonClicks.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ButtonClicks);

void ButtonClicks::describe(Fields& f) {
    WENDRA_FIELDS(f, buttonclick, bearTrap);
    WENDRA_OPS(f, clickButton, beartrap);
}

void ButtonClicks::clickButton() {
    world().audio().playClipAtPoint(buttonclick, transform().position());
}

void ButtonClicks::beartrap() {
    world().audio().playClipAtPoint(bearTrap, transform().position());
}

} // namespace wendra
