/*
 * Runs a button's click handlers only while accepts() holds, and passes pointer presses to an
 * object's components under the same condition when that object carries a button.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Button);

void Button::describe(Fields& f) {
    WENDRA_FIELDS(f, interactable, cancel, onClick);
    f.op("click", [this] { click(); });
}

bool Button::accepts() const {
    return interactable && isActiveAndEnabled();
}

bool Button::click() {
    if (!accepts()) return false;
    onClick.invoke(world(), objectPath(&gameObject()) + ".Button.onClick");
    return true;
}

bool Button::sendPointer(GameObject& target, bool down) {
    if (!target.activeInHierarchy()) return false;
    if (Button* b = target.getComponent<Button>(); b && !b->accepts()) return false;
    // Walks a copy of the list, because a handler that adds or removes components could invalidate
    // a loop over components() itself.
    std::vector<Component*> receivers;
    for (auto& c : target.components())
        receivers.push_back(c.get());
    for (Component* c : receivers) {
        if (c->destroyed() || !c->enabled()) continue;
        if (down)
            c->onPointerDown();
        else
            c->onPointerUp();
    }
    return true;
}

} // namespace wendra
