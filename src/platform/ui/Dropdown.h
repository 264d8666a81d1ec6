#pragma once
// A list to pick one entry from (difficulty, graphics quality). Changing the value (from code,
// a script or the player) runs the change handlers; the value it already has runs nothing.
#include "platform/core/Component.h"
#include "platform/ui/ObservedField.h"
#include "platform/ui/PlayerControl.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

namespace wendra {

class Dropdown : public Component, public PlayerControl {
    WENDRA_COMPONENT(Dropdown)
public:
    Dropdown();
    void describe(Fields& f) override;
    void awake() override;

    std::vector<std::string> options;
    bool interactable = true;
    UiEvent<int> onValueChanged; // listeners get the new index

    int value() const { return value_.value; }
    // Kept within the options (0 when there are none).
    void setValue(int index);
    void setValueWithoutNotify(int index) { value_.value = clampToOptions(index); }
    // The text of the chosen entry, "" when there are no options.
    std::string selectedText() const;

    bool accepts() const { return interactable && isActiveAndEnabled(); }
    // As the player would, picking an entry of the open list: false (nothing happens) when the
    // dropdown is hidden, disabled or not interactable, or has no such entry.
    bool playerChoose(int entry) override;

private:
    int clampToOptions(int index) const;
    ObservedField<int> value_;
};

} // namespace wendra
