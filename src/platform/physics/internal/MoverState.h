#pragma once
// The capsule mover behind CharacterMover: collide-and-slide on Bullet convex sweeps.
//
// A move runs three passes with a capsule grown by the skin width:
//   up    - the upward part of the move, plus the step offset when grounded and walking;
//   side  - the horizontal part, sliding level along whatever it meets;
//   down  - back down by the step taken plus the downward part of the move, and, for a grounded
//           mover that is not rising, by one more step offset to stay on stairs going down.
// If stepping lifted the mover onto something too steep to stand on, the move is redone without
// the step, so a steep slope cannot be climbed in step-sized bites.
#include "platform/physics/CharacterMover.h"
#include "platform/physics/internal/WorldState.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace wendra::physics::internal {

class MoverState {
public:
    MoverState(WorldState& world, const MoverDesc& desc, const btVector3& position);
    ~MoverState();
    MoverState(const MoverState&) = delete;
    MoverState& operator=(const MoverState&) = delete;

    // The world is going away; from now on calls that need it throw.
    void detachWorld() { world_ = nullptr; }
    WorldState& world(const char* call) const;
    bool attached() const { return world_ != nullptr; }

    std::uint8_t move(const btVector3& displacement, float dt);
    void setPosition(const btVector3& position);
    bool fits(float height, const btVector3& center) const;
    bool setHeight(float height);
    bool setCenter(const btVector3& center);
    bool setRadius(float radius);

    std::uint32_t slot() const { return slot_; }
    ColliderHandle handle() const { return handle_; }
    const btVector3& position() const { return position_; }
    const btVector3& center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    float stepOffset() const { return stepOffset_; }
    float slopeLimit() const { return slopeLimit_; }
    float skinWidth() const { return skinWidth_; }
    void setStepOffset(float stepOffset);
    void setSlopeLimit(float degrees);
    void setSkinWidth(float skinWidth);

    bool grounded = false;
    std::uint8_t flags = 0;
    btVector3 velocity{0, 0, 0};
    std::vector<MoverHit> hits;

private:
    struct Attempt;
    btVector3 middle() const { return position_ + center_; }
    void rebuildShapes();
    void place();
    void recover();
    void runPasses(Attempt& attempt, const btVector3& start, const btVector3& displacement,
                   float stepUp) const;
    void slide(Attempt& attempt, btVector3& pos, const btVector3& motion) const;
    bool walkableSupport(const QueryHit& hit, const btVector3& centreAtRest) const;
    bool fitsAt(const btVector3& centre, float radius, float height) const;
    QueryHit sweepFrom(const btVector3& from, const btVector3& to) const;
    float cosSlope() const;

    WorldState* world_;
    std::uint32_t slot_ = kNoSlot;
    ColliderHandle handle_;
    btVector3 position_;
    btVector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    // The capsule grown by the skin width, which every sweep and the overlap recovery use.
    std::unique_ptr<btCapsuleShape> skinShape_;
    std::unique_ptr<btCollisionObject> skinProbe_;
};

} // namespace wendra::physics::internal
