#pragma once
// The drop button: puts the carried item down in front of the player.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class InventoryController;

class dropObjects : public Component {
    WENDRA_COMPONENT(dropObjects)
public:
    void describe(Fields& f) override;
    // On waking, not at the first frame: the button is first shown by the hand's ray, and a tap
    // in the frame it appears must not be lost.
    void awake() override;

    Ref<InventoryController> gameController;
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
