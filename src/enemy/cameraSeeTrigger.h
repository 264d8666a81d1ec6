#pragma once
// The camera over the cell in the cellar. A player it sees in the cell is locked in: the door
// swings shut, the lamp starts to blink, and one after another, fifteen seconds apart, four
// alarms go off that call Wendra down to the cell. Her own coming in ends the player's stay.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;
class PickUp;
class camLampBlink;

class cameraSeeTrigger : public Component {
    WENDRA_COMPONENT(cameraSeeTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> noiceObject1, noiceObject2, noiceObject3,
        noiceObject4;          // the alarms, each heard when shown
    bool camSee = false;       // the camera has caught the player: its alarm runs once
    bool camActivated = false; // the lamp has been set blinking
    bool doorClosed = false;   // it has shut the cell's door
    Ref<EnemyAIWendra> Wendra;
    Ref<PickUp> player; // the player's hand, which the cell keeps from the planks' way out
    Ref<GameObject> doorTrigger;
    Ref<GameObject> planka1, planka2, planka3; // the attic's boards, which the alarm takes away
    Ref<camLampBlink> cameraAlarm;
    Ref<GameObject> galler, gallerColliders;
    Ref<GameObject> prisonDoor; // carries prisonDoorOpenClose

    // The fifteen-second gaps between the alarms.
    static constexpr float kAlarmGap = 15.0f;

private:
    Routine seen(bool byPlayer, bool byWendra);
};

} // namespace wendra
