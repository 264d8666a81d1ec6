#include "platform/physics/internal/MoverState.h"

#include "platform/physics/PhysicsError.h"
#include "platform/physics/internal/BulletMath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wendra::physics::internal {

namespace {

const btVector3 kUp(0, 1, 0);
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
// Moves shorter than this are not swept at all.
constexpr float kMinMove = 1e-5f;
constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
// Overlaps shallower than this are left alone: sweeps stop about a millimetre short anyway.
constexpr float kRecoverTolerance = 1e-4f;
// A new shape "fits" unless it sinks this deep into something.
constexpr float kFitTolerance = 1e-3f;
// Looking at the face under a contact: step this far past the contact, away from the capsule, and
// cast down from this high above it. Past a box's rounded edge the face under the ray is its top.
constexpr float kProbeInset = 0.05f;
constexpr float kProbeRise = 0.1f;
constexpr float kProbeDepth = 0.3f;

btTransform at(const btVector3& centre) {
    return btTransform(btQuaternion::getIdentity(), centre);
}

// Capsules shorter than their width are spheres, which is the height they really have.
float fullHeight(float height, float radius) {
    return std::max(height, 2.0f * radius);
}

void checkShape(float radius, float height, const char* call) {
    if (!std::isfinite(radius) || radius <= 0.0f)
        throw PhysicsError(std::string(call) + ": radius must be positive");
    if (!std::isfinite(height) || height < 0.0f)
        throw PhysicsError(std::string(call) + ": height must not be negative");
}

void checkStepOffset(float v, const char* call) {
    if (!std::isfinite(v) || v < 0.0f)
        throw PhysicsError(std::string(call) + ": step offset must not be negative");
}

void checkSlopeLimit(float v, const char* call) {
    if (!std::isfinite(v) || v < 0.0f || v > 90.0f)
        throw PhysicsError(std::string(call) + ": slope limit must be within 0..90 degrees");
}

void checkSkinWidth(float v, const char* call) {
    if (!std::isfinite(v) || v < 0.0f)
        throw PhysicsError(std::string(call) + ": skin width must not be negative");
}

} // namespace

struct MoverState::Attempt {
    btVector3 position{0, 0, 0};
    std::uint8_t flags = 0;
    std::vector<QueryHit> hits;
    bool supported = false;
    bool supportWalkable = false;
    float supportHeight = 0.0f; // of the contact the mover came down on
};

MoverState::MoverState(WorldState& world, const MoverDesc& desc, const btVector3& position)
    : world_(&world), position_(position), center_(toBt(desc.center)), radius_(desc.radius),
      height_(desc.height) {
    checkShape(desc.radius, desc.height, "CharacterMover");
    requireFinite(desc.center, "CharacterMover", "center");
    checkStepOffset(desc.stepOffset, "CharacterMover");
    checkSlopeLimit(desc.slopeLimit, "CharacterMover");
    checkSkinWidth(desc.skinWidth, "CharacterMover");
    stepOffset_ = desc.stepOffset;
    slopeLimit_ = desc.slopeLimit;
    skinWidth_ = desc.skinWidth;
    rebuildShapes();
    ColliderShape shape = ColliderShape::build(ColliderDesc::capsule(radius_, height_), "CharacterMover");
    slot_ = world.addMover(this, std::move(shape), at(middle()), desc.layer, desc.userId);
    handle_ = world.colliderHandle(slot_);
}

MoverState::~MoverState() {
    if (world_ != nullptr) world_->removeMover(slot_);
}

WorldState& MoverState::world(const char* call) const {
    if (world_ == nullptr) throw PhysicsError(std::string(call) + ": the mover's world has been destroyed");
    return *world_;
}

float MoverState::cosSlope() const {
    return std::cos(slopeLimit_ * kDeg2Rad) - 1e-4f;
}

void MoverState::rebuildShapes() {
    skinShape_ =
        std::make_unique<btCapsuleShape>(radius_ + skinWidth_, std::max(0.0f, height_ - 2.0f * radius_));
    if (!skinProbe_) skinProbe_ = std::make_unique<btCollisionObject>();
    skinProbe_->setCollisionShape(skinShape_.get());
}

void MoverState::place() {
    world_->placeMover(slot_, at(middle()));
}

QueryHit MoverState::sweepFrom(const btVector3& from, const btVector3& to) const {
    return world_->sweep(*skinShape_, from, to, slot_);
}

// ---------------------------------------------------------------------------------------------
// moving

