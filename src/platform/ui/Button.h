#pragma once
// A button: click handlers bound in the scene ("onClick": ["GameController -> startNewDay.play"])
// and listeners added by code. A hidden, disabled or non-interactable button ignores the player.
#include "platform/core/Component.h"
#include "platform/ui/PlayerControl.h"
#include "platform/ui/UiEvent.h"

namespace wendra {

class Button : public Component, public PlayerControl {
    WENDRA_COMPONENT(Button)
public:
    void describe(Fields& f) override;

    bool interactable = true;
    // The way out of the screen it is on: where keys reach the interface, the cancel key
    // (Escape, a pad's B) clicks the shown cancel button, as a dialog's Cancel answers Escape.
    bool cancel = false;
    UiEvent<> onClick;

    // Whether the player can use it now: shown, enabled and interactable.
    bool accepts() const;
    // Runs the click handlers; false, and nothing runs, when the button does not accept.
    bool click();
    bool playerTap() override { return click(); }

    // Press-and-hold: the pointer going down on, or up from, this button's object.
    bool pointerDown() { return sendPointer(gameObject(), true); }
    bool pointerUp() { return sendPointer(gameObject(), false); }
    // The same for any object: tells its enabled components onPointerDown / onPointerUp, unless
    // the object is hidden or carries a button that does not accept (false then).
    static bool sendPointer(GameObject& target, bool down);
};

} // namespace wendra
