/*
 * Runs one Bullet dynamics world and maps the engine's colliders, bodies, hinges and movers onto
 * it through slot records, which handles reach by index and generation. Solid colliders of a body
 * are children of one compound on its rigid body, while static colliders, triggers and movers have
 * collision objects of their own. A step saves velocities and poses, simulates, pulls fast bodies
 * back, refreshes bounds, then gathers new contacts and trigger overlaps. Edits to the set of
 * colliders raise a layout version, and moved objects are noted, so trigger results can be reused
 * between steps. Ray, sweep and penetration queries read the same records.
 */
#include "platform/physics/internal/WorldState.h"

#include "platform/physics/PhysicsError.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/MoverState.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace wendra::physics::internal {

namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
// A solid pair starts touching when a contact point comes this close, and stops touching once its
// points drift further than Bullet keeps them, so a resting box does not flicker in and out.
constexpr float kTouchBegins = 0.005f;
// The gap between the two limits gives hysteresis: a pair whose points are 0.012 apart stays
// touching if it touched in the last step, but does not start touching at that distance.
constexpr float kTouchHolds = 0.02f;
// Marks a contact point whose indices were rewritten to collider slots.
constexpr int kSlotTag = -7104;

// Broadphase groups: which objects may form pairs for the solver at all.
enum Group : int {
    // Bullet pairs two objects only when each one's group is in the other's mask. Static,
    // kinematic and mover objects carry a mask of dynamic alone, so none of them pairs with
    // another of those three.
    kGroupStatic = 1 << 0,
    kGroupDynamic = 1 << 1,
    kGroupKinematic = 1 << 2,
    kGroupMover = 1 << 3,
    // Triggers enter with an empty mask and so form no pairs for the solver; gatherTriggerPairs
    // finds their overlaps with its own bounds queries.
    kGroupTrigger = 1 << 4,
    kGroupInert = 1 << 5,
};

// The user pointer is set when a shape is stored in its record. Compounds and the inert sphere
// carry none and give null here, which callers have to expect.
const ColliderRec* recOf(const btCollisionShape* shape) {
    return shape ? static_cast<const ColliderRec*>(shape->getUserPointer()) : nullptr;
}

// A wrapper may stand for a triangle of a mesh or a child of a compound; the collider is the first
// shape up the chain that carries a record.
const ColliderRec* recOf(const btCollisionObjectWrapper* wrapper) {
    // For a triangle of a mesh the first wrapper's shape has no record and the walk goes on to its
    // parent, the mesh; for a child of a compound the child itself has one and the walk ends at
    // once.
    for (; wrapper != nullptr; wrapper = wrapper->m_parent)
        if (const ColliderRec* rec = recOf(wrapper->getCollisionShape())) return rec;
    return nullptr;
}

// The list must stay sorted for the binary search. Looking at one side is enough because
// ignoreCollision writes the pair into both lists.
bool pairIgnored(const ColliderRec& a, std::uint32_t b) {
    return std::binary_search(a.ignored.begin(), a.ignored.end(), b);
}

// Whether the shapes of a trigger and of another object overlap, margins included, and which of the
// other's colliders do. A trigger asks only that, so a convex pair is told by the distance phase
// alone: the depth of a penetration, the costly part of a contact, is of no use to it. A concave
// shape clears `decided`, for the full contact test to take the pair.
void overlapping(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                 const btTransform& tb, const ColliderRec* bRec, std::vector<const ColliderRec*>& hits,
                 bool& decided) {
    // Once one part of the pair is undecided the caller drops the hits gathered so far and hands
    // the whole pair to the contact test, so further work here would be wasted.
    if (!decided) return;
    // Compounds are taken apart on side a first and then on side b, so the distance test below
    // meets two single shapes.
    if (a->isCompound()) {
        const auto* c = static_cast<const btCompoundShape*>(a);
        for (int i = 0; i < c->getNumChildShapes(); ++i)
            overlapping(c->getChildShape(i), ta * c->getChildTransform(i), b, tb, bRec, hits, decided);
        return;
    }
    btVector3 alo, ahi;
    a->getAabb(ta, alo, ahi);
    if (b->isCompound()) {
        const auto* c = static_cast<const btCompoundShape*>(b);
        for (int i = 0; i < c->getNumChildShapes(); ++i) {
            const btCollisionShape* child = c->getChildShape(i);
            const btTransform t = tb * c->getChildTransform(i);
            btVector3 lo, hi;
            child->getAabb(t, lo, hi);
            if (!TestAabbAgainstAabb2(alo, ahi, lo, hi)) continue;
            // A child with a record of its own names the collider that is hit; otherwise the
            // record of the enclosing shape is passed down. For a body without solid colliders
            // both are null, and the caller skips such a hit.
            const ColliderRec* own = recOf(child);
            overlapping(a, ta, child, t, own ? own : bRec, hits, decided);
        }
        return;
    }
    if (!a->isConvex() || !b->isConvex()) {
        decided = false;
        return;
    }
    btVector3 blo, bhi;
    b->getAabb(tb, blo, bhi);
    // A cheap bounds test first; most of the cost lies in the distance solver below.
    if (!TestAabbAgainstAabb2(alo, ahi, blo, bhi)) return;
    const auto* ca = static_cast<const btConvexShape*>(a);
    const auto* cb = static_cast<const btConvexShape*>(b);
    btVector3 guess = tb.getOrigin() - ta.getOrigin();
    // The solver needs a direction to start from, and two shapes with the same centre give none,
    // so an arbitrary axis stands in.
    if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
    btGjkEpaSolver2::sResults r;
    const bool apart = btGjkEpaSolver2::Distance(ca, ta, cb, tb, guess, r);
    // Distance returns false both for overlapping cores and when the solver fails to converge.
    // Only the first is an answer; a failure goes to the full contact test.
    if (!apart && r.status != btGjkEpaSolver2::sResults::Penetrating) {
        decided = false;
        return;
    }
    // The distance is between the cores without their margins, so the margins are added back.
    // Bullet treats a sphere as a point with its radius as margin: radii 0.5 and 0.3 with centres
    // 0.7 apart give 0.7 < 0.8, an overlap.
    if (!apart || r.distance < ca->getMargin() + cb->getMargin()) hits.push_back(bRec);
}

// Compound children are filtered pair by pair, so one collider of a body can ignore a door while
// the body's other colliders still hit it.
bool childPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    // True lets Bullet test the pair. A shape without a record cannot be in an ignore list and is
    // let through.
    const ColliderRec* ra = recOf(a);
    const ColliderRec* rb = recOf(b);
    return ra == nullptr || rb == nullptr || !pairIgnored(*ra, rb->slot);
}

// Writes the two colliders' slots into each new contact point, so the contacts of a step can be
// reported per collider even when a body has several.
bool tagContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                const btCollisionObjectWrapper* wrap1, int, int) {
    // Bullet calls this only for pairs in which an object has CF_CUSTOM_MATERIAL_CALLBACK, which
    // is why rebuildBody and configureObject set that flag on bodies and movers.
    const ColliderRec* a = recOf(wrap0);
    const ColliderRec* b = recOf(wrap1);
    // Both sides must be known. A point left untagged still pushes in the solver, but
    // gatherContacts skips it.
    if (a != nullptr && b != nullptr) {
        point.m_partId0 = kSlotTag;
        point.m_partId1 = kSlotTag;
        point.m_index0 = int(a->slot);
        point.m_index1 = int(b->slot);
    }
    return false;
}

// Collects the objects whose bounds the ray crosses. It filters nothing, so layers, triggers and
// exact shapes are left to the caller; the base class needs its ray fields filled in by hand.
struct RayCandidates : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>& out;
    RayCandidates(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& list)
        : out(list) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray along an axis has zero components; a huge number stands for their inverse
            // instead of a division by zero.
            m_rayDirectionInverse[i] =
                direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The direction has unit length, so this is the length of the ray and the traversal ends
        // at `to`.
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Collects the objects whose bounds meet a box, unfiltered like RayCandidates.
struct BoxCandidates : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& out;
    explicit BoxCandidates(std::vector<const btCollisionObject*>& list) : out(list) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Keeps the last hit reported without comparing, since Bullet reports only hits nearer than
// m_closestHitFraction. The transform is held by reference and must outlive the callback; it is
// the collider's own pose, which for a child of a body differs from the pose of the object.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    const btTransform& shapeTransform;
    btVector3 normal{0, 0, 0};
    explicit ClosestRay(const btTransform& transform) : shapeTransform(transform) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        // The base class's hasHit tests this pointer, so a hit would go unnoticed if it were not
        // set.
        m_collisionObject = result.m_collisionObject;
        // Triangle hits may come with a normal in the shape's frame; only the rotation applies to
        // a direction.
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : shapeTransform.getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
};

// Keeps the nearest hit that opposes the motion. `direction` must be of unit length for the angle
// test to mean the same for short and long sweeps.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    btVector3 direction;
    const btTransform& shapeTransform;
    // The base class's hasHit only asks whether the closest fraction is below 1, which is already
    // true when a sweep is seeded with an earlier collider's fraction; this flag tells whether
    // this collider was hit.
    bool hit = false;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    ClosestSweep(const btVector3& dir, const btTransform& transform)
        : direction(dir), shapeTransform(transform) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                         : shapeTransform.getBasis() * result.m_hitNormalLocal;
        // Without a usable normal the hit can neither be judged nor slid along. Returning the
        // unchanged fraction leaves the search open for other hits.
        if (n.length2() < btScalar(1e-12)) return m_closestHitFraction;
        n.normalize();
        // A surface the capsule slides along or leaves is no obstacle.
        if (n.dot(direction) > btScalar(-1e-4)) return m_closestHitFraction;
        hit = true;
        m_closestHitFraction = result.m_hitFraction;
        normal = n;
        point = result.m_hitPointLocal;
        return result.m_hitFraction;
    }
};

// An exact comparison, as the key of the trigger memos needs: the slightest move counts, and so
// does 0 against -0, which costs no more than one extra test. Only the three used components of
// each Bullet vector are compared, as the fourth is padding.
bool sameBits(const btTransform& a, const btTransform& b) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::bit_cast<std::uint32_t>(float(a.getBasis()[r][c])) !=
                std::bit_cast<std::uint32_t>(float(b.getBasis()[r][c])))
                return false;
    for (int i = 0; i < 3; ++i)
        if (std::bit_cast<std::uint32_t>(float(a.getOrigin()[i])) !=
            std::bit_cast<std::uint32_t>(float(b.getOrigin()[i])))
            return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// construction

