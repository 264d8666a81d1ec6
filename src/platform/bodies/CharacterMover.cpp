#include "platform/bodies/CharacterMover.h"

#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/physics/CharacterMover.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CharacterMover);

CharacterMover::CharacterMover() = default;
// Defined here, where the mover's full type is known, because the header only declares it and
// unique_ptr needs the full type to delete it.
CharacterMover::~CharacterMover() = default;

void CharacterMover::describe(Fields& f) {
    WENDRA_FIELDS(f, center, radius, height, stepOffset, slopeLimit, skinWidth);
    // What the physics builds a capsule from; it refuses the rest.
    f.range(center, FieldRange::between(-kMaxLength, kMaxLength));
    f.range(radius, FieldRange::above(0, kMaxLength));
    f.range(height, FieldRange::atLeast(0, kMaxLength));
    f.range(stepOffset, FieldRange::atLeast(0, kMaxLength));
    f.range(slopeLimit, FieldRange::between(0, 90));
    f.range(skinWidth, FieldRange::atLeast(0, kMaxLength));
    f.prop("isGrounded", [this] { return Value(isGrounded()); });
    f.prop("velocity", [this] { return Value(velocity()); });
}

std::uint8_t CharacterMover::move(Vec3 displacement) {
    auto& ps = PhysicsSystem::of(world());
    if (!mover) ps.build(*this);
    if (!mover || !isActiveAndEnabled()) return None;
    ps.syncForMove();
    float dt = world().time().deltaTime > 0 ? world().time().deltaTime : world().time().fixedDeltaTime;
    std::uint8_t flags = mover->move(displacement, dt);
    ps.afterMove(*this);
    return flags;
}

bool CharacterMover::isGrounded() const {
    return mover && mover->isGrounded();
}
Vec3 CharacterMover::velocity() const {
    return mover ? mover->velocity() : Vec3(0);
}

bool CharacterMover::fits(float h, Vec3 c) const {
    if (!mover) return true;
    PhysicsSystem::of(world()).syncForMove();
    return mover->fits(h, c);
}

bool CharacterMover::setHeight(float h) {
    // The capsule is resized where the object stands now: a warp in the same step (a player
    // dragged out of a hiding place and stood up) reaches the capsule first, or the resize
    // would hand the old place back to the object.
    if (mover) PhysicsSystem::of(world()).syncForMove();
    if (mover && !mover->setHeight(h)) return false;
    height = h;
    if (mover) PhysicsSystem::of(world()).afterMove(*this, false);
    return true;
}

bool CharacterMover::setCenter(Vec3 c) {
    if (mover && !mover->setCenter(c)) return false;
    center = c;
    return true;
}

void CharacterMover::applyShape() {
    if (!mover) return;
    bool moved = false;
    if (radius != mover->radius()) mover->setRadius(radius);
    // A refused height leaves field and mover different, so the next call tries again.
    if (height != mover->height()) moved = mover->setHeight(height);
    if (center != mover->center()) mover->setCenter(center);
    if (moved) PhysicsSystem::of(world()).afterMove(*this, false);
}

} // namespace wendra
