#pragma once
// An on/off switch of the options menu. Changing isOn (from code, a script or the player) runs
// the change handlers; setting the value it already has runs nothing.
#include "platform/core/Component.h"
#include "platform/ui/ObservedField.h"
#include "platform/ui/PlayerControl.h"
#include "platform/ui/UiEvent.h"

namespace wendra {

class Toggle : public Component, public PlayerControl {
    WENDRA_COMPONENT(Toggle)
public:
    Toggle();
    void describe(Fields& f) override;

    bool interactable = true;
    UiEvent<bool> onValueChanged; // listeners get the new value

    bool isOn() const { return isOn_.value; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_.value = on; }

    // As the player would: false (nothing happens) when hidden, disabled or not interactable.
    bool accepts() const { return interactable && isActiveAndEnabled(); }
    bool playerToggle(bool on) override;

private:
    ObservedField<bool> isOn_;
};

} // namespace wendra