WorldState::WorldState(const WorldSettings& settings)
    : gravity_(toBt(settings.gravity)), configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      inertShape_(std::make_unique<btSphereShape>(btScalar(0.05))) {
    requireFinite(settings.gravity, "PhysicsWorld", "gravity");
    world_->setGravity(gravity_);
    // Static colliders sleep and have their bounds updated when the engine moves them, so a step
    // does not walk hundreds of walls.
    world_->setForceUpdateAllAabbs(false);
    // These hooks are stateless: everything they need hangs off the shapes' user pointers, so
    // several worlds in one process share them safely.
    gContactAddedCallback = &tagContact;
    // The first of these serves a compound against a single shape, the second a compound against
    // another. A body's shape is a compound even with one collider, so both cases come up.
    gCompoundChildShapePairCallback = &childPairAllowed;
    gCompoundCompoundChildShapePairCallback = &childPairAllowed;
}

// Takes things out in the order in which they depend on each other: constraints before the bodies
// they hold, and both before the world itself. Movers are detached first because their destructors
// would otherwise call back into removeMover.
WorldState::~WorldState() {
    for (MoverState* mover : movers_)
        mover->detachWorld();
    for (JointRec& joint : joints_)
        if (joint.alive) world_->removeConstraint(joint.hinge.get());
    for (auto& body : bodies_)
        if (body->alive && body->rigid->getBroadphaseHandle() != nullptr)
            world_->removeRigidBody(body->rigid.get());
    for (auto& rec : colliders_)
        if (rec->inWorld) world_->removeCollisionObject(rec->object.get());
    // The Bullet world keeps raw pointers to the dispatcher, broadphase and solver, so it is
    // destroyed here while they still exist.
    world_.reset();
}

// ---------------------------------------------------------------------------------------------
// lookups

ColliderRec& WorldState::collider(ColliderHandle handle, const char* call) {
    // Shares the check with the const overload. The cast is legitimate because this overload runs
    // only on a non-const world.
    return const_cast<ColliderRec&>(std::as_const(*this).collider(handle, call));
}

// Throws for a stale handle as well as for an index out of range; `call` goes into the message, so
// the error names the engine's function.
const ColliderRec& WorldState::collider(ColliderHandle handle, const char* call) const {
    if (!aliveCollider(handle)) throw PhysicsError(std::string(call) + ": unknown or removed collider");
    return *colliders_[handle.index];
}

BodyRec& WorldState::body(BodyHandle handle, const char* call) {
    return const_cast<BodyRec&>(std::as_const(*this).body(handle, call));
}

const BodyRec& WorldState::body(BodyHandle handle, const char* call) const {
    if (!aliveBody(handle)) throw PhysicsError(std::string(call) + ": unknown or removed body");
    return *bodies_[handle.index];
}

JointRec& WorldState::joint(JointHandle handle, const char* call) {
    if (!aliveJoint(handle)) throw PhysicsError(std::string(call) + ": unknown or removed joint");
    return joints_[handle.index];
}

// Internal links store kNoSlot for no body, which becomes a default handle here instead of an
// index into the list.
BodyHandle WorldState::bodyHandle(std::uint32_t slot) const {
    if (slot == kNoSlot) return {};
    return {slot, bodies_[slot]->generation};
}

// The generation tells apart successive users of a slot. If slot 7 is freed at generation 2 it
// goes on with 3, so an old handle {7, 2} is refused even after the slot is taken again.
bool WorldState::aliveCollider(ColliderHandle handle) const {
    return handle.index < colliders_.size() && colliders_[handle.index]->alive &&
           colliders_[handle.index]->generation == handle.generation;
}

bool WorldState::aliveBody(BodyHandle handle) const {
    return handle.index < bodies_.size() && bodies_[handle.index]->alive &&
           bodies_[handle.index]->generation == handle.generation;
}

bool WorldState::aliveJoint(JointHandle handle) const {
    return handle.index < joints_.size() && joints_[handle.index].alive &&
           joints_[handle.index].generation == handle.generation;
}

// ---------------------------------------------------------------------------------------------
// world

void WorldState::setGravity(const btVector3& gravity) {
    // Kept besides Bullet's own copy because rebuildBody and setUseGravity give it to single
    // bodies later.
    gravity_ = gravity;
    world_->setGravity(gravity);
    // Bullet only hands the new gravity to awake bodies; sleeping ones would wake with the old.
    for (auto& body : bodies_)
        if (body->alive && body->useGravity && !body->kinematic) body->rigid->setGravity(gravity);
}

// Advances the world by one step and then gathers its results. The order after the simulation
// matters: bodies are pulled back first, then bounds and body triggers follow the final poses, and
// only then are contacts and overlaps read.
void WorldState::step(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) throw PhysicsError("step: dt must be a positive number of seconds");
    for (auto& body : bodies_) {
        if (!body->alive) continue;
        // The solver removes the speed of an impact during the step, so the speeds from before it
        // are kept for the relative speed of new contacts. The pose serves sweepBack and the test
        // for movement.
        body->linearBeforeStep = body->rigid->getLinearVelocity();
        body->angularBeforeStep = body->rigid->getAngularVelocity();
        body->poseBeforeStep = body->rigid->getWorldTransform();
    }
    // The fixed substep is as long as dt itself, so a call runs a single substep of that length
    // instead of Bullet's usual division into sixtieths of a second.
    world_->stepSimulation(dt, 1, dt);
    for (auto& body : bodies_) {
        if (!body->alive) continue;
        // Has to come before the movement test below, since it may change where the body ended.
        if (body->continuous && body->solid && !body->kinematic) sweepBack(*body);
        if (!sameBits(body->poseBeforeStep, body->rigid->getWorldTransform())) objectMoved(body->rigid.get());
    }
    // Bullet refreshes bounds before it integrates; queries and trigger tests right after the step
    // need the bounds where the bodies are now.
    world_->updateAabbs();
    // Trigger objects on bodies are separate from the rigid body and do not move with the
    // simulation, so they are carried along here before overlaps are gathered.
    for (auto& body : bodies_)
        if (body->alive) syncBodyTriggers(*body);
    gatherContacts();
    gatherTriggerPairs();
}

namespace {

// What a continuous body's sweep may stop at: anything solid but itself, met head on.
struct SweepPastOthers : btCollisionWorld::ClosestConvexResultCallback {
    SweepPastOthers(const btCollisionObject* me, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), me_(me), motion_(to - from) {}
    // An object without contact response is a trigger and stops nothing. The base class then
    // applies the group and mask that sweepBack copied from the body.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == me_ || !other->hasContactResponse()) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    // Returning 1 for a rejected hit leaves the recorded closest fraction as it was, so a surface
    // behind it can still be found.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitCollisionObject == me_ || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        const btVector3 n = normalInWorld
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(motion_) >= 0) return 1; // leaving it, or sliding along it
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

private:
    const btCollisionObject* me_;
    btVector3 motion_;
};

} // namespace

// Bullet sweeps only bodies of one convex shape, and every body here is a compound, so a
// continuous body is swept here: a sphere inside it from where the step began to where it ended.
// Met something on the way, it is put back where the sphere touched and loses the speed that
// carried it into it, so a thin thing falling fast lands on a thin floor instead of being pushed
// out below it by a step that ended past the floor's middle.
void WorldState::sweepBack(BodyRec& b) {
    btRigidBody& body = *b.rigid;
    const btVector3 from = b.poseBeforeStep.getOrigin();
    btTransform end = body.getWorldTransform();
    const btVector3 to = end.getOrigin();
    // rebuildBody sets the threshold to half the smallest side of the body's bounds. A body moving
    // less than that in a step keeps part of itself where it was, and is left to the ordinary
    // contacts.
    const btScalar threshold = body.getCcdMotionThreshold();
    if ((to - from).length2() <= threshold * threshold) return;
    btSphereShape probe(body.getCcdSweptSphereRadius());
    SweepPastOthers hit(&body, from, to);
    // Without the body's own filter the callback would use Bullet's default groups and could stop
    // the body at things it does not collide with.
    if (btBroadphaseProxy* proxy = body.getBroadphaseHandle()) {
        hit.m_collisionFilterGroup = proxy->m_collisionFilterGroup;
        hit.m_collisionFilterMask = proxy->m_collisionFilterMask;
    }
    // The sweep is a pure translation with the final rotation; a sphere looks the same in any
    // rotation, so the turn during the step does not matter.
    btTransform start = end;
    start.setOrigin(from);
    world_->convexSweepTest(&probe, start, end, hit);
    if (!hit.hasHit() || hit.m_closestHitFraction >= 1) return;
    // Only the position goes back, the rotation stays as the step left it. Falling from y = 1 to y
    // = -1 with a hit at fraction 0.25 puts the centre at y = 0.5.
    end.setOrigin(from.lerp(to, hit.m_closestHitFraction));
    body.setWorldTransform(end);
    body.setInterpolationWorldTransform(end);
    const btVector3 n = hit.m_hitNormalWorld;
    btVector3 v = body.getLinearVelocity();
    // Takes away only the part of the speed that points into the surface: (3, -10, 0) against a
    // floor with normal (0, 1, 0) becomes (3, 0, 0), so sliding goes on.
    if (const btScalar into = v.dot(n); into < 0) v -= n * into;
    body.setLinearVelocity(v);
    body.setInterpolationLinearVelocity(v);
}

// ---------------------------------------------------------------------------------------------
// collider records and their Bullet objects

std::uint32_t WorldState::allocCollider() {
    // Returns a slot marked alive, taking the one freed last if there is one. The rest of the
    // record is at its defaults and is for the caller to fill in; a caller should have finished
    // the checks that can throw, or the slot stays taken.
    layoutChanged();
    std::uint32_t slot;
    if (!freeColliders_.empty()) {
        slot = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        slot = std::uint32_t(colliders_.size());
        // Records are held by pointer so that their addresses survive growth of the list: the
        // shapes' user pointers refer to them.
        colliders_.push_back(std::make_unique<ColliderRec>());
        colliders_.back()->slot = slot;
    }
    colliders_[slot]->alive = true;
    return slot;
}

