/*
 * Keeps the simulated physics world in step with the game objects and carries its results back to
 * them. Colliders, bodies and hinges are built into the backend, which is addressed by slot
 * handles and reports by physics id; two id-sorted lists lead from an id back to its component.
 * Changed transforms and fields are pushed by a sync, which comes before a step, a query or a
 * move. A fixed step then syncs, simulates, writes body poses into transforms and last calls
 * trigger and collision handlers. Remembered transform versions keep the system's own writes from
 * being pushed back as moves.
 */
#include "platform/bodies/Physics.h"

#include "platform/bodies/CharacterMover.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace wendra {

namespace {

physics::ColliderHandle handle(const Collider::Slot& s) {
    return {s.index, s.generation};
}
physics::BodyHandle handle(const Rigidbody::Slot& s) {
    return {s.index, s.generation};
}
physics::JointHandle handle(const HingeJoint::Slot& s) {
    return {s.index, s.generation};
}

// Scale is not part of a pose. A collider gets its scale through its descriptor when it is built,
// so a new scale takes a rebuild.
physics::Pose poseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

// The lists of built colliders and bodies are kept in physics id order.
template <class T> auto atId(const std::vector<T*>& list, std::uint64_t id) {
    // Finds the first entry whose id is not below the wanted one: with ids 2, 5 and 9, a search
    // for 6 stops at 9. Callers must therefore test both for the end and for an exact match.
    return std::lower_bound(list.begin(), list.end(), id,
                            [](const T* x, std::uint64_t i) { return x->physicsId < i; });
}
template <class T> void insertById(std::vector<T*>& list, T* x) {
    auto it = atId(list, x->physicsId);
    // An id already listed has its pointer replaced, so the list holds one entry per id.
    if (it != list.end() && (*it)->physicsId == x->physicsId)
        list[std::size_t(it - list.begin())] = x;
    else
        list.insert(it, x);
}
template <class T> bool eraseById(std::vector<T*>& list, std::uint64_t id) {
    auto it = atId(list, id);
    // The false result lets callers lower a transform's follower count only when an entry really
    // left the list.
    if (it == list.end() || (*it)->physicsId != id) return false;
    list.erase(it);
    return true;
}
// Compares bytes, not values: 0.0 and -0.0 differ here, while a NaN equals itself if its bits
// match.
bool sameBits(const float* a, const float* b, int n) {
    return std::memcmp(a, b, std::size_t(n) * sizeof(float)) == 0;
}
bool sameBits(Vec3 a, Vec3 b) {
    return sameBits(&a.x, &b.x, 3);
}
bool sameBits(Quat a, Quat b) {
    // Needs x to be the first of four floats stored side by side.
    return sameBits(&a.x, &b.x, 4);
}

// The moved lists fill in the order things were marked; sorting them makes the order of the pushes
// depend on ids alone.
template <class T> void sortById(std::vector<T*>& list) {
    std::sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->physicsId < b->physicsId; });
}

// The engine's primitive meshes, in their own axes, sized as the renderer draws them.
void primitive(const std::string& name, std::vector<glm::vec3>& v, std::vector<std::uint32_t>& idx) {
    if (name == "plane" || name == "quad") {
        // Half an edge: the plane is 10 by 10 in the ground plane, the quad 1 by 1 and upright.
        float h = name == "plane" ? 5.0f : 0.5f;
        if (name == "plane")
            v = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
        else
            v = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
        // The order of corners sets the facing. For the plane's first triangle, (v2 - v0) x (v1 -
        // v0) is (0, 100, 0), so it faces +y; the quad faces +z.
        idx = name == "plane" ? std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}
                              : std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3};
        return;
    }
    if (name == "wedge") {
        // A ramp rising toward +z: floor, back wall, slope and two sides.
        v = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f},
             {-0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {0.5f, 0.5f, 0.5f}};
        // Eight triangles wound so that their normals point outward. The slope's 0, 4, 5, for
        // instance, gives (0, 1, -1), up and away from the back wall.
        idx = {0, 1, 2, 0, 2, 3, 3, 2, 5, 3, 5, 4, 0, 4, 5, 0, 5, 1, 0, 3, 4, 1, 5, 2};
        return;
    }
    // Any name not matched above ends here, so an unknown mesh name collides as a unit cube.
    v = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
         {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
    idx = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
           3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
}

} // namespace

