/*
 * Keeps a selected index within the option list: values set by code are clamped, a player's
 * out-of-range choice is refused, and setValue runs the handlers only on a real change.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

#include <algorithm>

namespace wendra {

WENDRA_REGISTER_COMPONENT(Dropdown);

Dropdown::Dropdown() {
    // Routes writes made through this hook to setValue, so they are clamped and announced too.
    value_.write = [this](const int& v) { setValue(v); };
}

void Dropdown::describe(Fields& f) {
    WENDRA_FIELDS(f, options);
    f.field("value", value_);
    WENDRA_FIELDS(f, interactable, onValueChanged);
}

void Dropdown::awake() {
    // Scenes may write the value before the options, so it is checked once both are in.
    int kept = clampToOptions(value_.value);
    if (kept != value_.value) {
        world().reportFault("Dropdown on " + objectPath(&gameObject()) + ": value " +
                            std::to_string(value_.value) + " is not one of its " +
                            std::to_string(options.size()) + " options");
        // Stored directly, so correcting a scene value runs no handlers: with 3 options, 5 becomes
        // 2.
        value_.value = kept;
    }
}

int Dropdown::clampToOptions(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options.empty()) return 0;
    return std::clamp(index, 0, int(options.size()) - 1);
}

void Dropdown::setValue(int index) {
    int v = clampToOptions(index);
    if (v == value_.value) return;
    value_.value = v;
    onValueChanged.invoke(world(), objectPath(&gameObject()) + ".Dropdown.onValueChanged", v);
}

std::string Dropdown::selectedText() const {
    if (options.empty()) return {};
    return options[std::size_t(clampToOptions(value_.value))];
}

bool Dropdown::playerChoose(int entry) {
    if (!accepts() || entry < 0 || entry >= int(options.size())) return false;
    // Picking the current entry still returns true, though setValue then does nothing.
    setValue(entry);
    return true;
}

} // namespace wendra
