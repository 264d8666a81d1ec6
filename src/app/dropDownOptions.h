#pragma once
// The difficulty dropdown of the option panel. Its entries run Extreme, Hard, Normal, Easy,
// Practice; choosing one stores the difficulty, and Extreme and Practice also switch the forced
// fog and extra lock on and off.
#include "platform/core/Component.h"
#include "platform/ui/Dropdown.h"

namespace wendra {

class dropDownOptions : public Component {
    WENDRA_COMPONENT(dropDownOptions)
public:
    void describe(Fields& f) override;
    void start() override;

    bool easyModeOn = false;
    bool normalModeOn = false;
    bool hardModeOn = false;
    bool extremeModeOn = false;
    bool practiseModeOn = false;
    Ref<Dropdown> dropdownOptions;

    // The dropdown changed: bound to its onValueChanged in the scene.
    void diffOptions();
};

} // namespace wendra
