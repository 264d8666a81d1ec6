/*
 * Each frame casts a ray from doorRay; when it meets the handle the button shows, and while that
 * is held, handle, winch and rope move together. brunnsLjud->PlayerVevar carries the result to the
 * sound. update does nothing until vevInPlace is set, or while noMoreVev or playerTaken is.
 */
#include "house/playerVevar.h"

#include "house/vevarBrunnLjud.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <cstdint>

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerVevar);

void playerVevar::describe(Fields& f) {
    WENDRA_FIELDS(f, layerMask, playerHoldButton, brunnsVevButton, doorRay, playerTaken, playSound, rope,
                  winch, noMoreVev, vevInPlace, brunnsLjud);
}

// The default 256 is bit 8, so after the flip the ray meets every layer but that one; flipping
// twice would undo it.
void playerVevar::start() {
    // The scene names the layers the ray passes through; the ray meets all the others.
    layerMask = ~layerMask;
}

void playerVevar::update(float dt) {
    if (!vevInPlace || noMoreVev || playerTaken) return;
    Transform& eye = doorRay->transform();
    auto hit = Physics::raycast(world(), eye.position(), eye.forward(), kReach, std::uint32_t(layerMask));
    if (!hit) {
        brunnsLjud->PlayerVevar = false;
        return;
    }
    GameObject& thing = *hit->gameObject;
    if (thing.compareTag("brunnsvev")) {
        brunnsVevButton->setActive(true);
        if (!playerHoldButton) return;
        thing.transform().rotate(Vec3(0, 0, 1), kTurnSpeed * dt);
        winch->transform().rotate(Vec3(0, 0, 1), kTurnSpeed * dt);
        // The rope's backward axis is already a world direction, hence Space::World. Two seconds
        // of holding move it one metre.
        rope->transform().translate(-rope->transform().forward() * (kRopeSpeed * dt), Space::World);
        brunnsLjud->PlayerVevar = true;
    } else if (thing.compareTag("grus") || thing.compareTag("Untagged")) {
        brunnsLjud->PlayerVevar = false;
    }
}

} // namespace wendra
