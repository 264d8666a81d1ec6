#pragma once
// The floor just outside the cell: Wendra, called down by the camera's alarms, stops here, looks
// about for a few seconds and goes, leaving the player locked in; the player who gets out past it
// is free of the cell for good.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;
class camLampBlink;

class wendraClosePrisondoor : public Component {
    WENDRA_COMPONENT(wendraClosePrisondoor)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    Ref<GameObject> prisonDoor;
    Ref<EnemyAIWendra> wendra;
    Ref<GameObject> wendraEyes;
    Ref<GameObject> noiceObjects; // the parent of the camera's alarms
    Ref<GameObject> planka1, planka2, planka3;
    bool doorClosed = false;
    Ref<camLampBlink> camSound;
    bool firstTime = false;     // she has come once: the alarm is over
    bool playerEscaped = false; // the player has left the cell: the trap is spent

    // s of her search there counted as done already: it ends four seconds after she arrives.
    static constexpr float kSearchDone = 4.0f;
};

} // namespace wendra
