/*
 * Ties the colliders to the physics system: enabling, disabling, destroying and trigger changes
 * are passed on to it, and each shape describes its fields and their ranges. The numbers a shape
 * is built from are gathered in a ShapeKey, the common part by keyWith and the rest by the shape's
 * own shapeParams, so that comparing a fresh key with builtKey tells whether the shape has
 * changed.
 */
#include "platform/bodies/Collider.h"

#include "platform/bodies/Physics.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"

namespace wendra {

// "Collider" names any collider in scripts and look-ups; it is not a shape of its own.
[[maybe_unused]] static const bool kColliderKind = ComponentRegistry::instance().add(ComponentInfo{
    "Collider", {}, [](const Component* c) { return dynamic_cast<const Collider*>(c) != nullptr; }});
WENDRA_REGISTER_COMPONENT(BoxCollider);
WENDRA_REGISTER_COMPONENT(SphereCollider);
WENDRA_REGISTER_COMPONENT(CapsuleCollider);
WENDRA_REGISTER_COMPONENT(MeshCollider);

void Collider::describe(Fields& f) {
    WENDRA_FIELDS(f, isTrigger, center);
    f.range(center, FieldRange::between(-kMaxLength, kMaxLength));
}

void Collider::onEnable() {
    PhysicsSystem::of(world()).setEnabled(*this, true);
}
void Collider::onDisable() {
    PhysicsSystem::of(world()).setEnabled(*this, false);
}
void Collider::onDestroy() {
    PhysicsSystem::of(world()).remove(*this);
}

void Collider::setTrigger(bool trigger) {
    // Written before the call, which is handed only the collider and so has to find the new value
    // on it.
    isTrigger = trigger;
    PhysicsSystem::of(world()).refreshTrigger(*this);
}

// Places 0 to 2 hold the centre, 3 the layer, 4 to 6 the scale and 7 to 9 the shape's own numbers.
// Places a shape does not use stay 0, so they never make two keys differ. The order must match the
// indices that fieldsChanged and the paramsChanged overrides read.
Collider::ShapeKey Collider::keyWith(float layer, Vec3 s) const {
    ShapeKey k{center.x, center.y, center.z, layer, s.x, s.y, s.z, 0, 0, 0};
    shapeParams(k);
    return k;
}
Collider::ShapeKey Collider::shapeKey() const {
    return keyWith(float(gameObject().layer()), transform().lossyScale());
}
void BoxCollider::shapeParams(ShapeKey& k) const {
    k[7] = size.x, k[8] = size.y, k[9] = size.z;
}
void SphereCollider::shapeParams(ShapeKey& k) const {
    k[7] = radius;
}
void CapsuleCollider::shapeParams(ShapeKey& k) const {
    k[7] = radius, k[8] = height;
}
void MeshCollider::shapeParams(ShapeKey& k) const {
    k[7] = convex ? 1.0f : 0.0f;
    // The remainder stays below 2^24, so a float holds it exactly and the same name gives an equal
    // key.
    k[8] = float(std::hash<std::string>{}(mesh) % 1000003);
}
// Starts from a copy of the built key and overwrites only the mesh's own places, so centre, layer
// and scale cannot cause a difference here.
bool MeshCollider::paramsChanged() const {
    ShapeKey k = builtKey;
    shapeParams(k);
    return k != builtKey;
}

// Prefers the body the collider was built on; with none recorded, it searches the hierarchy on
// each call.
Rigidbody* Collider::attachedRigidbody() const {
    return body ? body : gameObject().getComponentInParent<Rigidbody>();
}

void BoxCollider::describe(Fields& f) {
    Collider::describe(f);
    WENDRA_FIELDS(f, size);
    f.range(size, FieldRange::atLeast(0, kMaxLength)); // a flat box stays a board of the least thickness
}

void SphereCollider::describe(Fields& f) {
    Collider::describe(f);
    WENDRA_FIELDS(f, radius);
    // A radius of zero is out of range, whereas a box side or a capsule's height may be zero.
    f.range(radius, FieldRange::above(0, kMaxLength));
}

void CapsuleCollider::describe(Fields& f) {
    Collider::describe(f);
    WENDRA_FIELDS(f, radius, height);
    f.range(radius, FieldRange::above(0, kMaxLength));
    f.range(height, FieldRange::atLeast(0, kMaxLength));
}

void MeshCollider::describe(Fields& f) {
    Collider::describe(f);
    WENDRA_FIELDS(f, mesh, convex);
}

void MeshCollider::setConvex(bool c) {
    if (c == convex) return;
    convex = c;
    // A changed shape is a new collider; a body above it picks it up when convex.
    auto& ps = PhysicsSystem::of(world());
    ps.remove(*this);
    // The new convex value is already in place, so the rebuild uses it. A collider that is
    // inactive or disabled is only removed here, not built again.
    if (isActiveAndEnabled()) ps.build(*this);
}

} // namespace wendra