// Returns a slot for reuse. The collider must be out of the Bullet world and out of its body's
// compound by now, because resetting the record destroys its shape and object.
void WorldState::freeCollider(std::uint32_t slot) {
    layoutChanged();
    ColliderRec& rec = *colliders_[slot];
    // Ignoring is mutual, so this list names the colliders that hold the slot. Left in their
    // lists, it would make them ignore whichever collider takes the slot next.
    for (std::uint32_t other : rec.ignored) {
        auto& list = colliders_[other]->ignored;
        list.erase(std::remove(list.begin(), list.end(), slot), list.end());
    }
    // Saved across the reset, which would otherwise set the generation back and let old handles
    // match again.
    const std::uint32_t generation = rec.generation + 1;
    rec = ColliderRec{};
    rec.slot = slot;
    rec.generation = generation;
    freeColliders_.push_back(slot);
}

// The two user indices let callbacks get from a bare Bullet object to its record: the first tells
// colliders from bodies, the second is the slot. The object only points at the shape, which the
// record goes on owning.
std::unique_ptr<btCollisionObject> WorldState::makeObject(ColliderRec& rec) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(rec.shape.shape());
    object->setUserIndex(kObjectCollider);
    object->setUserIndex2(int(rec.slot));
    return object;
}

// Derives flags, pose and surface from the record's role and trigger state, so it must be called
// again when either changes. It does not touch the broadphase group, which insertObject picks.
void WorldState::configureObject(ColliderRec& rec) {
    btCollisionObject& object = *rec.object;
    int flags = 0;
    switch (rec.role) {
    case ColliderRole::Static:
        flags = btCollisionObject::CF_STATIC_OBJECT;
        object.setWorldTransform(rec.ownerPose * rec.centerOffset());
        break;
    // Reached only for triggers on a body, since its solid colliders have no object of their own.
    // ownerPose is relative to the body's owner frame here, whereas for a static collider it is in
    // world space.
    case ColliderRole::OnBody:
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        object.setWorldTransform(bodyOwnerTransform(*bodies_[rec.body]) * rec.ownerPose * rec.centerOffset());
        break;
    // The pose is left alone, because a mover's record does not hold one; addMover and placeMover
    // set it on the object.
    case ColliderRole::Mover:
        flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        break;
    }
    // Overlaps with a trigger must not push anything; sweepBack also recognises triggers by this
    // flag.
    if (rec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setInterpolationWorldTransform(object.getWorldTransform());
    // Static surfaces take the body's friction and bounce as they are (Bullet multiplies them).
    object.setFriction(rec.role == ColliderRole::Mover ? 0.0f : 1.0f);
    // Bullet combines restitution by product as well, so a body with 0.4 bounces off a wall with
    // 0.4 * 1 = 0.4.
    object.setRestitution(1.0f);
    // A sleeping object is passed over by updateAabbs, so code that moves a static collider or a
    // body's trigger has to refresh its bounds itself.
    object.forceActivationState(rec.role == ColliderRole::Mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// Does nothing for a record without an object or one already in the world, so it can be called
// without checking first. Group and mask are fixed at this point; a change of trigger state needs
// an extract and a new insert.
void WorldState::insertObject(ColliderRec& rec) {
    if (!rec.object || rec.inWorld) return;
    layoutChanged();
    int group = kGroupStatic, mask = kGroupDynamic;
    if (rec.trigger) {
        group = kGroupTrigger;
        mask = 0;
    } else if (rec.role == ColliderRole::Mover) {
        group = kGroupMover;
    }
    world_->addCollisionObject(rec.object.get(), group, mask);
    rec.inWorld = true;
}

// Leaves the object itself alive, so a disabled collider can be inserted again later.
void WorldState::extractObject(ColliderRec& rec) {
    if (!rec.inWorld) return;
    layoutChanged();
    world_->removeCollisionObject(rec.object.get());
    rec.inWorld = false;
}

// Works for solid colliders of a body too, which have no object to ask: their pose is the body's
// owner frame, then the local pose, then the centre offset.
btTransform WorldState::colliderWorldTransform(const ColliderRec& rec) const {
    switch (rec.role) {
    case ColliderRole::Static:
        return rec.ownerPose * rec.centerOffset();
    case ColliderRole::OnBody:
        return bodyOwnerTransform(*bodies_[rec.body]) * rec.ownerPose * rec.centerOffset();
    case ColliderRole::Mover:
        return rec.object->getWorldTransform();
    }
    return btTransform::getIdentity();
}

bool WorldState::ignores(const ColliderRec& a, std::uint32_t otherSlot) const {
    return pairIgnored(a, otherSlot);
}

// A solid collider on a body shares the proxy of the rigid body, so whatever is done to this proxy
// affects that body's other colliders as well.
btBroadphaseProxy* WorldState::proxyOf(const ColliderRec& rec) const {
    if (rec.role == ColliderRole::OnBody && !rec.trigger)
        return bodies_[rec.body]->rigid->getBroadphaseHandle();
    return rec.object ? rec.object->getBroadphaseHandle() : nullptr;
}

// Throws away the cached collision algorithms of the proxy's pairs, and their contact points with
// them; Bullet makes them anew in the next step. The body is woken, as one asleep would not notice
// that its support no longer holds it.
void WorldState::forgetPairCache(const ColliderRec& rec) {
    if (btBroadphaseProxy* proxy = proxyOf(rec))
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    if (rec.role == ColliderRole::OnBody) bodies_[rec.body]->rigid->activate(true);
}

// Touching pairs are stored with the lower slot first, while a trigger pair can name the two
// either way round. A forgotten pair that touches again later is reported as a new contact.
void WorldState::dropPair(std::uint32_t a, std::uint32_t b) {
    std::erase_if(triggerPairs_, [&](const TriggerPair& p) {
        return (p.trigger.index == a && p.other.index == b) || (p.trigger.index == b && p.other.index == a);
    });
    std::erase(touching_, std::pair{std::min(a, b), std::max(a, b)});
}

// Must run before a slot is given up: otherwise the next collider in it would count as already
// touching the old one's partners, and its first contact would go unreported.
void WorldState::dropPairsOf(std::uint32_t slot) {
    std::erase_if(triggerPairs_,
                  [&](const TriggerPair& p) { return p.trigger.index == slot || p.other.index == slot; });
    std::erase_if(touching_, [&](const auto& p) { return p.first == slot || p.second == slot; });
}

// Bullet does not wake sleeping bodies when something static is added, moved or taken away, so a
// box would hang in the air after its floor is gone. This wakes the dynamic bodies whose bounds
// meet those of the object.
void WorldState::wakeBodiesAround(const btCollisionObject& object) {
    struct Wake : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other->getUserIndex() == kObjectBody && !other->isStaticOrKinematicObject() &&
                !other->isActive())
                other->activate(true);
            return true;
        }
    } wake;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    // Resting bodies can stand a little off the surface, so the bounds are widened to reach them.
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(lo - slack, hi + slack, wake);
}

// ---------------------------------------------------------------------------------------------
// colliders

ColliderHandle WorldState::addStaticCollider(const ColliderDesc& desc, const btTransform& ownerPose) {
    // Building the shape can throw and therefore comes before a slot is taken.
    ColliderShape shape = ColliderShape::build(desc, "addCollider");
    const std::uint32_t slot = allocCollider();
    ColliderRec& rec = *colliders_[slot];
    rec.role = ColliderRole::Static;
    rec.shape = std::move(shape);
    // The Bullet shape lives on the heap, so its address did not change when the ColliderShape was
    // moved into the record. Contacts and queries find the collider through this pointer.
    rec.shape.shape()->setUserPointer(&rec);
    rec.ownerPose = ownerPose;
    rec.enabled = desc.enabled;
    rec.trigger = desc.isTrigger;
    rec.layer = desc.layer;
    rec.userId = desc.userId;
    // A disabled collider gets its object too; enabling it later is then just an insert.
    rec.object = makeObject(rec);
    configureObject(rec);
    if (rec.enabled) {
        insertObject(rec);
        wakeBodiesAround(*rec.object);
    }
    return colliderHandle(slot);
}

// Disabled colliders count as well, so that enabling one later cannot bring a concave mesh into a
// dynamic body.
bool WorldState::hasConcaveSolid(const BodyRec& body) const {
    return std::any_of(body.colliders.begin(), body.colliders.end(), [&](std::uint32_t s) {
        return !colliders_[s]->trigger && colliders_[s]->shape.concave();
    });
}

ColliderHandle WorldState::addBodyCollider(BodyHandle bodyHandle, const ColliderDesc& desc,
                                           const btTransform& localPose) {
    BodyRec& b = body(bodyHandle, "addCollider");
    ColliderShape shape = ColliderShape::build(desc, "addCollider");
    // Checked before anything is changed. A concave mesh may still be a trigger on a dynamic body,
    // because it stays out of the compound.
    if (!desc.isTrigger && shape.concave() && !b.kinematic)
        throw PhysicsError("addCollider: a dynamic body can only carry a convex mesh");
    const std::uint32_t slot = allocCollider();
    ColliderRec& rec = *colliders_[slot];
    rec.role = ColliderRole::OnBody;
    rec.body = b.slot;
    rec.shape = std::move(shape);
    rec.shape.shape()->setUserPointer(&rec);
    rec.ownerPose = localPose;
    rec.enabled = desc.enabled;
    rec.trigger = desc.isTrigger;
    rec.layer = desc.layer;
    rec.userId = desc.userId;
    b.colliders.push_back(slot);
    // A trigger becomes an object of its own that follows the body; a solid collider becomes a
    // child of the compound, which changes the mass distribution and so needs a rebuild.
    if (rec.trigger) {
        rec.object = makeObject(rec);
        configureObject(rec);
        if (rec.enabled) insertObject(rec);
    } else {
        rebuildBody(b);
    }
    return colliderHandle(slot);
}

void WorldState::removeCollider(ColliderHandle handle) {
    ColliderRec& rec = collider(handle, "removeCollider");
    if (rec.role == ColliderRole::Mover)
        throw PhysicsError("removeCollider: this is a mover's collider; destroy the mover instead");
    // These steps need the record intact; freeCollider comes last because it destroys the shape.
    dropPairsOf(rec.slot);
    extractObject(rec);
    if (rec.role == ColliderRole::OnBody) {
        BodyRec& b = *bodies_[rec.body];
        // Taken off the list before the rebuild, so that the new compound and the centre of mass
        // are worked out without it and nothing in Bullet still points at the shape.
        std::erase(b.colliders, rec.slot);
        if (!rec.trigger) rebuildBody(b);
    }
    freeCollider(rec.slot);
}

