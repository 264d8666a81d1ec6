#pragma once
// The volume at the hole where the floor gave way. A player who walks up carrying the plank sees
// where it would lie and gets the place button; one who comes without it, once the hole is open
// and a plank lies somewhere in the house, is told the first time that a plank might do.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class InventoryController;

class placePlanka : public Component {
    WENDRA_COMPONENT(placePlanka)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<InventoryController> gameController;
    Ref<GameObject> highlightPlanka; // the outline of the plank where it would lie
    bool holeOpen = false;           // the floor has fallen in
    bool startText = false;          // the hint has been given
    Ref<GameObject> PlaceButton;
    Ref<GameObject> text;

private:
    void near(bool entering);
};

} // namespace wendra