PhysicsSystem::PhysicsSystem() : backend_(std::make_unique<physics::PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() {
    // Movers must go before the world they live in.
    for (Collider* c : colliders_)
        if (auto* m = dynamic_cast<CharacterMover*>(c)) m->mover.reset();
}

// Also records the world, so syncs and queries work even before a component has been built. Throws
// when the world has no physics system.
PhysicsSystem& PhysicsSystem::of(World& world) {
    auto* s = world.system<PhysicsSystem>();
    if (!s) throw std::logic_error("this world has no physics");
    s->world_ = &world;
    return *s;
}

physics::PhysicsWorld& PhysicsSystem::backend() {
    return *backend_;
}

// Ids in pair lists and backend reports can outlive their collider, so a caller must be ready for
// null.
Collider* PhysicsSystem::colliderById(std::uint64_t id) const {
    auto it = atId(colliders_, id);
    return it == colliders_.end() || (*it)->physicsId != id ? nullptr : *it;
}

Rigidbody* PhysicsSystem::bodyOf(Collider& c) const {
    return c.body;
}

// Does nothing for a body already built, so the collider and hinge builds can call it freely. The
// id is given once and outlives a removal, which clears only the slot.
void PhysicsSystem::build(Rigidbody& b) {
    if (b.slot.valid()) return;
    world_ = &b.world();
    if (b.physicsId == 0) b.physicsId = nextId_++;
    physics::BodyDesc d;
    // Keeps the mass above zero: a mass of 0 or -5 is built as 0.0001.
    d.mass = std::max(b.mass, 1e-4f);
    d.isKinematic = b.kinematic_;
    d.useGravity = b.useGravity;
    d.linearDamping = b.drag;
    d.angularDamping = b.angularDrag;
    d.continuous = b.continuous;
    d.userId = b.physicsId;
    auto h = backend_->addBody(d, poseOf(b.transform()));
    b.builtKinematic = b.kinematic_;
    b.builtGravity = b.useGravity;
    // Set before the colliders are visited below: rebuilding one of them calls build on this body
    // again, and that call must return at once.
    b.slot = {h.index, h.generation};
    // The transform version the backend already knows; a sync pushes the pose only when the
    // version differs.
    b.knownPose = b.transform().version();
    b.written = false;
    insertById(bodies_, &b);
    // Follower counts let the walk over moved transforms skip branches without physics. Each
    // removal must take back the count added here.
    b.transform().addFollowers(1);
    // Colliders already standing in its hierarchy as static ones now ride on it.
    for (Collider* c : b.gameObject().getComponentsInChildren<Collider>(true)) {
        if (!c->built() || c->body || c->shape() == Collider::Shape::Mover) continue;
        // The nearest body up the hierarchy owns a collider, so one below a nested second body is
        // left to that body.
        if (c->gameObject().getComponentInParent<Rigidbody>() != &b) continue;
        // Which body a collider rides on is settled only when it is added to the backend, so it is
        // taken out and built again. An inactive one is left unbuilt until setEnabled builds it.
        remove(*c);
        if (c->isActiveAndEnabled()) build(*c);
    }
}

// Makes the backend shape for a collider, riding on the nearest body at or above it, or static
// when there is none. A mover instead gets its own capsule object, whose collider handle becomes
// the slot.
void PhysicsSystem::build(Collider& c) {
    if (c.built() || c.shape() == Collider::Shape::None) return;
    world_ = &c.world();
    if (c.physicsId == 0) c.physicsId = nextId_++;
    Transform& t = c.transform();
    if (auto* m = dynamic_cast<CharacterMover*>(&c)) {
        physics::MoverDesc d;
        d.radius = m->radius;
        // A capsule cannot be shorter than its two round ends: radius 0.5 with height 0.6 is built
        // 1.0 high.
        d.height = std::max(m->height, 2 * m->radius);
        d.center = m->center;
        d.stepOffset = m->stepOffset;
        d.slopeLimit = m->slopeLimit;
        d.skinWidth = m->skinWidth;
        d.layer = c.gameObject().layer();
        d.userId = c.physicsId;
        m->mover = std::make_unique<physics::CharacterMover>(*backend_, d, t.position());
        movers_.push_back(&c);
        auto h = m->mover->collider();
        c.slot = {h.index, h.generation};
    } else {
        physics::ColliderDesc d;
        switch (c.shape()) {
        case Collider::Shape::Box:
            d.shape = physics::ShapeKind::Box;
            // Sizes are full edges, the backend wants halves, and the floor keeps flat boxes from
            // vanishing: (2, 0, 1) becomes (1, 0.001, 0.5).
            d.halfExtents = glm::max(static_cast<BoxCollider&>(c).size * 0.5f, Vec3(1e-3f));
            break;
        case Collider::Shape::Sphere:
            d.shape = physics::ShapeKind::Sphere;
            d.radius = std::max(static_cast<SphereCollider&>(c).radius, 1e-3f);
            break;
        case Collider::Shape::Capsule: {
            auto& cc = static_cast<CapsuleCollider&>(c);
            d.shape = physics::ShapeKind::Capsule;
            d.radius = std::max(cc.radius, 1e-3f);
            d.height = cc.height;
            break;
        }
        case Collider::Shape::Mesh: {
            auto& mc = static_cast<MeshCollider&>(c);
            d.shape = physics::ShapeKind::Mesh;
            primitive(mc.mesh, d.vertices, d.indices);
            d.convex = mc.convex;
            break;
        }
        default:
            return;
        }
        d.center = c.center;
        d.scale = t.lossyScale();
        d.isTrigger = c.isTrigger;
        c.builtTrigger = c.isTrigger;
        d.layer = c.gameObject().layer();
        d.userId = c.physicsId;
        Rigidbody* rb = c.gameObject().getComponentInParent<Rigidbody>();
        if (auto* mc = dynamic_cast<MeshCollider*>(&c); mc && rb && !mc->convex) {
            c.world().reportFault("a concave MeshCollider on " + objectPath(&c.gameObject()) +
                                  " cannot ride on a body; it stays static");
            // Without a body it takes the static branch below, and each sync follows its own
            // transform.
            rb = nullptr;
        }
        physics::ColliderHandle h;
        if (rb) {
            // The body needs a valid handle before a collider can be attached. If this builds it,
            // its pass over child colliders skips this one, which is not built yet.
            build(*rb);
            Transform& bt = rb->transform();
            Quat inv = glm::inverse(bt.rotation());
            // The pose relative to the body, in world units because the body's scale is not
            // divided out. With the body at (10, 0, 0) turned 90 degrees about y and the collider
            // at (10, 0, 2), the local position is (-2, 0, 0).
            physics::Pose local{inv * (t.position() - bt.position()), math::normalized(inv * t.rotation())};
            h = backend_->addCollider(handle(rb->slot), d, local);
            c.body = rb;
        } else {
            h = backend_->addCollider(d, poseOf(t));
            c.body = nullptr;
        }
        c.slot = {h.index, h.generation};
    }
    c.knownPose = t.version();
    c.builtShape = c.shape();
    // The key is what later syncs compare to decide on a rebuild. Movers have their own check of
    // height, center and radius instead.
    if (c.shape() != Collider::Shape::Mover) c.builtKey = c.shapeKey();
    insertById(colliders_, &c);
    c.transform().addFollowers(1);
    // Ignored pairs are kept by id, but the backend knows them by handle, so a new handle needs
    // them set again. For the pair (3, 7) and a collider with id 7, the other is 3; 0 can mean
    // "not in this pair" since ids start at 1.
    for (auto& [a, b] : ignored_) {
        std::uint64_t otherId = a == c.physicsId ? b : (b == c.physicsId ? a : 0);
        Collider* other = otherId ? colliderById(otherId) : nullptr;
        if (other && other->built()) backend_->ignoreCollision(handle(c.slot), handle(other->slot), true);
    }
}

void PhysicsSystem::build(HingeJoint& j) {
    if (j.slot.valid()) return;
    // Only a body on the joint's own object will do; parents are not searched, unlike for
    // colliders.
    Rigidbody* rb = j.gameObject().getComponent<Rigidbody>();
    if (!rb) {
        j.world().reportFault("HingeJoint on " + objectPath(&j.gameObject()) + " has no Rigidbody");
        return;
    }
    build(*rb);
    physics::HingeDesc d;
    d.anchor = j.anchor;
    d.axis = j.axis;
    d.useLimits = j.useLimits;
    d.minAngle = j.minAngle;
    d.maxAngle = j.maxAngle;
    auto h = backend_->addHinge(handle(rb->slot), d);
    j.slot = {h.index, h.generation};
}

// Turning a built collider off keeps its slot, id and place in the list, so turning it on again
// needs no rebuild.
void PhysicsSystem::setEnabled(Collider& c, bool enabled) {
    if (!c.built()) {
        if (enabled) build(c);
        return;
    }
    // Exits are sent now and the pairs forgotten, so the next step's comparison does not report
    // them a second time.
    if (!enabled) dropPairsOf(c);
    if (auto* m = dynamic_cast<CharacterMover*>(&c)) {
        m->mover->setEnabled(enabled);
        if (enabled) {
            m->mover->setPosition(c.transform().position());
            // Records the placement just made, so the next sync does not take it for a teleport.
            c.knownPose = c.transform().version();
        }
    } else {
        backend_->setColliderEnabled(handle(c.slot), enabled);
    }
}

void PhysicsSystem::refreshTrigger(Collider& c) {
    if (!c.built() || c.shape() == Collider::Shape::Mover) return;
    // Overlaps found under the old setting end with an exit. If the shapes still overlap as a
    // trigger pair at the next step, they enter afresh.
    dropPairsOf(c);
    backend_->setColliderTrigger(handle(c.slot), c.isTrigger);
    c.builtTrigger = c.isTrigger;
}

void PhysicsSystem::refreshBody(Rigidbody& b) {
    if (!b.slot.valid()) return;
    backend_->setKinematic(handle(b.slot), b.kinematic_);
    backend_->setUseGravity(handle(b.slot), b.useGravity);
    b.builtKinematic = b.kinematic_;
    b.builtGravity = b.useGravity;
}

void PhysicsSystem::remove(Collider& c) {
    if (!c.built()) return;
    // Must come before the collider leaves the list: exits are sent only when both ids can still
    // be looked up.
    dropPairsOf(c);
    if (auto* m = dynamic_cast<CharacterMover*>(&c)) {
        m->mover.reset();
        std::erase(movers_, &c);
    } else if (backend_->contains(handle(c.slot))) {
        backend_->removeCollider(handle(c.slot));
    }
    if (eraseById(colliders_, c.physicsId)) c.transform().addFollowers(-1);
    // A pointer left on the moved list would be followed by the next sync, so flag and entry go
    // together.
    if (c.moved) {
        std::erase(movedColliders_, &c);
        c.moved = false;
    }
    // An empty slot allows a later build. The id stays, so ignored pairs apply again after a
    // rebuild.
    c.slot = {};
    c.body = nullptr;
}

void PhysicsSystem::remove(Rigidbody& b) {
    if (!b.slot.valid()) return;
    // Its colliders stay where the body left them, as static ones.
    for (Collider* c : colliders_)
        if (c->body == &b) {
            c->body = nullptr;
            // A version the transform does not have, so the next sync sees a difference and pushes
            // the collider's own world pose.
            c->knownPose = ~0ull;
            markMoved(*c);
        }
    if (backend_->contains(handle(b.slot))) backend_->removeBody(handle(b.slot));
    if (eraseById(bodies_, b.physicsId)) b.transform().addFollowers(-1);
    if (b.moved) {
        std::erase(movedBodies_, &b);
        b.moved = false;
    }
    b.slot = {};
}

void PhysicsSystem::remove(HingeJoint& j) {
    if (!j.slot.valid()) return;
    if (backend_->contains(handle(j.slot))) backend_->removeJoint(handle(j.slot));
    j.slot = {};
}

void PhysicsSystem::componentRemoved(Component& component) {
    if (auto* c = dynamic_cast<Collider*>(&component))
        remove(*c);
    else if (auto* b = dynamic_cast<Rigidbody*>(&component))
        remove(*b);
    else if (auto* j = dynamic_cast<HingeJoint*>(&component))
        remove(*j);
}

void PhysicsSystem::objectDeactivated(GameObject&) {}

void PhysicsSystem::objectRelayered(GameObject& object) {
    // The layer is part of a collider's shape key: the next sync compares the whole key.
    for (auto& comp : object.components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->built()) markMoved(*c);
}

void PhysicsSystem::markMoved(Collider& c) {
    // The flag stands for membership in the moved list and keeps duplicates out; whoever takes an
    // entry off must clear it too.
    if (c.moved) return;
    c.moved = true;
    movedColliders_.push_back(&c);
}

void PhysicsSystem::markMoved(Rigidbody& b) {
    if (b.moved) return;
    b.moved = true;
    movedBodies_.push_back(&b);
}

// Walks down from a changed transform, since moving a parent moves what hangs below it. The
// follower counts decide whether this object's components are looked at and which children are
// entered.
void PhysicsSystem::markMoved(Transform& t) {
    GameObject& o = t.gameObject();
    if (o.destroyed()) return;
    if (t.ownFollowers())
        for (auto& comp : o.components()) {
            if (auto* c = dynamic_cast<Collider*>(comp.get())) {
                if (c->built()) markMoved(*c);
            } else if (auto* b = dynamic_cast<Rigidbody*>(comp.get())) {
                if (b->slot.valid()) markMoved(*b);
            }
        }
    for (Transform* child : t.children())
        if (child->followersBelow()) markMoved(*child);
}

void PhysicsSystem::takeMoved() {
    if (!world_) return;
    world_->takeMovedTransforms(movedTransforms_);
    for (Transform* t : movedTransforms_)
        markMoved(*t);
    movedTransforms_.clear();
}

// Builds both sides first, so that each has an id and a handle. Either build may decline, and then
// nothing is recorded.
void PhysicsSystem::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    build(a);
    build(b);
    if (!a.built() || !b.built()) return;
    // Smaller id first, so ignoring (7, 3) and (3, 7) is one entry, and either order of arguments
    // can undo it.
    auto key = std::minmax(a.physicsId, b.physicsId);
    if (ignore)
        ignored_.insert(key);
    else
        ignored_.erase(key);
    backend_->ignoreCollision(handle(a.slot), handle(b.slot), ignore);
    if (ignore) {
        // Trigger pairs have a direction, trigger then other, so both orders are tried. An overlap
        // that is now ignored gets its exit here.
        auto key1 = std::make_pair(a.physicsId, b.physicsId), key2 = std::make_pair(b.physicsId, a.physicsId);
        for (auto key : {key1, key2})
            if (erasePair(key)) {
                Collider* t = colliderById(key.first);
                Collider* o = colliderById(key.second);
                if (t && o) sendTrigger(2, *t, *o);
            }
    }
}

