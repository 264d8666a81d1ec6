/*
 * The public face of the physics world: it checks arguments, converts between glm and Bullet types
 * and hands the work to one heap-allocated WorldState. Every call that needs the state reaches it
 * through live(), which throws once the world has been moved from. Getters look up the record
 * behind a handle, passing the call's name for the error message, and read a field of it or of its
 * Bullet body. Changes go through WorldState methods instead of writing to records here. Casts are
 * reduced to a start and an end point before Bullet sees them.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsError.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/WorldState.h"

#include <algorithm>
#include <cmath>

namespace wendra::physics {

using internal::checkedPose;
using internal::ColliderRole;
using internal::requireFinite;
using internal::toBt;
using internal::toGlm;
using internal::toPose;

namespace {

// Moving a world leaves its unique_ptr null, so this turns a null dereference into an error. It
// returns a non-const state even from a const pointer, so const methods that want protection bind
// the result to a const reference.
internal::WorldState& live(const std::unique_ptr<internal::WorldState>& state) {
    if (!state) throw PhysicsError("this world has been moved from");
    return *state;
}

} // namespace

PhysicsWorld::PhysicsWorld(const WorldSettings& settings)
    : state_(std::make_unique<internal::WorldState>(settings)) {}
// This and the moves below are defaulted where WorldState is complete, as unique_ptr needs in
// order to delete it.
PhysicsWorld::~PhysicsWorld() = default;
// Only the pointer changes hands: the WorldState keeps its address, so references into it, such as
// the one a CharacterMover is built from, still point at the right object.
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
// The state this world held before is destroyed, and its colliders, bodies and joints go with it.
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

// Checked before the state is touched, so a refused value leaves the old gravity in place. A NaN
// let through would spread to the velocity of every body that falls.
void PhysicsWorld::setGravity(glm::vec3 gravity) {
    requireFinite(gravity, "setGravity", "gravity");
    live(state_).setGravity(toBt(gravity));
}

glm::vec3 PhysicsWorld::gravity() const {
    return toGlm(live(state_).gravity());
}

void PhysicsWorld::step(float dt) {
    live(state_).step(dt);
}
// Refers to the state's own list of the last step's overlaps; copy it to keep it past the next
// step.
const std::vector<TriggerPair>& PhysicsWorld::triggerPairs() const {
    return live(state_).triggerPairs();
}
const std::vector<ContactEvent>& PhysicsWorld::contactsBegan() const {
    return live(state_).contactsBegan();
}

// --- colliders ---

ColliderHandle PhysicsWorld::addCollider(const ColliderDesc& desc, const Pose& ownerPose) {
    return live(state_).addStaticCollider(desc, checkedPose(ownerPose, "addCollider"));
}

ColliderHandle PhysicsWorld::addCollider(BodyHandle body, const ColliderDesc& desc, const Pose& localPose) {
    return live(state_).addBodyCollider(body, desc, checkedPose(localPose, "addCollider"));
}

void PhysicsWorld::removeCollider(ColliderHandle collider) {
    live(state_).removeCollider(collider);
}
// A stale handle gives false here, where the getters below treat it as an error. A world that has
// been moved from still throws.
bool PhysicsWorld::contains(ColliderHandle collider) const {
    return live(state_).aliveCollider(collider);
}

void PhysicsWorld::setColliderPose(ColliderHandle collider, const Pose& ownerPose) {
    live(state_).setColliderPose(collider, checkedPose(ownerPose, "setColliderPose"));
}

Pose PhysicsWorld::colliderWorldPose(ColliderHandle collider) const {
    const internal::WorldState& s = live(state_);
    return toPose(s.colliderWorldTransform(s.collider(collider, "colliderWorldPose")));
}

void PhysicsWorld::setColliderEnabled(ColliderHandle collider, bool enabled) {
    live(state_).setColliderEnabled(collider, enabled);
}

bool PhysicsWorld::colliderEnabled(ColliderHandle collider) const {
    return live(state_).collider(collider, "colliderEnabled").enabled;
}

void PhysicsWorld::setColliderTrigger(ColliderHandle collider, bool isTrigger) {
    live(state_).setColliderTrigger(collider, isTrigger);
}

bool PhysicsWorld::colliderIsTrigger(ColliderHandle collider) const {
    return live(state_).collider(collider, "colliderIsTrigger").trigger;
}

void PhysicsWorld::setColliderLayer(ColliderHandle collider, int layer) {
    live(state_).setColliderLayer(collider, layer);
}

int PhysicsWorld::colliderLayer(ColliderHandle collider) const {
    return live(state_).collider(collider, "colliderLayer").layer;
}

std::uint64_t PhysicsWorld::colliderUserId(ColliderHandle collider) const {
    return live(state_).collider(collider, "colliderUserId").userId;
}

// The record stores the body's slot, which bodyHandle() turns into a full handle. A collider in
// any other role, such as a static one, gives a default handle, whose valid() is false.
BodyHandle PhysicsWorld::colliderBody(ColliderHandle collider) const {
    const internal::WorldState& s = live(state_);
    const internal::ColliderRec& rec = s.collider(collider, "colliderBody");
    return rec.role == ColliderRole::OnBody ? s.bodyHandle(rec.body) : BodyHandle{};
}

void PhysicsWorld::ignoreCollision(ColliderHandle a, ColliderHandle b, bool ignore) {
    live(state_).ignoreCollision(a, b, ignore);
}

bool PhysicsWorld::collisionIgnored(ColliderHandle a, ColliderHandle b) const {
    const internal::WorldState& s = live(state_);
    const internal::ColliderRec& ra = s.collider(a, "collisionIgnored");
    // Called only for its check, the result being dropped. The lookup below uses just b's slot
    // index, so without this a stale b could be answered for by whatever collider has since taken
    // that slot.
    s.collider(b, "collisionIgnored");
    return s.ignores(ra, b.index);
}

// --- bodies ---

BodyHandle PhysicsWorld::addBody(const BodyDesc& desc, const Pose& pose) {
    return live(state_).addBody(desc, checkedPose(pose, "addBody"));
}

void PhysicsWorld::removeBody(BodyHandle body) {
    live(state_).removeBody(body);
}
bool PhysicsWorld::contains(BodyHandle body) const {
    return live(state_).aliveBody(body);
}
std::uint64_t PhysicsWorld::bodyUserId(BodyHandle body) const {
    return live(state_).body(body, "bodyUserId").userId;
}

// The body keeps bare slots; each is paired with its generation here. The result is a copy, so a
// caller may remove colliders while looping over it.
std::vector<ColliderHandle> PhysicsWorld::bodyColliders(BodyHandle body) const {
    const internal::WorldState& s = live(state_);
    std::vector<ColliderHandle> out;
    for (std::uint32_t slot : s.body(body, "bodyColliders").colliders)
        out.push_back(s.colliderHandle(slot));
    return out;
}

void PhysicsWorld::setKinematic(BodyHandle body, bool kinematic) {
    live(state_).setKinematic(body, kinematic);
}
bool PhysicsWorld::isKinematic(BodyHandle body) const {
    return live(state_).body(body, "isKinematic").kinematic;
}
void PhysicsWorld::setUseGravity(BodyHandle body, bool useGravity) {
    live(state_).setUseGravity(body, useGravity);
}
bool PhysicsWorld::usesGravity(BodyHandle body) const {
    return live(state_).body(body, "usesGravity").useGravity;
}
void PhysicsWorld::setMass(BodyHandle body, float mass) {
    live(state_).setMass(body, mass);
}
// Read from the record and not from Bullet, so a kinematic body still reports the mass it will
// have when released.
float PhysicsWorld::mass(BodyHandle body) const {
    return live(state_).body(body, "mass").mass;
}

// Only Bullet's full sleep counts: a body that merely wants to deactivate, or that may never do
// so, is reported as awake.
bool PhysicsWorld::isSleeping(BodyHandle body) const {
    return live(state_).body(body, "isSleeping").rigid->getActivationState() == ISLAND_SLEEPING;
}

// Gives the pose of the owner, derived from the record, which need not be Bullet's own transform:
// that one sits at the centre of mass.
Pose PhysicsWorld::bodyPose(BodyHandle body) const {
    const internal::WorldState& s = live(state_);
    return toPose(s.bodyOwnerTransform(s.body(body, "bodyPose")));
}

void PhysicsWorld::setBodyPose(BodyHandle body, const Pose& pose) {
    live(state_).setBodyPose(body, checkedPose(pose, "setBodyPose"));
}

void PhysicsWorld::moveKinematic(BodyHandle body, const Pose& pose) {
    live(state_).moveKinematic(body, checkedPose(pose, "moveKinematic"));
}

// Bullet's linear velocity is that of the centre of mass; other points of a spinning body move
// differently.
glm::vec3 PhysicsWorld::velocity(BodyHandle body) const {
    return toGlm(live(state_).body(body, "velocity").rigid->getLinearVelocity());
}

void PhysicsWorld::setVelocity(BodyHandle body, glm::vec3 velocity) {
    requireFinite(velocity, "setVelocity", "velocity");
    live(state_).setVelocity(body, toBt(velocity));
}

glm::vec3 PhysicsWorld::angularVelocity(BodyHandle body) const {
    return toGlm(live(state_).body(body, "angularVelocity").rigid->getAngularVelocity());
}

void PhysicsWorld::setAngularVelocity(BodyHandle body, glm::vec3 angularVelocity) {
    requireFinite(angularVelocity, "setAngularVelocity", "angular velocity");
    live(state_).setAngularVelocity(body, toBt(angularVelocity));
}

void PhysicsWorld::addForce(BodyHandle body, glm::vec3 force, ForceMode mode) {
    requireFinite(force, "addForce", "force");
    live(state_).addForce(body, toBt(force), mode);
}

void PhysicsWorld::addForceAtPosition(BodyHandle body, glm::vec3 force, glm::vec3 worldPoint,
                                      ForceMode mode) {
    requireFinite(force, "addForceAtPosition", "force");
    requireFinite(worldPoint, "addForceAtPosition", "point");
    live(state_).addForceAtPosition(body, toBt(force), toBt(worldPoint), mode);
}

// --- joints ---

JointHandle PhysicsWorld::addHinge(BodyHandle body, const HingeDesc& desc) {
    return live(state_).addHinge(body, desc);
}
void PhysicsWorld::removeJoint(JointHandle joint) {
    live(state_).removeJoint(joint);
}
bool PhysicsWorld::contains(JointHandle joint) const {
    return live(state_).aliveJoint(joint);
}

// --- queries ---

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggers triggers) const {
    requireFinite(origin, "raycast", "origin");
    requireFinite(direction, "raycast", "direction");
    // NaN needs its own test because every comparison with it is false. Infinity passes and is cut
    // to kLongestRay below.
    if (std::isnan(maxDistance) || maxDistance < 0.0f)
        throw PhysicsError("raycast: maxDistance must not be negative");
    const btVector3 dir = toBt(direction);
    // The limit is on the squared length, so directions shorter than 1e-6 are refused: normalizing
    // them would divide by almost nothing.
    if (dir.length2() < btScalar(1e-12)) throw PhysicsError("raycast: direction must not be zero");
    // A ray of no length hits nothing, but its arguments have been checked by now, so bad ones
    // still throw.
    if (maxDistance == 0.0f) return std::nullopt;
    const float length = std::min(maxDistance, internal::kLongestRay);
    const btVector3 from = toBt(origin);
    // Normalizing makes maxDistance count in metres whatever the direction's length: direction (0,
    // 0, 2) with maxDistance 5 ends 5 m along z, not 10.
    return live(state_).raycast(from, from + dir.normalized() * length, layerMask, triggers);
}

std::optional<RayHit> PhysicsWorld::linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                             QueryTriggers triggers) const {
    requireFinite(from, "linecast", "from");
    requireFinite(to, "linecast", "to");
    const btVector3 a = toBt(from), b = toBt(to);
    // Two points less than 1e-6 m apart are a plain miss and not an error, since unlike a zero
    // direction they are a sensible thing to ask about.
    if ((b - a).length2() < btScalar(1e-12)) return std::nullopt;
    return live(state_).raycast(a, b, layerMask, triggers);
}

} // namespace wendra::physics
