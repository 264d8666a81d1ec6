#pragma once
// The place button at the hole: a press lays the carried plank across it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class InventoryController;

class placePlankaHole : public Component {
    WENDRA_COMPONENT(placePlankaHole)
public:
    void describe(Fields& f) override;

    Ref<InventoryController> gameController;
    Ref<GameObject> btn1; // the button this answers

    void TaskOnClick();
};

} // namespace wendra