// A teleport of a static collider. Colliders on bodies and movers are refused because their poses
// follow from their owner and would be overwritten.
void WorldState::setColliderPose(ColliderHandle handle, const btTransform& ownerPose) {
    ColliderRec& rec = collider(handle, "setColliderPose");
    if (rec.role == ColliderRole::OnBody)
        throw PhysicsError("setColliderPose: the collider belongs to a body; move the body");
    if (rec.role == ColliderRole::Mover)
        throw PhysicsError("setColliderPose: this is a mover's collider; move the mover");
    rec.ownerPose = ownerPose;
    rec.object->setWorldTransform(ownerPose * rec.centerOffset());
    rec.object->setInterpolationWorldTransform(rec.object->getWorldTransform());
    // Noted even while the collider is disabled; gatherTriggerPairs skips objects that are not in
    // the broadphase.
    objectMoved(rec.object.get());
    // Static colliders sleep, so their bounds in the broadphase stay at the old place unless
    // refreshed here.
    if (rec.inWorld) {
        world_->updateSingleAabb(rec.object.get());
        wakeBodiesAround(*rec.object);
    }
}

void WorldState::setColliderEnabled(ColliderHandle handle, bool enabled) {
    ColliderRec& rec = collider(handle, "setColliderEnabled");
    // Returning early also spares the layout change, which would make the next step test each
    // trigger afresh.
    if (rec.enabled == enabled) return;
    layoutChanged();
    rec.enabled = enabled;
    if (!enabled) dropPairsOf(rec.slot);
    // A solid collider on a body counts toward its shape and mass only while enabled, so the body
    // is rebuilt instead of inserting an object.
    if (rec.role == ColliderRole::OnBody && !rec.trigger) {
        rebuildBody(*bodies_[rec.body]);
        return;
    }
    if (enabled) {
        if (rec.role == ColliderRole::OnBody) configureObject(rec);
        insertObject(rec);
        if (rec.role == ColliderRole::Static) wakeBodiesAround(*rec.object);
    } else {
        // Bodies resting on the collider have to wake up and fall.
        if (rec.role == ColliderRole::Static) wakeBodiesAround(*rec.object);
        extractObject(rec);
    }
}

void WorldState::setColliderTrigger(ColliderHandle handle, bool trigger) {
    ColliderRec& rec = collider(handle, "setColliderTrigger");
    if (rec.trigger == trigger) return;
    layoutChanged();
    if (rec.role == ColliderRole::Mover)
        throw PhysicsError("setColliderTrigger: a mover cannot be a trigger");
    // The same rule as in addBodyCollider, applied when a trigger mesh would turn solid.
    if (rec.role == ColliderRole::OnBody && !trigger && rec.shape.concave() && !bodies_[rec.body]->kinematic)
        throw PhysicsError("setColliderTrigger: a dynamic body can only carry a convex mesh");
    dropPairsOf(rec.slot);
    // Extracted and inserted again because the broadphase group depends on the trigger state and
    // is chosen on insertion.
    if (rec.role == ColliderRole::Static) {
        extractObject(rec);
        rec.trigger = trigger;
        configureObject(rec);
        if (rec.enabled) insertObject(rec);
        wakeBodiesAround(*rec.object);
        return;
    }
    BodyRec& b = *bodies_[rec.body];
    if (trigger) {
        // The flag comes first: rebuildBody reads it and leaves the shape out of the compound,
        // after which the shape can serve an object of its own.
        rec.trigger = true;
        rebuildBody(b);
        rec.object = makeObject(rec);
        configureObject(rec);
        if (rec.enabled) insertObject(rec);
    } else {
        // The reverse order: the separate object is gone before the rebuild puts the shape into
        // the compound, so the collider is not in the world twice.
        extractObject(rec);
        rec.object.reset();
        rec.trigger = false;
        rebuildBody(b);
    }
}

void WorldState::setColliderLayer(ColliderHandle handle, int layer) {
    ColliderRec& rec = collider(handle, "setColliderLayer");
    if (layer < 0 || layer >= kLayerCount)
        throw PhysicsError("setColliderLayer: layer " + std::to_string(layer) + " is outside 0..31");
    // raycast matches the layer against its mask. The broadphase groups do not depend on it, so
    // nothing has to be inserted again.
    layoutChanged();
    rec.layer = layer;
}

void WorldState::ignoreCollision(ColliderHandle a, ColliderHandle b, bool ignore) {
    ColliderRec& ra = collider(a, "ignoreCollision");
    ColliderRec& rb = collider(b, "ignoreCollision");
    // With a single slot the pair would have no second side to store.
    if (ra.slot == rb.slot) throw PhysicsError("ignoreCollision: a collider cannot ignore itself");
    layoutChanged();
    // Keeps the list sorted and free of duplicates, as pairIgnored needs. Adding 5 to {2, 9} gives
    // {2, 5, 9}; adding it again, or removing a slot that is absent, changes nothing.
    auto setIn = [ignore](std::vector<std::uint32_t>& list, std::uint32_t slot) {
        auto at = std::lower_bound(list.begin(), list.end(), slot);
        const bool present = at != list.end() && *at == slot;
        if (ignore && !present)
            list.insert(at, slot);
        else if (!ignore && present)
            list.erase(at);
    };
    // Written on both sides, so a lookup may start from either collider and freeCollider can find
    // the lists that name a slot.
    setIn(ra.ignored, rb.slot);
    setIn(rb.ignored, ra.slot);
    if (ignore) {
        dropPair(ra.slot, rb.slot);
        // Contact points already made between the two would keep pushing until they age out.
        forgetPairCache(ra);
        forgetPairCache(rb);
    } else {
        // Sleeping bodies have to wake for the newly allowed contact to be looked for.
        if (ra.role == ColliderRole::OnBody) bodies_[ra.body]->rigid->activate(true);
        if (rb.role == ColliderRole::OnBody) bodies_[rb.body]->rigid->activate(true);
    }
}

// ---------------------------------------------------------------------------------------------
// bodies

BodyHandle WorldState::addBody(const BodyDesc& desc, const btTransform& pose) {
    // The description is checked in full before a slot is taken, so a throw leaves the world as it
    // was.
    if (!std::isfinite(desc.mass) || desc.mass <= 0.0f)
        throw PhysicsError("addBody: mass must be a positive number of kilograms");
    if (!std::isfinite(desc.linearDamping) || desc.linearDamping < 0.0f ||
        !std::isfinite(desc.angularDamping) || desc.angularDamping < 0.0f)
        throw PhysicsError("addBody: damping must not be negative");
    if (!std::isfinite(desc.friction) || desc.friction < 0.0f)
        throw PhysicsError("addBody: friction must not be negative");
    if (!std::isfinite(desc.restitution) || desc.restitution < 0.0f || desc.restitution > 1.0f)
        throw PhysicsError("addBody: restitution must be within 0..1");

    std::uint32_t slot;
    if (!freeBodies_.empty()) {
        slot = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        slot = std::uint32_t(bodies_.size());
        bodies_.push_back(std::make_unique<BodyRec>());
        bodies_.back()->slot = slot;
    }
    BodyRec& b = *bodies_[slot];
    b.alive = true;
    b.mass = desc.mass;
    b.kinematic = desc.isKinematic;
    b.useGravity = desc.useGravity;
    b.continuous = desc.continuous;
    b.userId = desc.userId;
    // With an identity principal frame the owner frame and the centre-of-mass frame coincide, so
    // the pose set below is read back unchanged as the owner pose when rebuildBody starts.
    b.principal.setIdentity();
    b.compound = std::make_unique<btCompoundShape>();
    // btRigidBody needs a shape from the start, and there are no colliders yet. rebuildBody
    // replaces this compound at once, and again as colliders are added.
    b.compound->addChildShape(btTransform::getIdentity(), inertShape_.get());
    // Mass 0 is only provisional; rebuildBody sets the real mass and inertia.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, b.compound.get());
    b.rigid = std::make_unique<btRigidBody>(info);
    b.rigid->setUserIndex(kObjectBody);
    b.rigid->setUserIndex2(int(slot));
    b.rigid->setDamping(desc.linearDamping, desc.angularDamping);
    b.rigid->setFriction(desc.friction);
    b.rigid->setRestitution(desc.restitution);
    b.rigid->setWorldTransform(pose);
    b.rigid->setInterpolationWorldTransform(pose);
    if (!b.useGravity) b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rebuildBody(b);
    return bodyHandle(slot);
}

// Bullet places a body by its centre of mass, the engine by its owner. `principal` is the centre
// frame seen from the owner, so world = owner * principal and this undoes it: a body whose centre
// lies 1 above its owner and which Bullet has at (10, 1, 0) gives (10, 0, 0).
btTransform WorldState::bodyOwnerTransform(const BodyRec& b) const {
    return b.rigid->getWorldTransform() * b.principal.inverse();
}

