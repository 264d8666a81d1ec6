#pragma once
// Wendra's return, on the game controller. Whatever lies in her place after a stun counts down
// as it fades or breaks; when the count runs out she comes back at one of four places with her
// flags reset, and at once if the player dies of a fall meanwhile.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class EnemyAIWendra;

class wendraRestart : public Component {
    WENDRA_COMPONENT(wendraRestart)
public:
    void describe(Fields& f) override;

    Ref<EnemyAIWendra> Wendra;     // hidden, moved and shown again; her flags reset on her return
    Ref<GameObject> WendraBody;    // her body, shown again
    Ref<GameObject> WendraEyeLock; // what shows her blindness, hidden on her return
    Ref<Transform> WendraStartPos1, WendraStartPos2, WendraStartPos3, WendraStartPos4; // where she comes back
    float timerCount = 0;        // s left before she comes back
    bool startTimer = false;     // the count after a stun is running
    bool startTimer2 = false;    // the count after a shot is running
    float RandomNR = 0;          // the place drawn last, 1 to 4
    bool playerFallDead = false; // the player fell to death while she was away: she comes back now

    // ---- Her return, which comes with her stuns: declared here so that what fades in her place
    // names it through this header.
    void setTime();  // the count after a stun, by difficulty
    void setTime2(); // the longer count after a shot
    void noArrow();  // her flags as she comes back
};

} // namespace wendra
