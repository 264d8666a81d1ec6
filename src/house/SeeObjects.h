#pragma once
// The hand button: a tap asks the hand to take or work what is in view.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class PickUp;

class SeeObjects : public Component {
    WENDRA_COMPONENT(SeeObjects)
public:
    void describe(Fields& f) override;
    // On waking, not at the first frame: the button is first shown by the hand's ray, and a tap
    // in the frame it appears must not be lost.
    void awake() override;

    Ref<PickUp> handHolder;
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