// Rebuilds the compound from the body's enabled solid colliders, puts the body frame at their
// centre of mass, and re-enters the body into the world. The owner pose and the velocities survive.
void WorldState::rebuildBody(BodyRec& b) {
    layoutChanged();
    // Read before anything changes, because the owner pose follows from the world transform and
    // the old principal frame together.
    const btTransform owner = bodyOwnerTransform(b);
    const btTransform oldPrincipal = b.principal;
    const btVector3 linear = b.rigid->getLinearVelocity();
    const btVector3 angular = b.rigid->getAngularVelocity();
    // Taken out for the rebuild: shape, mass and flags change, and the broadphase group is chosen
    // anew when the body goes back in.
    extractBody(b);

    std::vector<ColliderRec*> solids;
    for (std::uint32_t s : b.colliders) {
        ColliderRec& rec = *colliders_[s];
        // -1 marks a collider that is not in the compound; forEachCollider relies on it to skip
        // triggers and disabled colliders.
        rec.childIndex = -1;
        if (rec.enabled && !rec.trigger) solids.push_back(&rec);
    }
    b.solid = !solids.empty();
    const bool concave =
        std::any_of(solids.begin(), solids.end(), [](auto* r) { return r->shape.concave(); });

    // These stay in force for a body with no solid collider or with a concave one: its centre is
    // then the owner's origin. Only kinematic bodies may carry concave solids, and their mass is 0
    // to Bullet anyway.
    btTransform principal = btTransform::getIdentity();
    btVector3 inertia(0, 0, 0);
    if (b.solid && !concave) {
        float totalVolume = 0.0f;
        for (const ColliderRec* rec : solids)
            totalVolume += rec->shape.volume();
        btCompoundShape layout(false);
        std::vector<btScalar> masses;
        for (const ColliderRec* rec : solids) {
            layout.addChildShape(rec->ownerPose * rec->centerOffset(), rec->shape.shape());
            // The mass is shared out by volume: 10 kg over volumes of 1 and 4 gives 2 and 8. When
            // the volumes add up to nothing, each collider gets an equal part, which avoids
            // dividing by zero.
            masses.push_back(totalVolume > 0.0f ? b.mass * rec->shape.volume() / totalVolume
                                                : b.mass / btScalar(solids.size()));
        }
        // Yields the centre of mass with the principal axes, in owner coordinates, and the inertia
        // along those axes. Bullet keeps inertia as a diagonal, so the body frame has to line up
        // with them.
        layout.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    } else {
        // Gives an empty dynamic body the inertia of the small sphere, so that it can still turn
        // under a torque.
        inertShape_->calculateLocalInertia(b.mass, inertia);
    }

    auto compound = std::make_unique<btCompoundShape>();
    const btTransform toCentre = principal.inverse();
    for (ColliderRec* rec : solids) {
        rec->childIndex = compound->getNumChildShapes();
        // Children are stored relative to the centre frame, so that owner * principal * child is
        // again the pose the collider had from its owner.
        compound->addChildShape(toCentre * (rec->ownerPose * rec->centerOffset()), rec->shape.shape());
    }
    // A body without solid colliders keeps the small sphere as a placeholder; insertBody gives it
    // an empty mask so that it collides with nothing.
    if (!b.solid) compound->addChildShape(btTransform::getIdentity(), inertShape_.get());
    // The rigid body is switched to the new compound before the assignment below destroys the old
    // one.
    b.rigid->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    b.principal = principal;
    b.inertia = inertia;

    if (b.kinematic) {
        // Setting mass 0 makes Bullet flag the body as static, so that flag is cleared again below
        // and replaced by the kinematic one.
        b.rigid->setMassProps(0.0f, btVector3(0, 0, 0));
        b.rigid->setCollisionFlags((b.rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    } else {
        b.rigid->setMassProps(b.mass, inertia);
        b.rigid->setCollisionFlags((b.rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT) |
                                   btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    // Puts the owner back exactly where it was although the centre of mass may have moved inside
    // it.
    const btTransform centre = owner * principal;
    b.rigid->setWorldTransform(centre);
    b.rigid->setInterpolationWorldTransform(centre);
    // The inertia in world space depends on the rotation just set.
    b.rigid->updateInertiaTensor();
    b.rigid->setLinearVelocity(b.kinematic ? btVector3(0, 0, 0) : linear);
    b.rigid->setAngularVelocity(b.kinematic ? btVector3(0, 0, 0) : angular);
    b.rigid->setInterpolationLinearVelocity(b.rigid->getLinearVelocity());
    b.rigid->setInterpolationAngularVelocity(b.rigid->getAngularVelocity());
    // The flag has to be right before the body goes back in, because addRigidBody hands the
    // world's gravity to a dynamic body that does not have it.
    if (b.useGravity)
        b.rigid->setFlags(b.rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rigid->setGravity(b.useGravity && !b.kinematic ? gravity_ : btVector3(0, 0, 0));

    if (b.continuous && b.solid) {
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        const float smallest = size[size.minAxis()];
        // For bounds 0.1 thin this gives a threshold of 0.05 and a sphere of radius 0.04, a little
        // less than half the thickness, so that it does not meet surfaces the body merely slides
        // along.
        b.rigid->setCcdMotionThreshold(0.5f * smallest);
        b.rigid->setCcdSweptSphereRadius(0.4f * smallest);
    } else {
        b.rigid->setCcdMotionThreshold(0.0f);
    }

    // Hinges hold on to the body's old centre-of-mass frame; carry their anchors into the new one.
    const btTransform frameShift = principal.inverse() * oldPrincipal;
    // A hinge's A frame is relative to the body's centre. For the anchor to stay put in the world,
    // owner * principal * new must equal owner * oldPrincipal * old, which gives new = principal
    // inverse * oldPrincipal * old. The B frame is left as it is.
    for (std::uint32_t j : b.joints) {
        btHingeConstraint& hinge = *joints_[j].hinge;
        hinge.setFrames(frameShift * hinge.getAFrame(), hinge.getBFrame());
    }

    insertBody(b);
    if (b.kinematic) {
        // A kinematic body is kept awake so that it goes on taking part in each step and has its
        // bounds refreshed.
        b.rigid->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because activate alone does not override the DISABLE_DEACTIVATION that a body
        // released from kinematic still carries.
        b.rigid->forceActivationState(ACTIVE_TAG);
        b.rigid->activate(true);
    }
    // Rounding in the new frames can shift the owner pose slightly, and triggers on the body
    // follow it.
    syncBodyTriggers(b);
}

// Chooses the group from `solid` and `kinematic`, which is why a change of either goes through
// rebuildBody.
void WorldState::insertBody(BodyRec& b) {
    int group = kGroupDynamic;
    int mask = kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupMover;
    if (!b.solid) {
        group = kGroupInert;
        mask = 0;
    } else if (b.kinematic) {
        // Kinematic bodies are not pushed by contacts, so only pairs with dynamic bodies are of
        // use to the solver.
        group = kGroupKinematic;
        mask = kGroupDynamic;
    }
    world_->addRigidBody(b.rigid.get(), group, mask);
}

void WorldState::extractBody(BodyRec& b) {
    // The broadphase handle tells whether the body is in the world; a new body has none on its
    // first rebuild.
    if (b.rigid->getBroadphaseHandle() != nullptr) world_->removeRigidBody(b.rigid.get());
}

// Moves the separate trigger objects of a body to where its owner frame is now. Disabled triggers
// are moved too, but only those in the world have bounds to refresh.
void WorldState::syncBodyTriggers(BodyRec& b) {
    const btTransform owner = bodyOwnerTransform(b);
    for (std::uint32_t s : b.colliders) {
        ColliderRec& rec = *colliders_[s];
        if (!rec.trigger || !rec.object) continue;
        const btTransform pose = owner * rec.ownerPose * rec.centerOffset();
        // An unchanged pose is not reported as a move, so the trigger memos of a resting body stay
        // valid.
        if (sameBits(pose, rec.object->getWorldTransform())) continue;
        rec.object->setWorldTransform(pose);
        if (rec.inWorld) world_->updateSingleAabb(rec.object.get());
        objectMoved(rec.object.get());
    }
}

// The colliders outlive the body: they turn into static ones at the place where they are, with
// their handles still valid.
void WorldState::removeBody(BodyHandle handle) {
    BodyRec& b = body(handle, "removeBody");
    layoutChanged();
    // Works on a copy because removeJoint erases from b.joints.
    for (std::uint32_t j : std::vector<std::uint32_t>(b.joints))
        removeJoint({j, joints_[j].generation});
    const btTransform owner = bodyOwnerTransform(b);
    extractBody(b);
    for (std::uint32_t s : b.colliders) {
        ColliderRec& rec = *colliders_[s];
        dropPairsOf(s);
        // Only triggers are in the world on their own here; they are inserted again below under
        // their new role.
        extractObject(rec);
        rec.role = ColliderRole::Static;
        rec.body = kNoSlot;
        rec.childIndex = -1;
        // The pose changes meaning with the role, from relative to the body to world space.
        rec.ownerPose = owner * rec.ownerPose;
        // Solid colliders lived in the compound and have no object yet.
        if (!rec.object) rec.object = makeObject(rec);
        configureObject(rec);
        if (rec.enabled) insertObject(rec);
    }
    const std::uint32_t generation = b.generation + 1;
    const std::uint32_t slot = b.slot;
    // Destroys the rigid body and its compound. The child shapes belong to the collider records
    // and stay.
    b = BodyRec{};
    b.slot = slot;
    b.generation = generation;
    freeBodies_.push_back(slot);
}

void WorldState::setKinematic(BodyHandle handle, bool kinematic) {
    BodyRec& b = body(handle, "setKinematic");
    if (b.kinematic == kinematic) return;
    layoutChanged();
    // Checked before the flag changes, so a refused call leaves the body as it was.
    if (!kinematic && hasConcaveSolid(b))
        throw PhysicsError("setKinematic: a body with a non-convex mesh collider must stay kinematic");
    b.kinematic = kinematic;
    // Released or caught, the body starts from rest: a kinematic body's velocity is only how its
    // pose was moved, which is not something it should fly off with.
    b.rigid->setLinearVelocity(btVector3(0, 0, 0));
    b.rigid->setAngularVelocity(btVector3(0, 0, 0));
    // Comes after the velocities are cleared, because it carries over whatever it finds; it also
    // applies the new mass, flags and broadphase group.
    rebuildBody(b);
}

void WorldState::setUseGravity(BodyHandle handle, bool useGravity) {
    BodyRec& b = body(handle, "setUseGravity");
    if (b.useGravity == useGravity) return;
    b.useGravity = useGravity;
    // The flag keeps a later change of the world's gravity from reaching this body through Bullet;
    // the line below sets what it feels now.
    if (useGravity)
        b.rigid->setFlags(b.rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rigid->setGravity(useGravity && !b.kinematic ? gravity_ : btVector3(0, 0, 0));
    if (!b.kinematic) b.rigid->activate(true);
}

void WorldState::setMass(BodyHandle handle, float mass) {
    BodyRec& b = body(handle, "setMass");
    if (!std::isfinite(mass) || mass <= 0.0f)
        throw PhysicsError("setMass: mass must be a positive number of kilograms");
    layoutChanged();
    b.mass = mass;
    // Needed because the inertia scales with the mass; the velocities are kept.
    rebuildBody(b);
}

// A teleport: the interpolation transform is set along with the pose, so Bullet derives no
// velocity from the jump. Velocities the body already has are kept.
void WorldState::setBodyPose(BodyHandle handle, const btTransform& pose) {
    BodyRec& b = body(handle, "setBodyPose");
    const btTransform centre = pose * b.principal;
    b.rigid->setWorldTransform(centre);
    b.rigid->setInterpolationWorldTransform(centre);
    objectMoved(b.rigid.get());
    b.rigid->updateInertiaTensor();
    if (b.rigid->getBroadphaseHandle() != nullptr) {
        world_->updateSingleAabb(b.rigid.get());
        // Sleeping bodies at the new place would otherwise not react to the overlap.
        wakeBodiesAround(*b.rigid);
    }
    if (!b.kinematic) b.rigid->activate(true);
    syncBodyTriggers(b);
}

// Unlike setBodyPose this counts as motion: a body moved by 0.1 before a step of 0.02 s pushes
// with a speed of 5. It must be called before the step that is to see the move.
void WorldState::moveKinematic(BodyHandle handle, const btTransform& pose) {
    BodyRec& b = body(handle, "moveKinematic");
    if (!b.kinematic) throw PhysicsError("moveKinematic: the body is not kinematic");
    // The interpolation transform keeps the pose of the last step, from which Bullet derives the
    // velocity that pushes whatever is in the way.
    b.rigid->setWorldTransform(pose * b.principal);
    objectMoved(b.rigid.get());
    if (b.rigid->getBroadphaseHandle() != nullptr) world_->updateSingleAabb(b.rigid.get());
    syncBodyTriggers(b);
}

// Ignored without an error for a kinematic body, whose velocity comes from how it is moved. The
// velocity is that of the centre of mass.
void WorldState::setVelocity(BodyHandle handle, const btVector3& velocity) {
    BodyRec& b = body(handle, "setVelocity");
    if (b.kinematic) return;
    b.rigid->setLinearVelocity(velocity);
    b.rigid->activate(true);
}

void WorldState::setAngularVelocity(BodyHandle handle, const btVector3& velocity) {
    BodyRec& b = body(handle, "setAngularVelocity");
    if (b.kinematic) return;
    b.rigid->setAngularVelocity(velocity);
    b.rigid->activate(true);
}

// Force and Acceleration add up until the next step applies them over its length; Impulse and
// VelocityChange alter the velocity at once.
void WorldState::addForce(BodyHandle handle, const btVector3& force, ForceMode mode) {
    BodyRec& b = body(handle, "addForce");
    if (b.kinematic) return;
    switch (mode) {
    case ForceMode::Force:
        b.rigid->applyCentralForce(force);
        break;
    case ForceMode::Acceleration:
        // Multiplied by the mass so that Bullet's division by it cancels: an acceleration of 2.5
        // on 4 kg is applied as a force of 10. VelocityChange does the same with an impulse.
        b.rigid->applyCentralForce(force * b.mass);
        break;
    case ForceMode::Impulse:
        b.rigid->applyCentralImpulse(force);
        break;
    case ForceMode::VelocityChange:
        b.rigid->applyCentralImpulse(force * b.mass);
        break;
    }
    b.rigid->activate(true);
}

void WorldState::addForceAtPosition(BodyHandle handle, const btVector3& force, const btVector3& point,
                                    ForceMode mode) {
    BodyRec& b = body(handle, "addForceAtPosition");
    if (b.kinematic) return;
    // Bullet wants the point relative to the centre of mass, in world axes; a zero arm gives no
    // turn.
    const btVector3 arm = point - b.rigid->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force:
        b.rigid->applyForce(force, arm);
        break;
    case ForceMode::Acceleration:
        b.rigid->applyForce(force * b.mass, arm);
        break;
    case ForceMode::Impulse:
        b.rigid->applyImpulse(force, arm);
        break;
    case ForceMode::VelocityChange:
        b.rigid->applyImpulse(force * b.mass, arm);
        break;
    }
    b.rigid->activate(true);
}

// ---------------------------------------------------------------------------------------------
// joints

JointHandle WorldState::addHinge(BodyHandle handle, const HingeDesc& desc) {
    BodyRec& b = body(handle, "addHinge");
    requireFinite(desc.anchor, "addHinge", "anchor");
    requireFinite(desc.axis, "addHinge", "axis");
    const btVector3 axis = toBt(desc.axis);
    // Tested before normalising, which would divide by zero.
    if (axis.length2() < btScalar(1e-12)) throw PhysicsError("addHinge: axis must not be zero");
    if (desc.useLimits &&
        (!std::isfinite(desc.minAngle) || !std::isfinite(desc.maxAngle) || desc.minAngle > desc.maxAngle))
        throw PhysicsError("addHinge: limits must be finite with minAngle <= maxAngle");

    std::uint32_t slot;
    if (!freeJoints_.empty()) {
        slot = freeJoints_.back();
        freeJoints_.pop_back();
    } else {
        slot = std::uint32_t(joints_.size());
        joints_.emplace_back();
    }
    JointRec& joint = joints_[slot];
    // Anchor and axis are given in the owner's frame, while Bullet expects them relative to the
    // centre of mass. The axis is a direction and takes only the rotation.
    const btTransform toCentre = b.principal.inverse();
    joint.hinge = std::make_unique<btHingeConstraint>(*b.rigid, toCentre * toBt(desc.anchor),
                                                      toCentre.getBasis() * axis.normalized());
    // The limits come in degrees and Bullet takes radians: 90 becomes about 1.571.
    if (desc.useLimits) joint.hinge->setLimit(desc.minAngle * kDeg2Rad, desc.maxAngle * kDeg2Rad);
    world_->addConstraint(joint.hinge.get(), true);
    joint.alive = true;
    joint.body = b.slot;
    // The body lists its joints so that rebuildBody can shift their anchors and removeBody can
    // remove them.
    b.joints.push_back(slot);
    b.rigid->activate(true);
    return {slot, joint.generation};
}

void WorldState::removeJoint(JointHandle handle) {
    JointRec& joint = this->joint(handle, "removeJoint");
    // The hinge must leave the world while it still exists; the world holds only a raw pointer to
    // it.
    world_->removeConstraint(joint.hinge.get());
    BodyRec& b = *bodies_[joint.body];
    std::erase(b.joints, handle.index);
    if (!b.kinematic) b.rigid->activate(true);
    joint.hinge.reset();
    joint.alive = false;
    joint.body = kNoSlot;
    // Raised on removal, so handles to this hinge fail once the slot is used again.
    ++joint.generation;
    freeJoints_.push_back(handle.index);
}

// ---------------------------------------------------------------------------------------------
// queries

template <class Fn> void WorldState::forEachCollider(const btCollisionObject* object, Fn&& fn) const {
    // Turns a Bullet object into its colliders, calling `fn` with each record and its world pose.
    // A collider object yields one, a body one for each child of its compound.
    const auto slot = std::uint32_t(object->getUserIndex2());
    if (object->getUserIndex() == kObjectCollider) {
        fn(*colliders_[slot], object->getWorldTransform());
    } else if (object->getUserIndex() == kObjectBody) {
        const BodyRec& b = *bodies_[slot];
        for (std::uint32_t s : b.colliders) {
            const ColliderRec& rec = *colliders_[s];
            // Triggers on the body arrive as candidates of their own, and disabled colliders must
            // not be found.
            if (rec.childIndex < 0) continue;
            const btTransform t = object->getWorldTransform() * b.compound->getChildTransform(rec.childIndex);
            fn(rec, t);
        }
    }
}

// Returns the nearest hit between the two points, or nothing. Candidates come from the broadphase
// and are tested one collider at a time, so layer and trigger filters work per collider within a
// body.
std::optional<RayHit> WorldState::raycast(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                                          QueryTriggers triggers) const {
    // This scratch list is shared by the const queries raycast and sweep, so two of them must not
    // run on one world at the same time.
    candidates_.clear();
    RayCandidates gather(from, to, candidates_);
    broadphase_->rayTest(from, to, gather);
    const btTransform fromT(btQuaternion::getIdentity(), from);
    const btTransform toT(btQuaternion::getIdentity(), to);
    QueryHit best;
    for (const btCollisionObject* object : candidates_) {
        forEachCollider(object, [&](const ColliderRec& rec, const btTransform& t) {
            if ((layerMask & layerBit(rec.layer)) == 0) return;
            if (rec.trigger && triggers == QueryTriggers::Ignore) return;
            // A ray that starts inside a shape passes out of it unhindered; a mesh has no inside,
            // so this does not apply to it.
            if (rec.shape.containsPoint(t.invXform(from))) return;
            ClosestRay result(t);
            // Starting from the best fraction so far makes Bullet skip anything farther: after a
            // hit at 0.4 a wall at 0.6 is not reported.
            result.m_closestHitFraction = best.fraction;
            result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                             btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            // The wrapper carries the collider's own pose, not that of the object, so one child of
            // a compound is tested alone.
            btCollisionObjectWrapper wrap(nullptr, rec.shape.shape(), object, t, -1, -1);
            btCollisionWorld::rayTestSingleInternal(fromT, toT, &wrap, result);
            if (result.hasHit() && result.m_closestHitFraction < best.fraction) {
                best.hit = true;
                best.fraction = result.m_closestHitFraction;
                best.normal = result.normal;
                best.slot = rec.slot;
            }
        });
    }
    if (!best.hit) return std::nullopt;
    return toRayHit(best, from, to);
}

RayHit WorldState::toRayHit(const QueryHit& hit, const btVector3& from, const btVector3& to) const {
    const ColliderRec& rec = *colliders_[hit.slot];
    btVector3 normal = hit.normal;
    if (normal.length2() > btScalar(1e-12)) normal.normalize();
    // The reported normal always faces against the ray, whichever side of a surface was hit.
    if (normal.dot(to - from) > 0) normal = -normal;
    RayHit out;
    out.collider = colliderHandle(hit.slot);
    out.body = rec.role == ColliderRole::OnBody ? bodyHandle(rec.body) : BodyHandle{};
    out.userId = rec.userId;
    out.point = toGlm(from.lerp(to, hit.fraction));
    out.normal = toGlm(normal);
    // The fraction runs over the whole segment: 0.25 of a ray of length 10 is a distance of 2.5.
    out.distance = hit.fraction * (to - from).length();
    return out;
}

// Moves the shape in a straight line without turning it and returns the first thing it runs into.
// Dynamic bodies stop it as well as static ones; triggers, `self` and the colliders it ignores do
// not.
QueryHit WorldState::sweep(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                           std::uint32_t self) const {
    QueryHit best;
    const btVector3 motion = to - from;
    // A motion this short has no usable direction and counts as meeting nothing.
    if (motion.length2() < btScalar(1e-14)) return best;
    const btTransform fromT(btQuaternion::getIdentity(), from);
    const btTransform toT(btQuaternion::getIdentity(), to);
    btVector3 lo, hi, lo2, hi2;
    // The bounds at both ends merged into one box cover the whole path, since the motion is
    // straight.
    shape.getAabb(fromT, lo, hi);
    shape.getAabb(toT, lo2, hi2);
    lo.setMin(lo2);
    hi.setMax(hi2);
    candidates_.clear();
    BoxCandidates gather(candidates_);
    broadphase_->aabbTest(lo, hi, gather);
    const ColliderRec* selfRec = self != kNoSlot ? colliders_[self].get() : nullptr;
    const btVector3 direction = motion.normalized();
    for (const btCollisionObject* object : candidates_) {
        forEachCollider(object, [&](const ColliderRec& rec, const btTransform& t) {
            if (rec.trigger || rec.slot == self || (selfRec && pairIgnored(*selfRec, rec.slot))) return;
            ClosestSweep result(direction, t);
            result.m_closestHitFraction = best.fraction;
            btCollisionObjectWrapper wrap(nullptr, rec.shape.shape(), object, t, -1, -1);
            btCollisionWorld::objectQuerySingleInternal(&shape, fromT, toT, &wrap, result, 0.0f);
            // Strictly nearer, so of two colliders met at the same fraction the first one tested
            // stays.
            if (result.hit && result.m_closestHitFraction < best.fraction) {
                best.hit = true;
                best.fraction = result.m_closestHitFraction;
                best.normal = result.normal;
                best.point = result.point;
                best.slot = rec.slot;
            }
        });
    }
    return best;
}

// Tests a ray against one collider alone, whatever else is in the way, and applies neither layers
// nor the inside test of raycast. MoverState uses it to look at the face under a contact.
QueryHit WorldState::rayAgainst(std::uint32_t slot, const btVector3& from, const btVector3& to) const {
    QueryHit out;
    const ColliderRec& rec = *colliders_[slot];
    const btCollisionObject* object =
        rec.role == ColliderRole::OnBody && !rec.trigger
            ? static_cast<const btCollisionObject*>(bodies_[rec.body]->rigid.get())
            : rec.object.get();
    // Bullet's wrapper needs an object to refer to; without one the result is a miss.
    if (object == nullptr) return out;
    const btTransform t = colliderWorldTransform(rec);
    ClosestRay result(t);
    result.m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionObjectWrapper wrap(nullptr, rec.shape.shape(), object, t, -1, -1);
    btCollisionWorld::rayTestSingleInternal(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &wrap, result);
    if (result.hasHit()) {
        out.hit = true;
        out.fraction = result.m_closestHitFraction;
        out.normal = result.normal.length2() > btScalar(1e-12) ? result.normal.normalized() : result.normal;
        if (out.normal.dot(to - from) > 0) out.normal = -out.normal;
        out.point = from.lerp(to, out.fraction);
        out.slot = slot;
    }
    return out;
}

// Finds the deepest overlap of a probe with solid colliders, and the direction that moves the
// probe out. The probe itself need not be in the world. A mover passes false for `includeDynamic`
// when it recovers and true when it checks whether a new shape fits.
WorldState::Penetration WorldState::deepestPenetration(btCollisionObject& probe, std::uint32_t self,
                                                       bool includeDynamic) {
    struct Probe : btCollisionWorld::ContactResultCallback {
        const WorldState& world;
        const btCollisionObject* probe;
        const ColliderRec* self;
        bool includeDynamic;
        Penetration best;
        Probe(const WorldState& w, const btCollisionObject* p, const ColliderRec* s, bool dynamic)
            : world(w), probe(p), self(s), includeDynamic(dynamic) {}
        // Decides for whole objects, replacing Bullet's groups and masks. Colliders within a body
        // are sorted out in addSingleResult, where the child is known.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == kObjectBody)
                return includeDynamic || world.bodies_[std::uint32_t(object->getUserIndex2())]->kinematic;
            if (object->getUserIndex() != kObjectCollider) return false;
            const ColliderRec& rec = world.colliderSlot(std::uint32_t(object->getUserIndex2()));
            return !rec.trigger && &rec != self;
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                 const btCollisionObjectWrapper* wrap1, int, int) override {
            // Bullet may hand over the two objects in either order, so the probe's side is found
            // for each point.
            const bool probeIsA = wrap0->getCollisionObject() == probe;
            const ColliderRec* other = recOf(probeIsA ? wrap1 : wrap0);
            if (other == nullptr || other->trigger || other == self ||
                (self && pairIgnored(*self, other->slot)))
                return 0;
            // Bullet's distance is negative inside: -0.03 is a depth of 0.03.
            const float depth = -point.getDistance();
            if (depth <= best.depth) return 0;
            best.found = true;
            best.depth = depth;
            // The normal points from B toward A, so it leads the probe out when the probe is A and
            // has to be turned round when it is B.
            best.push = probeIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            return 0;
        }
    } callback(*this, &probe, self != kNoSlot ? colliders_[self].get() : nullptr, includeDynamic);
    world_->contactTest(&probe, callback);
    return callback.best;
}

// ---------------------------------------------------------------------------------------------
// step results

btVector3 WorldState::pointVelocity(const ColliderRec& rec, const btVector3& point) const {
    if (rec.role == ColliderRole::OnBody) {
        const BodyRec& b = *bodies_[rec.body];
        // The speed of the centre plus the spin: turning at 2 rad/s about z, a point 1 out along x
        // adds (0, 2, 0).
        return b.linearBeforeStep + b.angularBeforeStep.cross(point - b.rigid->getCenterOfMassPosition());
    }
    // A mover's speed is the one worked out by its last move; static colliders fall through to
    // zero.
    if (rec.role == ColliderRole::Mover && rec.mover != nullptr) return rec.mover->velocity;
    return btVector3(0, 0, 0);
}

// Works out which solid pairs touch after this step and reports those that did not touch before.
// touching_ must stay sorted, because both lookups in it are binary searches.
void WorldState::gatherContacts() {
    using Touch = ContactTouch;
    std::vector<Touch>& now = touchesNow_;
    now.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btTransform& t0 = manifold->getBody0()->getWorldTransform();
        const btTransform& t1 = manifold->getBody1()->getWorldTransform();
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& cp = manifold->getContactPoint(j);
            // Points without the tag have no slots in their indices, and reading them as slots
            // would name unrelated colliders.
            if (cp.m_partId0 != kSlotTag || cp.m_partId1 != kSlotTag) continue;
            auto a = std::uint32_t(cp.m_index0), b = std::uint32_t(cp.m_index1);
            // Contact points persist between steps, so a slot written earlier may have been freed
            // since.
            if (a >= colliders_.size() || b >= colliders_.size() || !colliders_[a]->alive ||
                !colliders_[b]->alive)
                continue;
            // Bullet measured the point before it moved the bodies; what counts is where they
            // ended up, so a box stopped on the floor this step touches it this step.
            const btVector3 onA = t0(cp.m_localPointA);
            const btVector3 onB = t1(cp.m_localPointB);
            // The gap along the normal, negative when the two overlap. With the normal up, A's
            // point at y = 0.003 and B's at 0 give 0.003, near enough for a touch to begin.
            const float distance = (onA - onB).dot(cp.m_normalWorldOnB);
            btVector3 normal = cp.m_normalWorldOnB; // from b toward a
            // The lower slot goes first, so a pair has one key whichever way Bullet ordered it.
            // The normal turns with the swap and so still points toward a.
            if (a > b) {
                std::swap(a, b);
                normal = -normal;
            }
            const std::pair key{a, b};
            const bool was = std::binary_search(touching_.begin(), touching_.end(), key);
            if (distance > (was ? kTouchHolds : kTouchBegins)) continue;
            now.push_back({key, (onA + onB) * 0.5f, normal});
        }
    }
    // A pair can have many points and even several manifolds. Sorting stably and keeping the first
    // of each key leaves one touch per pair, the one found first: (3,7), (1,4), (3,7) becomes
    // (1,4), (3,7).
    std::stable_sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    now.erase(
        std::unique(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
        now.end());

    contactsBegan_.clear();
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& keys = touchingNow_;
    keys.clear();
    keys.reserve(now.size());
    for (const Touch& t : now) {
        keys.push_back(t.key);
        // Pairs that touched in the last step are carried on without a new event.
        if (std::binary_search(touching_.begin(), touching_.end(), t.key)) continue;
        const ColliderRec& a = *colliders_[t.key.first];
        const ColliderRec& b = *colliders_[t.key.second];
        ContactEvent event;
        event.a = colliderHandle(a.slot);
        event.b = colliderHandle(b.slot);
        event.userIdA = a.userId;
        event.userIdB = b.userId;
        event.point = toGlm(t.point);
        event.normal = toGlm(t.normal);
        event.relativeSpeed = (pointVelocity(a, t.point) - pointVelocity(b, t.point)).length();
        contactsBegan_.push_back(event);
    }
    // The keys come from the sorted list and so are in the order the next step's searches need;
    // swapping hands the old storage back for reuse.
    touching_.swap(keys);
}

void WorldState::gatherTriggerPairs() {
    // A static trigger looks for bodies and movers; a trigger on a body for anything but its own
    // body. Between two triggers the one with the lower slot reports, so each overlap shows once.
    // A pair neither side of which has moved since the last step, in a layout nothing has changed,
    // is not tested again: the memo of that test stands for it (a door's volume lying in its
    // frame's walls, a sleeping box in a room's volume).
    struct Probe : btCollisionWorld::ContactResultCallback {
        const WorldState& world;
        const ColliderRec& trigger;
        std::vector<std::uint32_t>& found;
        std::vector<TriggerMemo>& before;
        std::vector<TriggerMemo>& after;
        // An index and not a pointer, because `after` may move its elements as it grows; mutable
        // because needsCollision is const.
        mutable std::size_t testing = 0; // the memo of the object under test
        Probe(const WorldState& w, const ColliderRec& t, std::vector<std::uint32_t>& f,
              std::vector<TriggerMemo>& b, std::vector<TriggerMemo>& a)
            : world(w), trigger(t), found(f), before(b), after(a) {}
        bool wanted(const btCollisionObject* object) const {
            const auto slot = std::uint32_t(object->getUserIndex2());
            const bool triggerMoves = trigger.role == ColliderRole::OnBody;
            if (object->getUserIndex() == kObjectBody) {
                const BodyRec& b = *world.bodies_[slot];
                // A body without solid colliders has only its placeholder sphere, which no trigger
                // should see.
                return b.solid && !(triggerMoves && trigger.body == slot);
            }
            if (object->getUserIndex() != kObjectCollider) return false;
            const ColliderRec& other = world.colliderSlot(slot);
            if (&other == &trigger ||
                (triggerMoves && other.role == ColliderRole::OnBody && other.body == trigger.body))
                return false;
            if (!triggerMoves && other.role == ColliderRole::Static) return false;
            if (other.trigger && other.slot < trigger.slot) return false;
            return !pairIgnored(trigger, other.slot);
        }
        // Besides choosing, this starts the memo of the pair, so it must be called once per object
        // and test. The memo is kept even when nothing is found, so that a miss is remembered too.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!wanted(object)) return false;
            TriggerMemo& memo = after.emplace_back();
            memo.other = object;
            memo.triggerPose = trigger.object->getWorldTransform();
            memo.otherPose = object->getWorldTransform();
            for (TriggerMemo& old : before)
                if (old.other == object && sameBits(old.triggerPose, memo.triggerPose) &&
                    sameBits(old.otherPose, memo.otherPose)) {
                    // Each object comes once per test: the old memo is not looked at again.
                    memo.found.swap(old.found);
                    // The remembered result is reported as if just tested, and false tells the
                    // caller that no test is needed.
                    found.insert(found.end(), memo.found.begin(), memo.found.end());
                    return false;
                }
            testing = after.size() - 1;
            return true;
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                 const btCollisionObjectWrapper* wrap1, int, int) override {
            // Bullet also reports points that are near but still apart; only real contact counts
            // as an overlap.
            if (point.getDistance() > 0) return 0;
            const bool triggerIsA = wrap0->getCollisionObject() == trigger.object.get();
            const ColliderRec* other = recOf(triggerIsA ? wrap1 : wrap0);
            if (other == nullptr || other == &trigger || pairIgnored(trigger, other->slot)) return 0;
            found.push_back(other->slot);
            // Written to the memo as well as to this step's result, so that a later step can
            // repeat it without testing.
            after[testing].found.push_back(other->slot);
            return 0;
        }
    };

    // The broadphase's candidates for one trigger, each tested for overlap only; a pair with a
    // concave shape goes through the full contact test.
    struct OverlapTest : btBroadphaseAabbCallback {
        WorldState& world;
        Probe& probe;
        std::vector<const ColliderRec*> hits;
        OverlapTest(WorldState& w, Probe& p) : world(w), probe(p) {}
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            btCollisionObject* self = probe.trigger.object.get();
            // The trigger's own object lies in its bounds and is skipped before needsCollision
            // could start a memo for it.
            if (other == self || !probe.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
            hits.clear();
            bool decided = true;
            overlapping(self->getCollisionShape(), self->getWorldTransform(), other->getCollisionShape(),
                        other->getWorldTransform(), recOf(other->getCollisionShape()), hits, decided);
            // Here the hits collected so far are left unused; the contact test reports to the
            // probe itself.
            if (!decided) {
                world.world_->contactPairTest(self, other, probe);
                return true;
            }
            for (const ColliderRec* rec : hits) {
                // Ignoring is checked again per collider, because for a body the earlier check
                // passed the whole object.
                if (rec == nullptr || rec == &probe.trigger || pairIgnored(probe.trigger, rec->slot))
                    continue;
                probe.found.push_back(rec->slot);
                probe.after[probe.testing].found.push_back(rec->slot);
            }
            return true;
        }
    };

    // The bounds of what moved, as the broadphase holds them (a body that went to sleep moving
    // keeps the bounds it had, there as here).
    // A layout changed since then has every trigger tested afresh, and may have freed some of
    // what moved.
    movedBounds_.clear();
    if (gatheredLayout_ == layoutVersion_)
        for (const btCollisionObject* object : movedObjects_)
            if (const btBroadphaseProxy* proxy = object->getBroadphaseHandle())
                movedBounds_.push_back({proxy->m_aabbMin, proxy->m_aabbMax});
    // Emptied for the next step; moves made from now on, by the engine as well as by the
    // simulation, collect for the next gathering.
    movedObjects_.clear();
    gatheredLayout_ = layoutVersion_;
    // Whether the last result can stand without asking the broadphase: neither the trigger nor
    // anything it was tested against has moved, and nothing that moved now reaches its bounds.
    auto stillAsTested = [&](const ColliderRec& rec) {
        // The layout is compared first for a reason: the memos point at Bullet objects, and only
        // an unchanged layout guarantees that these still exist.
        if (rec.memoLayout != layoutVersion_ || !sameBits(rec.memoPose, rec.object->getWorldTransform()))
            return false;
        for (const TriggerMemo& memo : rec.memos)
            if (!sameBits(memo.otherPose, memo.other->getWorldTransform())) return false;
        btVector3 lo, hi;
        rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), lo, hi);
        // Catches newcomers, which have no memo yet. Something that moved away has one, and its
        // changed pose was noticed above.
        for (const auto& [mlo, mhi] : movedBounds_)
            if (TestAabbAgainstAabb2(lo, hi, mlo, mhi)) return false;
        return true;
    };

    triggerPairs_.clear();
    std::vector<std::uint32_t> found;
    // Going through the slots in order, with the finds sorted below, makes the list of pairs come
    // out in the same order for the same overlaps.
    for (auto& up : colliders_) {
        ColliderRec& rec = *up;
        if (!rec.alive || !rec.trigger || !rec.inWorld) continue;
        found.clear();
        if (stillAsTested(rec)) {
            for (const TriggerMemo& memo : rec.memos)
                found.insert(found.end(), memo.found.begin(), memo.found.end());
        } else {
            // After a layout change the old memos may point at freed objects or rest on outdated
            // filters. If only poses changed they are kept, and the probe reuses those whose pair
            // stood still.
            if (rec.memoLayout != layoutVersion_) {
                rec.memos.clear();
                rec.memoLayout = layoutVersion_;
            }
            rec.memoPose = rec.object->getWorldTransform();
            nextMemos_.clear();
            Probe probe(*this, rec, found, rec.memos, nextMemos_);
            OverlapTest test(*this, probe);
            btVector3 lo, hi;
            rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), lo, hi);
            world_->getBroadphase()->aabbTest(lo, hi, test);
            // Keeps the memos of the objects met this time and drops those of objects no longer
            // near; the old storage serves the next trigger.
            rec.memos.swap(nextMemos_);
        }
        // The contact test adds a slot for each point, so a collider can appear several times: {8,
        // 3, 8} becomes {3, 8}.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (std::uint32_t other : found)
            triggerPairs_.push_back(
                {colliderHandle(rec.slot), colliderHandle(other), rec.userId, colliders_[other]->userId});
    }
}