std::uint8_t MoverState::move(const btVector3& displacement, float dt) {
    WorldState& w = world("move");
    requireFinite(toGlm(displacement), "move", "displacement");
    if (!std::isfinite(dt) || dt <= 0.0f) throw PhysicsError("move: dt must be a positive number of seconds");
    hits.clear();
    flags = 0;
    if (!w.colliderSlot(slot_).enabled) {
        velocity.setZero();
        grounded = false;
        return flags;
    }

    const btVector3 before = middle();
    recover();
    const btVector3 start = middle();
    const float vertical = displacement.y();
    const bool walking =
        btVector3(displacement.x(), 0, displacement.z()).length2() > btScalar(kMinMove * kMinMove);
    const float stepUp = grounded && walking ? stepOffset_ : 0.0f;

    Attempt attempt;
    runPasses(attempt, start, displacement, stepUp);
    // A step is taken only onto ground that can be stood on and that is no higher than the step
    // offset above the feet (where the move's own rise puts them); the round bottom would otherwise
    // land on taller edges.
    const float feet =
        start.y() - (0.5f * fullHeight(height_, radius_) + skinWidth_) + std::max(vertical, 0.0f);
    const bool steppedTooHigh = attempt.supportHeight > feet + stepOffset_ + 1e-4f;
    const bool steppedOntoSteep =
        !attempt.supportWalkable && attempt.position.y() > start.y() + std::max(vertical, 0.0f) + 1e-4f;
    const bool badStep = attempt.supported && (steppedTooHigh || steppedOntoSteep);
    // The step lifts the head as well as the feet: under a lintel lower than head plus step (a
    // crawl hole, a low doorway) the lifted capsule is stopped where a level one passes.
    const bool stopped = (attempt.flags & kCollidedSides) != 0;
    if (stepUp > 0.0f && (badStep || stopped)) {
        Attempt flat;
        runPasses(flat, start, displacement, 0.0f);
        auto across = [&](const Attempt& a) {
            btVector3 d = a.position - start;
            d.setY(0);
            return d.length2();
        };
        if (badStep || across(flat) > across(attempt) + btScalar(1e-8)) attempt = std::move(flat);
    }

    position_ = attempt.position - center_;
    flags = attempt.flags;
    grounded = (flags & kCollidedBelow) != 0;
    velocity = (attempt.position - before) / dt;

    const float length = displacement.length();
    const btVector3 direction = length > 0.0f ? displacement / length : btVector3(0, 0, 0);
    for (const QueryHit& h : attempt.hits) {
        if (std::any_of(hits.begin(), hits.end(),
                        [&](const MoverHit& m) { return m.collider.index == h.slot; }))
            continue;
        const ColliderRec& rec = w.colliderSlot(h.slot);
        MoverHit hit;
        hit.moveDirection = toGlm(direction);
        hit.moveLength = length;
        hit.collider = w.colliderHandle(h.slot);
        hit.body = rec.role == ColliderRole::OnBody ? w.bodyHandle(rec.body) : BodyHandle{};
        hit.userId = rec.userId;
        hit.point = toGlm(h.point);
        hit.normal = toGlm(h.normal);
        hits.push_back(hit);
    }
    place();
    return flags;
}

void MoverState::runPasses(Attempt& a, const btVector3& start, const btVector3& displacement,
                           float stepUp) const {
    btVector3 pos = start;
    const float vertical = displacement.y();
    const btVector3 side(displacement.x(), 0, displacement.z());

    // Up: the rise of the move itself, then the step. Only a cut rise is a hit from above; a low
    // ceiling merely shortens the step.
    const float rise = std::max(vertical, 0.0f);
    const float lift = rise + stepUp;
    float stepped = 0.0f;
    if (lift > kMinMove) {
        const QueryHit h = sweepFrom(pos, pos + kUp * lift);
        const float moved = h.hit ? h.fraction * lift : lift;
        pos += kUp * moved;
        if (h.hit && moved < rise) {
            a.flags |= kCollidedAbove;
            a.hits.push_back(h);
        }
        stepped = std::max(0.0f, moved - rise);
    }

    if (side.length2() > btScalar(kMinMove * kMinMove)) slide(a, pos, side);

    // Down: undo the step and take the fall. A grounded mover that is not rising reaches one step
    // further, and settles there only onto ground it could stand on; past a ledge it just falls.
    const float drop = stepped + std::max(-vertical, 0.0f);
    const float reach = drop + (grounded && vertical <= 0.0f ? stepOffset_ : 0.0f);
    if (reach > kMinMove) {
        const QueryHit h = sweepFrom(pos, pos - kUp * reach);
        float fall = drop;
        if (h.hit) {
            const float d = h.fraction * reach;
            const bool walkable = walkableSupport(h, pos - kUp * d);
            if (d <= drop + 1e-5f || walkable) {
                fall = d;
                a.flags |= kCollidedBelow;
                a.hits.push_back(h);
                a.supported = true;
                a.supportWalkable = walkable;
                a.supportHeight = h.point.y();
            }
        }
        pos -= kUp * fall;
    }
    a.position = pos;
}