void PhysicsSystem::syncPoses() {
    syncPoses(true);
}

void PhysicsSystem::syncPoses(bool everyCollider) {
    takeMoved();
    // Flags written straight into fields (scene tools, scripts) take effect here. Only what
    // moved has its scale looked at again; the rest compare their own fields, all of them once
    // per frame and fixed step and before every physics step, the movers and what moved always.
    std::vector<Collider*> retrigger, rebuild;
    auto look = [&](Collider* c) {
        const bool isMover = c->builtShape == Collider::Shape::Mover;
        // A collider that moved has its whole key compared, which takes in scale. A rebuild reads
        // the trigger flag as well, so such a collider needs no separate refresh.
        if (!isMover && (c->moved ? c->shapeKey() != c->builtKey : c->fieldsChanged())) {
            rebuild.push_back(c);
            return;
        }
        if (c->isTrigger != c->builtTrigger) retrigger.push_back(c);
        if (!isMover) return;
        if (auto* m = static_cast<CharacterMover*>(c); m->mover) {
            if (m->height != m->mover->height() || m->center != m->mover->center() ||
                m->radius != m->mover->radius())
                m->applyShape();
        }
    };
    if (everyCollider) {
        // Notes that all fields were looked at in this frame and fixed step, which lets later
        // queries and moves take the shorter pass.
        if (world_) fieldStamp_ = {world_->time().frameCount, world_->time().fixedStepCount};
        for (Collider* c : colliders_)
            look(c);
    } else {
        lookAt_.assign(movers_.begin(), movers_.end());
        lookAt_.insert(lookAt_.end(), movedColliders_.begin(), movedColliders_.end());
        // A mover that moved is in both lists. Sorting puts its two entries side by side, which
        // unique needs to drop one.
        sortById(lookAt_);
        lookAt_.erase(std::unique(lookAt_.begin(), lookAt_.end()), lookAt_.end());
        for (Collider* c : lookAt_)
            look(c);
    }
    for (Collider* c : retrigger)
        refreshTrigger(*c);
    for (Collider* c : rebuild) {
        remove(*c);
        build(*c);
    }
    for (Rigidbody* b : bodies_)
        if (b->kinematic_ != b->builtKinematic || b->useGravity != b->builtGravity) refreshBody(*b);
    // What the calls above moved (a trigger's exit handler may move things) goes too.
    takeMoved();
    sortById(movedColliders_);
    for (Collider* c : movedColliders_) {
        c->moved = false;
        if (!c->built() || c->body) continue; // gone, or rides on its body
        std::uint64_t v = c->transform().version();
        // The version is unchanged when the last write was the system's own, as after a move or a
        // fresh build.
        if (v == c->knownPose) continue;
        c->knownPose = v;
        if (c->shape() == Collider::Shape::Mover) {
            // Moving the player's object by hand is a teleport, which lifts the capsule off the
            // ground; turning it (the look turns the player every frame) is not.
            auto& mover = *static_cast<CharacterMover*>(c)->mover;
            if (mover.position() != c->transform().position()) mover.setPosition(c->transform().position());
        } else {
            backend_->setColliderPose(handle(c->slot), poseOf(c->transform()));
        }
    }
    movedColliders_.clear();
    sortById(movedBodies_);
    for (Rigidbody* b : movedBodies_) {
        b->moved = false;
        if (!b->slot.valid()) continue;
        std::uint64_t v = b->transform().version();
        if (v == b->knownPose) continue;
        b->knownPose = v;
        // Forces the next step to write its pose back. The version now matches again, so if the
        // body returned to exactly the last written pose, the step would otherwise skip it and
        // leave the transform where game code put it.
        b->written = false;
        if (b->kinematic_)
            backend_->moveKinematic(handle(b->slot), poseOf(b->transform()));
        else
            backend_->setBodyPose(handle(b->slot), poseOf(b->transform()));
    }
    movedBodies_.clear();
}

