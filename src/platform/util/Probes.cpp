/*
 * Counts trigger crossings and walks a mover, both through public fields that scripts can read.
 * The probe's counts change only in its trigger callbacks, while the walker joins a flat step
 * toward its target and a fall into one move per fixed step.
 */
#include "platform/util/Probes.h"

#include "platform/bodies/CharacterMover.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(TriggerProbe);
WENDRA_REGISTER_COMPONENT(MoverWalker);

void TriggerProbe::describe(Fields& f) {
    WENDRA_FIELDS(f, enters, stays, exits, inside, logEvents);
    // What the probe saw last: empty until something enters.
    WENDRA_OPTIONAL_FIELDS(f, last);
}

void TriggerProbe::onTriggerEnter(Collider& other) {
    ++enters;
    ++inside;
    last = &other.gameObject();
    if (logEvents)
        world().log().add(world().time().time, "trigger " + objectPath(&gameObject()) + " enter " +
                                                   objectPath(&other.gameObject()));
}

void TriggerProbe::onTriggerStay(Collider&) {
    ++stays;
}

void TriggerProbe::onTriggerExit(Collider& other) {
    ++exits;
    --inside;
    last = &other.gameObject();
    if (logEvents)
        world().log().add(world().time().time, "trigger " + objectPath(&gameObject()) + " exit " +
                                                   objectPath(&other.gameObject()));
}

void MoverWalker::describe(Fields& f) {
    WENDRA_FIELDS(f, target, speed, stopWithin, arrived, fallSpeed);
}

void MoverWalker::fixedUpdate(float dt) {
    auto* mover = gameObject().getComponent<CharacterMover>();
    if (!mover) return;
    Vec3 step(0);
    // Without a target, arrived keeps its last value and the fall still runs.
    if (target) {
        Vec3 to = target->position() - transform().position();
        to.y = 0;
        float dist = glm::length(to);
        arrived = dist <= stopWithin;
        // The cap prevents overshooting: at speed 30 and dt 0.02 the step would be 0.6, but with
        // 0.5 left it is 0.5.
        if (!arrived) step = to / dist * std::min(speed * dt, dist);
    }
    // On the ground a steady 1 m/s keeps pressing the mover down; in the air, gravity of -10 adds
    // 0.2 per 0.02 s step.
    fallSpeed = mover->isGrounded() ? 1.0f : fallSpeed - world().physicsSettings.gravity.y * dt;
    step.y = -fallSpeed * dt;
    mover->move(step);
}

} // namespace wendra
