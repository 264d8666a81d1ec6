#pragma once
// The barred door of the cell in the cellar. It stands open when the house loads and is shut
// and locked on a player the cell's camera catches inside; Wendra opens it when she comes for
// them. Its two loose bars can be taken out: once both are gone the grating gives, and the door
// falls out of its frame.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class Animation;
class EnemyAIWendra;
class camLampBlink;

class prisonDoorOpenClose : public Component {
    WENDRA_COMPONENT(prisonDoorOpenClose)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    bool DoorOpen = true;    // the cell stands open when the house loads
    bool DoorMoving = false; // a clip is moving it: it steps aside for the player
    AudioClipRef doorOpen, doorClose, doorLockedLjud;
    bool doorLocked = false;                       // the rattle is playing
    bool sprint1Bort = false, sprint2Bort = false; // the loose bars are out
    Ref<GameObject> sprint1, sprint2;              // the loose bars, which can be taken once the door is shut
    bool doorFree = false;                         // both bars are out: the door is coming down
    Ref<GameObject> sparcle1, sparcle2;            // glints on the bars, a hint a while after the door shut
    Ref<GameObject> galler;          // the grating the bars held, which takes its own collider when it gives
    Ref<GameObject> gallerColliders; // what kept the grating in place
    Ref<GameObject> doorTrigger;     // the cell's hiding zone, on while the player is locked in
    Ref<GameObject> camSeeTrigger;   // the camera's view of the cell
    Ref<camLampBlink> camSound;
    Ref<GameObject> bottomCollider;
    bool doorOpenAgain = false; // Wendra has opened it to come for the player
    Ref<EnemyAIWendra> wendra;

    Routine loosen();

private:
    Routine openRoutine();
    Routine closeRoutine();
    bool exists(const char* name) const;

    Animation* animation_ = nullptr;
};

} // namespace wendra
