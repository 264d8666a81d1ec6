/*
 * Plays one random clip for each step, from the list that walkGrus selects at that moment. An
 * empty list is reported as a fault at every such step, and the step stays silent.
 */
#include "enemy/WendraFootstep.h"

#include "audio/OwnSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(WendraFootstep);

void WendraFootstep::describe(Fields& f) {
    WENDRA_FIELDS(f, footstepWendra, footstepGrusWendra, walkGrus);
    WENDRA_OPS(f, step);
}

void WendraFootstep::step() {
    const auto& clips = walkGrus ? footstepGrusWendra : footstepWendra;
    // Must come before the draw, which has no valid index in an empty list.
    if (clips.empty()) {
        world().reportFault(objectPath(&gameObject()) + ".WendraFootstep." +
                            (walkGrus ? "footstepGrusWendra" : "footstepWendra") + " has no clips");
        return;
    }
    audio::ownSource(*this)->playOneShot(clips[std::size_t(world().random().range(0, int(clips.size())))], 1);
}

} // namespace wendra