// ---------------------------------------------------------------------------------------------
// movers

std::uint32_t WorldState::addMover(MoverState* mover, ColliderShape shape, const btTransform& transform,
                                   int layer, std::uint64_t userId) {
    // Checked before a slot is taken. The caller's constructor fails with the exception, so no
    // mover is left registered.
    if (layer < 0 || layer >= kLayerCount)
        throw PhysicsError("CharacterMover: layer " + std::to_string(layer) + " is outside 0..31");
    const std::uint32_t slot = allocCollider();
    ColliderRec& rec = *colliders_[slot];
    rec.role = ColliderRole::Mover;
    rec.shape = std::move(shape);
    rec.shape.shape()->setUserPointer(&rec);
    rec.layer = layer;
    rec.userId = userId;
    rec.mover = mover;
    rec.object = makeObject(rec);
    configureObject(rec);
    // Set here because configureObject has no pose for a mover, and before the insert so that the
    // first bounds are right.
    rec.object->setWorldTransform(transform);
    rec.object->setInterpolationWorldTransform(transform);
    insertObject(rec);
    // Remembered so that the world's destructor can tell the mover that the world is gone.
    movers_.push_back(mover);
    return slot;
}

// Called from the mover's destructor. The pointer is taken off the list first, while the record
// still holds it.
void WorldState::removeMover(std::uint32_t slot) {
    ColliderRec& rec = *colliders_[slot];
    std::erase(movers_, rec.mover);
    dropPairsOf(slot);
    extractObject(rec);
    freeCollider(slot);
}

