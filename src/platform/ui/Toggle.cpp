/*
 * Sends scripted writes and player input through setIsOn, which compares, stores and then
 * notifies.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Toggle);

Toggle::Toggle() {
    isOn_.write = [this](const bool& on) { setIsOn(on); };
}

void Toggle::describe(Fields& f) {
    f.field("isOn", isOn_);
    WENDRA_FIELDS(f, interactable, onValueChanged);
}

void Toggle::setIsOn(bool on) {
    if (isOn_.value == on) return;
    // Stored before the handlers run, so they read the new value, and a handler that sets the same
    // value again stops at the check above.
    isOn_.value = on;
    onValueChanged.invoke(world(), objectPath(&gameObject()) + ".Toggle.onValueChanged", on);
}

bool Toggle::playerToggle(bool on) {
    if (!accepts()) return false;
    setIsOn(on);
    return true;
}

} // namespace wendra
