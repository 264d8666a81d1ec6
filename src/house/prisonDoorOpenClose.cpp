/*
 * Follows the cell door's clips, starting one itself only when Wendra arrives. update notices an
 * open or close clip playing, flips DoorOpen, plays the sound and starts the routine that sets the
 * tags once the swing is over. The trigger methods use DoorMoving to decide whether the player
 * passes through. Once both bar flags are set, update hands over to loosen, which ends by
 * destroying the object.
 */
#include "house/prisonDoorOpenClose.h"

#include "enemy/EnemyAIWendra.h"
#include "house/camLampBlink.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(prisonDoorOpenClose);

namespace {
constexpr float kSwingSeconds = 1.0f;
constexpr float kGlintAfter = 30.0f; // s shut before the loose bars glint
constexpr float kGivesAfter = 2.0f;  // s the grating hangs before the door comes down
constexpr float kLiesFor = 15.0f;    // s the fallen door lies before it is gone
} // namespace

void prisonDoorOpenClose::describe(Fields& f) {
    WENDRA_FIELDS(f, DoorOpen, DoorMoving, doorOpen, doorClose, doorLockedLjud, doorLocked, sprint1Bort,
                  sprint2Bort, sprint1, sprint2, doorFree, sparcle1, sparcle2, galler, gallerColliders,
                  doorTrigger, camSeeTrigger, camSound, doorOpenAgain, wendra);
    WENDRA_OPTIONAL_FIELDS(f, bottomCollider);
    WENDRA_ROUTINES(f, loosen);
}

void prisonDoorOpenClose::start() {
    animation_ = gameObject().getComponent<Animation>();
}

// The routines ask this before touching a bar or a glint, and skip one the world does not find.
bool prisonDoorOpenClose::exists(const char* name) const {
    return world().find(name) != nullptr;
}

void prisonDoorOpenClose::update(float) {
    // While both flags are set the clip handling below is skipped; doorFree makes loosen start
    // once although this branch is taken every frame.
    if (sprint1Bort && sprint2Bort) {
        if (!doorFree) {
            doorFree = true;
            startRoutine(loosen());
        }
        return;
    }
    if (!animation_) return;
    auto* source = gameObject().getComponent<AudioSource>();
    // DoorOpen turns a clip that lasts many frames into one event: the first frame that sees it
    // playing flips the flag, and later frames fail the test. As the flag starts true, a close has
    // to be seen before an open counts.
    if (!DoorOpen && animation_->isPlaying("prisondoorOpen")) {
        if (source && doorOpen) source->playOneShot(doorOpen);
        DoorOpen = true;
        DoorMoving = true;
        gameObject().setTag("Untagged");
        startRoutine(openRoutine());
    } else if (DoorOpen && animation_->isPlaying("prisondoorClose")) {
        if (source && doorClose) source->playOneShot(doorClose);
        DoorOpen = false;
        DoorMoving = true;
        // The tag stays off until closeRoutine puts prisondoorlocked back after the swing.
        gameObject().setTag("Untagged");
        startRoutine(closeRoutine());
    } else if (!DoorOpen && !doorLocked && animation_->isPlaying("prisondoorLocked")) {
        // The door button rattles it; this only keeps the rattle from being asked again.
        doorLocked = true;
    }
    if (!animation_->isPlaying("prisondoorOpen") && !animation_->isPlaying("prisondoorClose"))
        DoorMoving = false;
}

Routine prisonDoorOpenClose::openRoutine() {
    co_await waitSeconds(kSwingSeconds);
    if (exists("Sprint1")) sprint1->setTag("Untagged");
    if (exists("Sprint2")) sprint2->setTag("Untagged");
    if (exists("Sparkle1")) sparcle1->setActive(false);
    if (exists("Sparkle2")) sparcle2->setActive(false);
}

Routine prisonDoorOpenClose::closeRoutine() {
    co_await waitSeconds(kSwingSeconds);
    // Only now, with the swing over, does the door count as locked: its tag, the hiding zone and
    // the bars' tags come on together, and doorLocked is cleared so that a new rattle can
    // register.
    gameObject().setTag("prisondoorlocked");
    doorTrigger->setActive(true);
    if (exists("Sprint1")) sprint1->setTag("sprint1");
    if (exists("Sprint2")) sprint2->setTag("sprint2");
    doorLocked = false;
    DoorMoving = false;
    co_await waitSeconds(kGlintAfter);
    // A door opened or freed during the wait is Untagged, and the routine then ends without
    // lighting the glints.
    if (!gameObject().compareTag("prisondoorlocked")) co_return;
    if (exists("Sprint1")) sparcle1->setActive(true);
    if (exists("Sprint2")) sparcle2->setActive(true);
}

Routine prisonDoorOpenClose::loosen() {
    for (Collider* c : galler->getComponents<Collider>())
        c->setEnabled(true);
    // The grating's own colliders are on by now, so it is never left without any as these go.
    gallerColliders->setActive(false);
    camSeeTrigger->setActive(false);
    co_await waitSeconds(kGivesAfter);
    doorTrigger->setActive(false);
    wendra->playerInPrison = false;
    if (auto* body = gameObject().getComponent<Rigidbody>()) {
        body->useGravity = true;
        body->setKinematic(false);
    }
    // Physics engines commonly require a mesh collider to be convex when its body moves
    // dynamically, as this one now does.
    for (MeshCollider* m : gameObject().getComponents<MeshCollider>())
        m->setConvex(true);
    gameObject().setTag("Untagged");
    if (exists("Kameralampa")) camSound->soundOff = true;
    co_await waitSeconds(kLiesFor);
    // Comes about 17 s after both bars were out: 2 s hanging, then 15 s lying.
    world().destroy(gameObject());
}

void prisonDoorOpenClose::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("wendra")) {
        EnemyAIWendra& w = *wendra;
        // Wendra opens the door only while she sees, follows or hears something, and only once,
        // since doorOpenAgain is not cleared in this class. A freed door is left to loosen.
        if ((w.seePlayer || w.wendraIsFollow || w.wendraHearObject) && !doorFree && !doorOpenAgain) {
            doorOpenAgain = true;
            if (animation_) animation_->play("prisondoorOpen");
            doorTrigger->setActive(false);
            w.playerInPrison = false;
            camSeeTrigger->setActive(false);
        }
    }
    // Settles the collision on first contact too, rather than waiting for the first stay.
    onTriggerStay(other);
}

// As every door: it lets the player through while it swings and is solid once it rests.
void prisonDoorOpenClose::onTriggerStay(Collider& other) {
    const bool player = other.gameObject().compareTag("Player");
    // Anything but the player is left as it was during a swing; at rest DoorMoving is false, so
    // the call below makes the pair collide again.
    if (!player && DoorMoving) return;
    for (Collider* c : gameObject().getComponents<Collider>())
        if (!c->isTrigger && c->isActiveAndEnabled())
            Physics::ignoreCollision(world(), *c, other, DoorMoving);
}

} // namespace wendra
