#pragma once
// The door button: a press asks the door ray to act on what it sees, once.
#include "platform/core/Component.h"

namespace wendra {

class Button;
class openDoors;

class pressOpenDoor : public Component {
    WENDRA_COMPONENT(pressOpenDoor)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<openDoors> doorScriptHolder;
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