// Puts the capsule's place after a move into the transform, then notes the version so that the
// next sync does not push it back. Hits are reported only after that, so handlers see the final
// position.
void PhysicsSystem::afterMove(CharacterMover& m, bool reportHits) {
    m.transform().setPosition(m.mover->position());
    m.knownPose = m.transform().version();
    if (!reportHits) return;
    // What the capsule bumped into, told to the mover's object.
    for (const auto& hit : m.mover->hits()) {
        ControllerHit h;
        h.collider = colliderById(hit.userId);
        h.gameObject = h.collider ? &h.collider->gameObject() : nullptr;
        h.rigidbody = h.collider ? h.collider->body : nullptr;
        h.point = hit.point;
        h.normal = hit.normal;
        h.moveDirection = hit.moveDirection;
        h.moveLength = hit.moveLength;
        if (!h.collider) continue;
        // The pointers are copied because a handler may add components, which could move the
        // storage being walked.
        std::vector<Component*> targets;
        for (auto& comp : m.gameObject().components())
            targets.push_back(comp.get());
        for (Component* t : targets)
            if (!t->destroyed()) t->onControllerColliderHit(h);
    }
}

// Kind 0 is enter, 1 is stay and 2 is exit. The trigger's object hears first, then the other's,
// and an inactive object is passed over.
void PhysicsSystem::sendTrigger(int kind, Collider& trigger, Collider& other) {
    auto tell = [kind](GameObject& to, Collider& about) {
        if (!to.activeInHierarchy()) return;
        // Those the object has now: a handler may add components, never remove one before the
        // frame's end, so the first n stay where they are.
        const auto& comps = to.components();
        const std::size_t n = comps.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Fetched by index each time, since a component added by a handler may move the
            // array's storage.
            Component* t = comps[i].get();
            if (t->destroyed()) continue;
            if (kind == 0)
                t->onTriggerEnter(about);
            else if (kind == 1)
                t->onTriggerStay(about);
            else
                t->onTriggerExit(about);
        }
    };
    // The first side's handlers may destroy either collider; the second side is told only if both
    // are still alive.
    Ref<Collider> o(other), tr(trigger);
    tell(trigger.gameObject(), other);
    if (o && tr) tell(other.gameObject(), trigger);
}