// Puts the capsule's object where the mover now stands, without sweeping or checking for overlaps.
void WorldState::placeMover(std::uint32_t slot, const btTransform& transform) {
    ColliderRec& rec = *colliders_[slot];
    objectMoved(rec.object.get());
    rec.object->setWorldTransform(transform);
    rec.object->setInterpolationWorldTransform(transform);
    // Refreshed at once, so that queries and other movers meet it at the new place before the next
    // step.
    if (rec.inWorld) world_->updateSingleAabb(rec.object.get());
}

void WorldState::replaceMoverShape(std::uint32_t slot, ColliderShape shape) {
    layoutChanged();
    ColliderRec& rec = *colliders_[slot];
    const bool wasIn = rec.inWorld;
    extractObject(rec);
    // The object is pointed at the new shape before the assignment below destroys the old one. The
    // address stays good through the move, as only its owner changes.
    rec.object->setCollisionShape(shape.shape());
    rec.shape = std::move(shape);
    rec.shape.shape()->setUserPointer(&rec);
    // Inserting anew gives the broadphase the new size and drops contacts made with the old shape.
    // A disabled mover stays out.
    if (wasIn) insertObject(rec);
}

btVector3 WorldState::moverVelocity(std::uint32_t slot) const {
    const ColliderRec& rec = *colliders_[slot];
    return rec.mover != nullptr ? rec.mover->velocity : btVector3(0, 0, 0);
}

} // namespace wendra::physics::internal
