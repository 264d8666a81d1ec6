/*
 * Plays or stops the music on this object's audio source according to a stored setting. The
 * setting is inverted: 0 means music on, anything else means off. start() reads it, while turnOn()
 * and turnOff() write it and act on the source at once.
 */
#include "app/stopMusik.h"

#include "game/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(stopMusik);

namespace {
AudioSource* music(stopMusik& self) {
    auto* source = self.gameObject().getComponent<AudioSource>();
    // Callers still get null after the report, so each checks before using the source.
    if (!source)
        self.world().reportFault(objectPath(&self.gameObject()) + ".stopMusik needs an AudioSource to play");
    return source;
}
} // namespace

void stopMusik::describe(Fields& f) {
    WENDRA_FIELDS(f, musicOnOff);
    WENDRA_OPS(f, turnOn, turnOff);
}

void stopMusik::start() {
    auto* source = music(*this);
    if (!source) return;
    if (world().settings().getInt(keys::musikOnOff) != 0)
        source->stop();
    else
        source->play();
}

void stopMusik::turnOn() {
    // Stored before the source is looked up, so the choice is kept even when there is none to
    // play.
    world().settings().setInt(keys::musikOnOff, 0);
    if (auto* source = music(*this)) source->play();
}

void stopMusik::turnOff() {
    world().settings().setInt(keys::musikOnOff, 1);
    if (auto* source = music(*this)) source->stop();
}

} // namespace wendra