// Relies on the pairs being sorted. False means the pair was not there, so ignoreCollision sends
// no exit for it.
bool PhysicsSystem::erasePair(TriggerPairIds p) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
    if (it == pairs_.end() || *it != p) return false;
    pairs_.erase(it);
    return true;
}

void PhysicsSystem::dropPairsOf(Collider& c) {
    // Copied out first, since erasing, and handlers that drop pairs themselves, change the list.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> gone;
    for (auto& p : pairs_)
        if (p.first == c.physicsId || p.second == c.physicsId) gone.push_back(p);
    for (auto& p : gone) {
        // Erased before the handlers run, so a handler that drops pairs finds this one already
        // gone.
        erasePair(p);
        Collider* t = colliderById(p.first);
        Collider* o = colliderById(p.second);
        if (t && o) sendTrigger(2, *t, *o);
    }
}

void PhysicsSystem::fixedStep(World& world, float dt) {
    world_ = &world;
    if (world.physicsSettings.gravity != gravity_) {
        gravity_ = world.physicsSettings.gravity;
        backend_->setGravity(gravity_);
    }
    // The step must start from what game code has set since the last sync, fields included.
    syncPoses();
    backend_->step(dt);
    for (Rigidbody* b : bodies_) {
        // Kinematic bodies are led by their transforms, so no pose is written back for them.
        if (b->kinematic_ || !b->isActiveAndEnabled()) continue;
        physics::Pose p = backend_->bodyPose(handle(b->slot));
        // A body at rest gives the pose it gave last step; written again into a transform nobody
        // has touched since, it would come out as it is.
        if (b->written && b->knownPose == b->transform().version() &&
            sameBits(p.position, b->writtenPosition) && sameBits(p.rotation, b->writtenRotation))
            continue;
        b->transform().setPosition(p.position);
        b->transform().setRotation(p.rotation);
        // Read after both writes, so it covers them and the next sync leaves this body alone.
        b->knownPose = b->transform().version();
        b->writtenPosition = p.position;
        b->writtenRotation = p.rotation;
        b->written = true;
    }
    // Trigger enter, stay and exit, once per step per pair, in a fixed order.
    auto& now = pairsNow_;
    now.clear();
    for (const auto& tp : backend_->triggerPairs())
        if (colliderById(tp.triggerUserId) && colliderById(tp.otherUserId))
            now.push_back({tp.triggerUserId, tp.otherUserId});
    std::sort(now.begin(), now.end());
    // Repeated reports of one pair collapse into one, so its handlers run once per step. The set
    // operations below need both lists sorted.
    now.erase(std::unique(now.begin(), now.end()), now.end());
    auto &exits = exits_, &enters = enters_, &stays = stays_;
    exits.clear(), enters.clear(), stays.clear();
    // With (1,4) and (2,5) before and (2,5) and (3,4) now, (1,4) is an exit, (2,5) a stay and
    // (3,4) an enter.
    std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(), std::back_inserter(exits));
    std::set_intersection(pairs_.begin(), pairs_.end(), now.begin(), now.end(), std::back_inserter(stays));
    std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(), std::back_inserter(enters));
    // Done before any handler runs, so overlaps() already shows this step's pairs and a pair
    // dropped by a handler comes out of the current list.
    pairs_.swap(now);
    auto send = [this](int kind, const std::vector<TriggerPairIds>& list) {
        for (auto& p : list) {
            // Looked up afresh for each pair, because an earlier handler may have removed either
            // collider.
            Collider* t = colliderById(p.first);
            Collider* o = colliderById(p.second);
            if (t && o) sendTrigger(kind, *t, *o);
        }
    };
    send(2, exits);
    send(0, enters);
    send(1, stays);
    for (const auto& ce : backend_->contactsBegan()) {
        Collider* a = colliderById(ce.userIdA);
        Collider* b = colliderById(ce.userIdB);
        if (!a || !b) continue;
        Ref<Collider> ra(a), rb(b);
        auto tell = [&](Collider& to, Collider& other, Vec3 normal) {
            // Each side is told about the other one, and the normal is reversed for the second
            // side.
            Collision c{&other, &other.gameObject(), other.body, ce.point, normal, ce.relativeSpeed};
            std::vector<Component*> targets;
            for (auto& comp : to.gameObject().components())
                targets.push_back(comp.get());
            for (Component* t : targets)
                if (!t->destroyed()) t->onCollisionEnter(c);
        };
        tell(*a, *b, ce.normal);
        if (ra && rb) tell(*b, *a, -ce.normal);
    }
}

