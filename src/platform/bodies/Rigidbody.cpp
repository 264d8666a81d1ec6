/*
 * Forwards calls on Rigidbody and HingeJoint components to the physics system of their world,
 * where slot's index and generation name the backend's body. Calls that change motion run build
 * and refreshBody first and read slot only afterwards, so the handle reflects what those two leave
 * there. Reading the velocity builds nothing. A body is built in onEnable(), a hinge in start(),
 * and both are removed in onDestroy().
 */
#include "platform/bodies/Rigidbody.h"

#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Rigidbody);
WENDRA_REGISTER_COMPONENT(HingeJoint);

namespace {
physics::BodyHandle handle(const Rigidbody::Slot& s) {
    return {s.index, s.generation};
}
// Converts by number, so both enums must keep equal values: Impulse is 2 here and has to be 2 in
// physics::ForceMode.
physics::ForceMode mode(ForceMode m) {
    return static_cast<physics::ForceMode>(static_cast<int>(m));
}
} // namespace

void Rigidbody::describe(Fields& f) {
    WENDRA_FIELDS(f, mass, useGravity, drag, angularDrag, continuous);
    // Kilograms from a feather to a lorry's load many times over; past that the solver's sums
    // run out of float.
    f.range(mass, FieldRange::above(0, 1e6));
    f.range(drag, FieldRange::atLeast(0));
    f.range(angularDrag, FieldRange::atLeast(0));
    // Bound to kinematic_ itself, so assigning the field does not pass through setKinematic() and
    // its refreshBody call.
    f.field("isKinematic", kinematic_);
    f.prop(
        "velocity", [this] { return Value(velocity()); },
        [this](const Value& v) -> std::string {
            // The returned text is the error; an empty string means the velocity was taken.
            if (!v.is<Vec3>()) return "expected (x, y, z)";
            setVelocity(v.as<Vec3>());
            return {};
        });
}

void Rigidbody::onEnable() {
    PhysicsSystem::of(world()).build(*this);
}
void Rigidbody::onDestroy() {
    PhysicsSystem::of(world()).remove(*this);
}

void Rigidbody::setKinematic(bool k) {
    kinematic_ = k;
    PhysicsSystem::of(world()).refreshBody(*this);
}

Vec3 Rigidbody::velocity() const {
    // Without a body there is no handle to ask about, so the answer is zero.
    if (!slot.valid()) return Vec3(0);
    return PhysicsSystem::of(world()).backend().velocity(handle(slot));
}

void Rigidbody::setVelocity(Vec3 v) {
    auto& ps = PhysicsSystem::of(world());
    ps.build(*this);
    ps.refreshBody(*this);
    ps.backend().setVelocity(handle(slot), v);
}

void Rigidbody::addForce(Vec3 force, ForceMode m) {
    auto& ps = PhysicsSystem::of(world());
    ps.build(*this);
    ps.refreshBody(*this);
    ps.backend().addForce(handle(slot), force, mode(m));
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 point, ForceMode m) {
    auto& ps = PhysicsSystem::of(world());
    ps.build(*this);
    ps.refreshBody(*this);
    ps.backend().addForceAtPosition(handle(slot), force, point, mode(m));
}

void HingeJoint::describe(Fields& f) {
    WENDRA_FIELDS(f, anchor, axis, useLimits, minAngle, maxAngle);
    f.range(anchor, FieldRange::between(-kMaxLength, kMaxLength));
    f.range(minAngle, FieldRange::between(-360, 360));
    f.range(maxAngle, FieldRange::between(-360, 360));
}
void HingeJoint::start() {
    PhysicsSystem::of(world()).build(*this);
}
void HingeJoint::onDestroy() {
    PhysicsSystem::of(world()).remove(*this);
}

} // namespace wendra