void MoverState::slide(Attempt& a, btVector3& pos, const btVector3& motion) const {
    btVector3 remaining = motion;
    btVector3 previous(0, 0, 0);
    for (int i = 0; i < kMaxSlides && remaining.length2() > btScalar(kMinMove * kMinMove); ++i) {
        const QueryHit h = sweepFrom(pos, pos + remaining);
        if (!h.hit) {
            pos += remaining;
            return;
        }
        pos += remaining * h.fraction;
        a.hits.push_back(h);
        a.flags |= kCollidedSides;
        // Whatever the capsule meets sideways is a wall and the slide stays level. Climbing is the
        // up pass's job alone: sliding up a contact's tilted normal would let the round bottom ride
        // over an edge taller than the step offset.
        btVector3 plane = h.normal;
        plane.setY(0);
        if (plane.length2() < btScalar(1e-8)) return;
        plane.normalize();
        btVector3 left = remaining * (1.0f - h.fraction);
        left -= plane * left.dot(plane);
        // In a corner the second wall's slide runs back into the first: follow the crease.
        if (previous.length2() > 0 && left.dot(previous) < 0) {
            btVector3 crease = previous.cross(plane);
            if (crease.length2() < btScalar(1e-8)) return;
            crease.normalize();
            left = crease * left.dot(crease);
        }
        if (left.dot(motion) <= 0) return;
        previous = plane;
        remaining = left;
    }
}

// The contact normal of a capsule on an edge is tilted by the edge's rounding, not by the ground.
// What decides whether the capsule stands is the face under the contact.
bool MoverState::walkableSupport(const QueryHit& hit, const btVector3& centreAtRest) const {
    const float walkable = cosSlope();
    if (hit.normal.y() >= walkable) return true;
    btVector3 away = hit.point - centreAtRest;
    away.setY(0);
    if (away.length2() < btScalar(1e-8)) return false;
    away.normalize();
    const btVector3 from = hit.point + away * kProbeInset + kUp * kProbeRise;
    const QueryHit face = world_->rayAgainst(hit.slot, from, from - kUp * kProbeDepth);
    return face.hit && face.normal.y() >= walkable;
}

// Doors swing into the capsule and kinematic bodies carry things into it; it steps back out.
// Dynamic bodies lean on it without pushing it around.
void MoverState::recover() {
    for (int i = 0; i < kMaxRecoveries; ++i) {
        skinProbe_->setWorldTransform(at(middle()));
        const WorldState::Penetration p = world_->deepestPenetration(*skinProbe_, slot_, false);
        if (!p.found || p.depth < kRecoverTolerance || p.push.length2() < btScalar(1e-12)) return;
        position_ += p.push.normalized() * (p.depth + kRecoverTolerance);
    }
}

void MoverState::setStepOffset(float stepOffset) {
    checkStepOffset(stepOffset, "setStepOffset");
    stepOffset_ = stepOffset;
}

void MoverState::setSlopeLimit(float degrees) {
    checkSlopeLimit(degrees, "setSlopeLimit");
    slopeLimit_ = degrees;
}

void MoverState::setSkinWidth(float skinWidth) {
    checkSkinWidth(skinWidth, "setSkinWidth");
    skinWidth_ = skinWidth;
    rebuildShapes();
}

void MoverState::setPosition(const btVector3& position) {
    world("setPosition");
    requireFinite(toGlm(position), "setPosition", "position");
    position_ = position;
    grounded = false;
    flags = 0;
    velocity.setZero();
    hits.clear();
    place();
}

// ---------------------------------------------------------------------------------------------
// shape

bool MoverState::fitsAt(const btVector3& centre, float radius, float height) const {
    btCapsuleShape shape(radius, std::max(0.0f, height - 2.0f * radius));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at(centre));
    const WorldState::Penetration p = world_->deepestPenetration(probe, slot_, true);
    return !p.found || p.depth < kFitTolerance;
}

bool MoverState::fits(float height, const btVector3& center) const {
    world("fits");
    checkShape(radius_, height, "fits");
    requireFinite(toGlm(center), "fits", "center");
    btVector3 centre = position_ + center;
    if (grounded) centre += kUp * (0.5f * (fullHeight(height, radius_) - fullHeight(height_, radius_)));
    return fitsAt(centre, radius_, height);
}

bool MoverState::setHeight(float height) {
    WorldState& w = world("setHeight");
    checkShape(radius_, height, "setHeight");
    btVector3 centre = middle();
    if (grounded) centre += kUp * (0.5f * (fullHeight(height, radius_) - fullHeight(height_, radius_)));
    if (!fitsAt(centre, radius_, height)) return false;
    ColliderShape shape = ColliderShape::build(ColliderDesc::capsule(radius_, height), "setHeight");
    height_ = height;
    position_ = centre - center_;
    w.replaceMoverShape(slot_, std::move(shape));
    rebuildShapes();
    place();
    return true;
}

bool MoverState::setCenter(const btVector3& center) {
    world("setCenter");
    requireFinite(toGlm(center), "setCenter", "center");
    if (!fitsAt(position_ + center, radius_, height_)) return false;
    center_ = center;
    place();
    return true;
}

bool MoverState::setRadius(float radius) {
    WorldState& w = world("setRadius");
    checkShape(radius, height_, "setRadius");
    if (!fitsAt(middle(), radius, height_)) return false;
    ColliderShape shape = ColliderShape::build(ColliderDesc::capsule(radius, height_), "setRadius");
    radius_ = radius;
    w.replaceMoverShape(slot_, std::move(shape));
    rebuildShapes();
    place();
    return true;
}

} // namespace wendra::physics::internal
