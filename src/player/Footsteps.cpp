/*
 * Plays a random clip for the floor underfoot and runs the day's head bob. FPSControllerNEW writes
 * isWalking and the floor flags in its fixed step, while Joystick calls walk() and stopwalk(). The
 * flags are read afresh on each call, so a change of floor is heard from the next step.
 */
#include "player/Footsteps.h"

#include "audio/OwnSource.h"
#include "game/SettingsKeys.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Footsteps);

void Footsteps::describe(Fields& f) {
    WENDRA_FIELDS(f, footstepConcrete, footstepConcreteSticky, footstepGrus, footstepWater, isWalking,
                  walkGrus, walkWater, headBob, day2, day3);
    WENDRA_OPS(f, step, walk, stopwalk);
}

// With both flags set, day2 wins. FPSControllerNEW passes its own day flags here to set the bob's
// speed, so they must match this component's.
const char* Footsteps::headBobClip(bool day2, bool day3) {
    if (day2) return "HeadBobAnimation2";
    if (day3) return "HeadBobAnimation3";
    return "HeadBobAnimation";
}

Footsteps::StepList Footsteps::stepClips() const {
    // Gravel wins over water, and either one over nightmare mode.
    if (walkGrus) return {"footstepGrus", &footstepGrus};
    if (walkWater) return {"footstepWater", &footstepWater};
    if (world().settings().getInt(keys::NightMareOnOff) == 1)
        return {"footstepConcreteSticky", &footstepConcreteSticky};
    return {"footstepConcrete", &footstepConcrete};
}

void Footsteps::step() {
    if (!isWalking) return;
    const StepList steps = stepClips();
    if (steps.clips->empty()) {
        world().reportFault(objectPath(&gameObject()) + ".Footsteps." + steps.field + " has no clips");
        return;
    }
    const auto& clip = (*steps.clips)[std::size_t(world().random().range(0, int(steps.clips->size())))];
    audio::ownSource(*this)->playOneShot(clip, 1);
}

void Footsteps::walk() {
    // The hurt clip has the head to itself: until it ends, the bob is neither started nor stopped
    // here.
    if (headBob->isPlaying(kHurtClip)) return;
    const char* clip = headBobClip(day2, day3);
    if (isWalking)
        headBob->play(clip);
    else
        headBob->stop(clip);
}

void Footsteps::stopwalk() {
    audio::ownSource(*this)->stop();
    headBob->stop(headBobClip(day2, day3));
}

} // namespace wendra
