/*
 * Takes goFollow's position plus a fixed offset each frame, and eases the rotation towards its
 * own.
 */
#include "house/handObjectMoves.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(handObjectMoves);

void handObjectMoves::describe(Fields& f) {
    WENDRA_FIELDS(f, vectOffset, goFollow, speed);
}

void handObjectMoves::start() {
    // The offset is in world axes and is never turned with the followed thing.
    if (goFollow) vectOffset = transform().position() - goFollow->transform().position();
}

void handObjectMoves::update(float dt) {
    if (!goFollow) return;
    Transform& followed = goFollow->transform();
    transform().setPosition(followed.position() + vectOffset);
    // At speed 10 and a 0.02 s frame, this closes a fifth of the remaining turn.
    transform().setRotation(slerp(transform().rotation(), followed.rotation(), speed * dt));
}

} // namespace wendra
