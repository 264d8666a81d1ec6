#pragma once
// The capsule that walks the player (and anything else that walks rather than tumbles) through the
// house. move() sweeps the capsule, slides it along walls, climbs steps up to the step offset and
// slopes up to the slope limit, and keeps it on the ground going down stairs. It never hits
// triggers and pushes nothing by itself; it is a collider of the world, so rays, triggers and rigid
// bodies see it.
//
// The capsule stands along +y. position() is the owner's position; the capsule's middle is
// position() + center(). The mover keeps skinWidth of air between itself and what it touches, so
// a grounded capsule floats that much above the floor.
//
// A mover belongs to the world it was made in and must not outlive it; if it does, every call that
// needs the world throws.
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wendra::physics {

struct MoverDesc {
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included; below 2 * radius the capsule is a ball
    glm::vec3 center{0.0f};
    float stepOffset = 0.3f;  // tallest step climbed without a jump, m
    float slopeLimit = 45.0f; // steepest walkable slope, degrees from flat
    float skinWidth = 0.08f;  // air kept between the capsule and what it touches, m
    int layer = 0;
    std::uint64_t userId = 0;
};

enum CollisionFlags : std::uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

// One thing the capsule touched during a move. Each collider appears once per move.
struct MoverHit {
    glm::vec3 moveDirection{0.0f}; // unit direction of the whole move
    float moveLength = 0.0f;       // length of the whole move
    ColliderHandle collider;
    BodyHandle body; // invalid when the collider is static
    std::uint64_t userId = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

namespace internal {
class MoverState;
}

class CharacterMover {
public:
    CharacterMover(PhysicsWorld& world, const MoverDesc& desc, glm::vec3 position);
    ~CharacterMover();
    CharacterMover(const CharacterMover&) = delete;
    CharacterMover& operator=(const CharacterMover&) = delete;

    // Moves by displacement, which covers dt seconds (dt only sets velocity()). Returns the
    // collision flags of the move. A disabled mover does not move.
    std::uint8_t move(glm::vec3 displacement, float dt);

    glm::vec3 position() const;
    // Teleports: no sweep, the grounded flag clears until the next move.
    void setPosition(glm::vec3 position);

    bool isGrounded() const;
    std::uint8_t collisionFlags() const;
    glm::vec3 velocity() const; // actual displacement of the last move over its dt
    const std::vector<MoverHit>& hits() const;

    float radius() const;
    float height() const;
    glm::vec3 center() const;
    // Whether a capsule of that height and centre would fit where the mover stands now (a grounded
    // mover keeps its feet where they are). Standing up under a low ceiling does not fit.
    bool fits(float height, glm::vec3 center) const;
    // Change the shape only if it fits; return whether it did. A grounded mover keeps its feet on
    // the floor, so its position moves by half the change in height.
    bool setHeight(float height);
    bool setCenter(glm::vec3 center);
    bool setRadius(float radius);

    float stepOffset() const;
    void setStepOffset(float stepOffset);
    float slopeLimit() const;
    void setSlopeLimit(float degrees);
    float skinWidth() const;
    void setSkinWidth(float skinWidth);

    // The mover's own collider: pass it to ignoreCollision, setColliderLayer or
    // setColliderEnabled; rays and trigger pairs report it.
    ColliderHandle collider() const;
    bool enabled() const;
    void setEnabled(bool enabled);

private:
    std::unique_ptr<internal::MoverState> state_;
};

} // namespace wendra::physics
