/*
 * Passes each call of a character mover on to a MoverState, which holds the capsule's position,
 * shape, flags and hits. Vectors are turned from glm to Bullet on the way in and back on the way
 * out. The state is built on the WorldState of the given world, and the capsule is an ordinary
 * collider there, so switching it on and off goes through the world while the other calls go to
 * the state.
 */
#include "platform/physics/CharacterMover.h"

#include "platform/physics/PhysicsError.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/MoverState.h"

namespace wendra::physics {

using internal::requireFinite;
using internal::toBt;
using internal::toGlm;

// The pointer is tested first because the state takes *world.state_ by dereference, and a world
// that has been moved from holds null.
CharacterMover::CharacterMover(PhysicsWorld& world, const MoverDesc& desc, glm::vec3 position) {
    if (!world.state_) throw PhysicsError("CharacterMover: the world has been moved from");
    requireFinite(position, "CharacterMover", "position");
    state_ = std::make_unique<internal::MoverState>(*world.state_, desc, toBt(position));
}

// Defaulted here and not in the header, where MoverState is only declared: unique_ptr needs the
// complete type to delete it.
CharacterMover::~CharacterMover() = default;

std::uint8_t CharacterMover::move(glm::vec3 displacement, float dt) {
    return state_->move(toBt(displacement), dt);
}

glm::vec3 CharacterMover::position() const {
    return toGlm(state_->position());
}
void CharacterMover::setPosition(glm::vec3 position) {
    state_->setPosition(toBt(position));
}

bool CharacterMover::isGrounded() const {
    return state_->grounded;
}
std::uint8_t CharacterMover::collisionFlags() const {
    return state_->flags;
}
glm::vec3 CharacterMover::velocity() const {
    return toGlm(state_->velocity);
}
// The list belongs to the state, so copy it if it must outlast the mover.
const std::vector<MoverHit>& CharacterMover::hits() const {
    return state_->hits;
}

float CharacterMover::radius() const {
    return state_->radius();
}
float CharacterMover::height() const {
    return state_->height();
}
glm::vec3 CharacterMover::center() const {
    return toGlm(state_->center());
}
bool CharacterMover::fits(float height, glm::vec3 center) const {
    return state_->fits(height, toBt(center));
}
bool CharacterMover::setHeight(float height) {
    return state_->setHeight(height);
}
bool CharacterMover::setCenter(glm::vec3 center) {
    return state_->setCenter(toBt(center));
}
bool CharacterMover::setRadius(float radius) {
    return state_->setRadius(radius);
}

float CharacterMover::stepOffset() const {
    return state_->stepOffset();
}
void CharacterMover::setStepOffset(float stepOffset) {
    state_->setStepOffset(stepOffset);
}
float CharacterMover::slopeLimit() const {
    return state_->slopeLimit();
}
void CharacterMover::setSlopeLimit(float degrees) {
    state_->setSlopeLimit(degrees);
}
float CharacterMover::skinWidth() const {
    return state_->skinWidth();
}
void CharacterMover::setSkinWidth(float skinWidth) {
    state_->setSkinWidth(skinWidth);
}

ColliderHandle CharacterMover::collider() const {
    return state_->handle();
}

// attached() has to come first: when it is false the && stops there and the answer is false,
// without asking for the world or reading a slot in it.
bool CharacterMover::enabled() const {
    return state_->attached() && state_->world("enabled").colliderSlot(state_->slot()).enabled;
}

void CharacterMover::setEnabled(bool enabled) {
    state_->world("setEnabled").setColliderEnabled(state_->handle(), enabled);
}

} // namespace wendra::physics
