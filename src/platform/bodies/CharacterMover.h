#pragma once
// The player's capsule: moved by game code, it slides along walls, climbs steps and slopes,
// and tells what it touched. It is a collider, so triggers and rays see it.
#include "platform/bodies/Collider.h"

#include <memory>

namespace wendra {

namespace physics {
class CharacterMover;
}

struct ControllerHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 moveDirection{0};
    float moveLength = 0;
};

class CharacterMover : public Collider {
    WENDRA_COMPONENT(CharacterMover)
public:
    CharacterMover();
    ~CharacterMover() override;
    void describe(Fields& f) override;
    Shape shape() const override { return Shape::Mover; }

    float radius = 0.5f;
    float height = 2;
    float stepOffset = 0.3f;
    float slopeLimit = 45;
    float skinWidth = 0.08f;

    enum Flags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
    // Moves at once by the displacement; dt is the time it covers (for velocity).
    std::uint8_t move(Vec3 displacement);
    bool isGrounded() const;
    Vec3 velocity() const;
    // Changes the capsule if it fits where it stands; a low ceiling refuses standing up.
    bool setHeight(float h);
    bool setCenter(Vec3 c);
    bool fits(float h, Vec3 c) const;
    // Tries the height and centre the fields ask for; one that does not fit yet is tried again
    // on later steps, so the capsule stands up once there is room.
    void applyShape();

    // ---- physics system bookkeeping ----
    std::unique_ptr<physics::CharacterMover> mover;
};

} // namespace wendra