void PhysicsSystem::syncForQuery() {
    // Queries see the world as of this frame: one sync per frame and fixed step is enough, and
    // a view ray cast by every component each frame stays cheap.
    if (!world_) return;
    auto stamp = std::make_pair(world_->time().frameCount, world_->time().fixedStepCount);
    if (stamp == queryStamp_) return;
    // Set before the sync, so a query made by an exit handler during that sync returns here at
    // once instead of starting another.
    queryStamp_ = stamp;
    // Every collider's fields are looked at only if no sync has done so for this stamp; a step or
    // move may have.
    syncPoses(stamp != fieldStamp_);
}

void PhysicsSystem::syncForMove() {
    // A move sweeps through what moved since the last sync; the colliders' own fields are looked
    // at once per frame and fixed step, as for queries.
    if (!world_) return syncPoses(true);
    // Unlike a query, this has no early return: two moves in one frame each push what has moved in
    // between.
    syncPoses(std::make_pair(world_->time().frameCount, world_->time().fixedStepCount) != fieldStamp_);
}

std::optional<RaycastHit> PhysicsSystem::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                 std::uint32_t mask, bool hitTriggers) {
    syncForQuery();
    auto hit =
        backend_->raycast(origin, direction, maxDistance, mask,
                          hitTriggers ? physics::QueryTriggers::Collide : physics::QueryTriggers::Ignore);
    if (!hit) return std::nullopt;
    Collider* c = colliderById(hit->userId);
    // A hit whose id is no longer listed counts as a miss; nothing behind it is searched for.
    if (!c) return std::nullopt;
    return RaycastHit{c, &c->gameObject(), c->body, hit->point, hit->normal, hit->distance};
}

std::optional<RaycastHit> PhysicsSystem::linecast(Vec3 from, Vec3 to, std::uint32_t mask, bool hitTriggers) {
    // Shares the stamp with raycast, so whichever runs first in a frame does the sync for both.
    syncForQuery();
    auto hit = backend_->linecast(
        from, to, mask, hitTriggers ? physics::QueryTriggers::Collide : physics::QueryTriggers::Ignore);
    if (!hit) return std::nullopt;
    Collider* c = colliderById(hit->userId);
    if (!c) return std::nullopt;
    return RaycastHit{c, &c->gameObject(), c->body, hit->point, hit->normal, hit->distance};
}

} // namespace wendra
