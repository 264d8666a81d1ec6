#pragma once
// Everything behind PhysicsWorld: the Bullet world and the records that map Bullet objects back to
// the engine's colliders, bodies and joints.
//
// Layout in Bullet:
// - a static collider is one btCollisionObject with its own shape, placed at owner pose * centre;
// - a body is one btRigidBody whose compound shape holds its enabled solid colliders, with the
//   body frame at the centre of mass (principal axes) of those colliders;
// - a trigger on a body is its own btCollisionObject that follows the body;
// - a mover is one kinematic btCollisionObject with its capsule.
// Triggers and inert bodies take part in no broadphase pair; trigger overlaps come from one contact
// test per trigger after each step. Every collision shape carries its ColliderRec as user pointer,
// which is how contacts, child pairs and sweeps find their way back to a collider.
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/ColliderShape.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace wendra::physics::internal {

class MoverState;

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
// Rays longer than this (an infinite one included) are cut to it; the house fits in it many times.
inline constexpr float kLongestRay = 100000.0f;

// What a btCollisionObject stands for: its user index gives the kind, user index 2 the slot.
enum ObjectKind : int { kObjectCollider = 1, kObjectBody = 2 };

enum class ColliderRole { Static, OnBody, Mover };

// What a trigger's contact test found against one object, and the poses both stood at: tested
// again where both still stand, with nothing rebuilt meanwhile, it would find the same.
struct TriggerMemo {
    const btCollisionObject* other = nullptr;
    btTransform triggerPose;
    btTransform otherPose;
    std::vector<std::uint32_t> found; // collider slots, as the test reported them
};

struct ColliderRec {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool alive = false;
    ColliderRole role = ColliderRole::Static;
    ColliderShape shape;
    // Static: the owner's world pose. On a body: the owner's pose in the body owner's frame.
    btTransform ownerPose = btTransform::getIdentity();
    // Own Bullet object of a static collider, a trigger on a body, or a mover.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    std::uint32_t body = kNoSlot;
    int childIndex = -1; // in the body's compound, while solid and enabled
    bool enabled = true;
    bool trigger = false;
    int layer = 0;
    std::uint64_t userId = 0;
    std::vector<std::uint32_t> ignored; // sorted slots of colliders this one ignores
    MoverState* mover = nullptr;
    // A trigger's last tests, valid while the world's layout stays what it was (layoutVersion),
    // and its own pose when it made them.
    std::vector<TriggerMemo> memos;
    std::uint64_t memoLayout = 0;
    btTransform memoPose = btTransform::getIdentity();

    btTransform centerOffset() const { return btTransform(btQuaternion::getIdentity(), shape.center()); }
};

struct BodyRec {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool alive = false;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    // The centre-of-mass frame in the owner's frame: rigid world transform = owner pose * principal.
    btTransform principal = btTransform::getIdentity();
    btVector3 inertia{0, 0, 0};
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    bool continuous = false;
    bool solid = false; // has at least one enabled solid collider
    std::uint64_t userId = 0;
    std::vector<std::uint32_t> colliders;
    std::vector<std::uint32_t> joints;
    btVector3 linearBeforeStep{0, 0, 0};
    btVector3 angularBeforeStep{0, 0, 0};
    btTransform poseBeforeStep = btTransform::getIdentity();
};

struct JointRec {
    std::uint32_t generation = 0;
    bool alive = false;
    std::uint32_t body = kNoSlot;
    std::unique_ptr<btHingeConstraint> hinge;
};

// The first thing a sweep or a ray met.
struct QueryHit {
    bool hit = false;
    float fraction = 1.0f;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    std::uint32_t slot = kNoSlot;
};

class WorldState {
public:
    explicit WorldState(const WorldSettings& settings);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // --- lookups (throw PhysicsError for unknown or stale handles) ---
    ColliderRec& collider(ColliderHandle handle, const char* call);
    const ColliderRec& collider(ColliderHandle handle, const char* call) const;
    BodyRec& body(BodyHandle handle, const char* call);
    const BodyRec& body(BodyHandle handle, const char* call) const;
    JointRec& joint(JointHandle handle, const char* call);
    ColliderRec& colliderSlot(std::uint32_t slot) { return *colliders_[slot]; }
    const ColliderRec& colliderSlot(std::uint32_t slot) const { return *colliders_[slot]; }
    ColliderHandle colliderHandle(std::uint32_t slot) const { return {slot, colliders_[slot]->generation}; }
    BodyHandle bodyHandle(std::uint32_t slot) const;
    bool aliveCollider(ColliderHandle handle) const;
    bool aliveBody(BodyHandle handle) const;
    bool aliveJoint(JointHandle handle) const;

    // --- world ---
    void setGravity(const btVector3& gravity);
    const btVector3& gravity() const { return gravity_; }
    void step(float dt);
    const std::vector<TriggerPair>& triggerPairs() const { return triggerPairs_; }
    const std::vector<ContactEvent>& contactsBegan() const { return contactsBegan_; }

    // --- colliders ---
    ColliderHandle addStaticCollider(const ColliderDesc& desc, const btTransform& ownerPose);
    ColliderHandle addBodyCollider(BodyHandle body, const ColliderDesc& desc, const btTransform& localPose);
    void removeCollider(ColliderHandle handle);
    void setColliderPose(ColliderHandle handle, const btTransform& ownerPose);
    btTransform colliderWorldTransform(const ColliderRec& rec) const;
    void setColliderEnabled(ColliderHandle handle, bool enabled);
    void setColliderTrigger(ColliderHandle handle, bool trigger);
    void setColliderLayer(ColliderHandle handle, int layer);
    void ignoreCollision(ColliderHandle a, ColliderHandle b, bool ignore);
    bool ignores(const ColliderRec& a, std::uint32_t otherSlot) const;

    // --- bodies ---
    BodyHandle addBody(const BodyDesc& desc, const btTransform& pose);
    void removeBody(BodyHandle handle);
    void setKinematic(BodyHandle handle, bool kinematic);
    void setUseGravity(BodyHandle handle, bool useGravity);
    void setMass(BodyHandle handle, float mass);
    btTransform bodyOwnerTransform(const BodyRec& body) const;
    void setBodyPose(BodyHandle handle, const btTransform& pose);
    void moveKinematic(BodyHandle handle, const btTransform& pose);
    void setVelocity(BodyHandle handle, const btVector3& velocity);
    void setAngularVelocity(BodyHandle handle, const btVector3& velocity);
    void addForce(BodyHandle handle, const btVector3& force, ForceMode mode);
    void addForceAtPosition(BodyHandle handle, const btVector3& force, const btVector3& point,
                            ForceMode mode);

    // --- joints ---
    JointHandle addHinge(BodyHandle handle, const HingeDesc& desc);
    void removeJoint(JointHandle handle);

    // --- queries ---
    std::optional<RayHit> raycast(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                                  QueryTriggers triggers) const;
    RayHit toRayHit(const QueryHit& hit, const btVector3& from, const btVector3& to) const;
    // The first solid collider (other than `self` and those it ignores) that a convex shape swept
    // from one centre to another would touch.
    QueryHit sweep(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                   std::uint32_t self) const;
    // A ray against one collider only.
    QueryHit rayAgainst(std::uint32_t slot, const btVector3& from, const btVector3& to) const;
    // The deepest overlap of a probe object (not in the world) with solid colliders other than
    // `self` and those it ignores: how far and along which direction to push the probe out.
    // Dynamic bodies count only when asked.
    struct Penetration {
        bool found = false;
        float depth = 0.0f;
        btVector3 push{0, 0, 0};
    };
    Penetration deepestPenetration(btCollisionObject& probe, std::uint32_t self, bool includeDynamic);

    // --- movers ---
    std::uint32_t addMover(MoverState* mover, ColliderShape shape, const btTransform& transform, int layer,
                           std::uint64_t userId);
    void removeMover(std::uint32_t slot);
    void placeMover(std::uint32_t slot, const btTransform& transform);
    void replaceMoverShape(std::uint32_t slot, ColliderShape shape);
    // The last move's velocity of each mover, for the speed of contacts with it.
    btVector3 moverVelocity(std::uint32_t slot) const;

private:
    void sweepBack(BodyRec& b);
    std::uint32_t allocCollider();
    void freeCollider(std::uint32_t slot);
    std::unique_ptr<btCollisionObject> makeObject(ColliderRec& rec);
    void configureObject(ColliderRec& rec);
    void insertObject(ColliderRec& rec);
    void extractObject(ColliderRec& rec);
    void insertBody(BodyRec& body);
    void extractBody(BodyRec& body);
    void rebuildBody(BodyRec& body);
    void syncBodyTriggers(BodyRec& body);
    void wakeBodiesAround(const btCollisionObject& object);
    void dropPairsOf(std::uint32_t slot);
    void dropPair(std::uint32_t a, std::uint32_t b);
    void forgetPairCache(const ColliderRec& rec);
    btBroadphaseProxy* proxyOf(const ColliderRec& rec) const;
    void gatherContacts();
    void gatherTriggerPairs();
    btVector3 pointVelocity(const ColliderRec& rec, const btVector3& point) const;
    bool hasConcaveSolid(const BodyRec& body) const;

    // Calls fn(collider, world transform) for every collider a broadphase object stands for.
    template <class Fn> void forEachCollider(const btCollisionObject* object, Fn&& fn) const;

    btVector3 gravity_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // Stands in for the shape of a body that has no solid collider, so Bullet still integrates it.
    std::unique_ptr<btSphereShape> inertShape_;

    std::vector<std::unique_ptr<ColliderRec>> colliders_;
    std::vector<std::uint32_t> freeColliders_;
    std::vector<std::unique_ptr<BodyRec>> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<JointRec> joints_;
    std::vector<std::uint32_t> freeJoints_;
    std::vector<MoverState*> movers_;

    // Bumped by whatever changes a shape, an object or which pairs are ignored; poses aside.
    void layoutChanged() { ++layoutVersion_; }
    std::uint64_t layoutVersion_ = 1;
    std::vector<TriggerMemo> nextMemos_;
    // Objects whose pose changed since triggers were last gathered: a trigger whose memos all
    // still hold and whose bounds none of these reach finds what it found. Poses set over and
    // over with no step between (a world whose time stands still) are not counted without end:
    // past a bound every trigger is tested afresh instead.
    void objectMoved(const btCollisionObject* object) {
        if (movedObjects_.size() >= kMovedObjectsKept) {
            movedObjects_.clear();
            layoutChanged();
        }
        movedObjects_.push_back(object);
    }
    static constexpr std::size_t kMovedObjectsKept = 4096;
    std::vector<const btCollisionObject*> movedObjects_;
    std::vector<std::pair<btVector3, btVector3>> movedBounds_;
    std::uint64_t gatheredLayout_ = 0; // the layout when triggers were last gathered

    std::vector<TriggerPair> triggerPairs_;
    std::vector<ContactEvent> contactsBegan_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> touching_; // sorted solid pairs touching
    // A step's touches as they are gathered, kept for their room.
    struct ContactTouch {
        std::pair<std::uint32_t, std::uint32_t> key;
        btVector3 point;
        btVector3 normal;
    };
    std::vector<ContactTouch> touchesNow_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> touchingNow_;
    mutable std::vector<const btCollisionObject*> candidates_;
};

} // namespace wendra::physics::internal
