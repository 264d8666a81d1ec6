#pragma once
// A body the physics world moves: falls, is pushed, swings on hinges. Kinematic bodies follow
// their transform and push what is in the way.
#include "platform/core/Component.h"

namespace wendra {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
    WENDRA_COMPONENT(Rigidbody)
public:
    void describe(Fields& f) override;
    void onEnable() override;
    void onDestroy() override;

    float mass = 1;
    bool useGravity = true;
    float drag = 0; // 1/s
    float angularDrag = 0.05f;
    bool continuous = false; // fast, small bodies (arrows)

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool k);
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    // ---- physics system bookkeeping ----
    struct Slot {
        std::uint32_t index = 0xFFFFFFFFu, generation = 0;
        bool valid() const { return index != 0xFFFFFFFFu; }
    } slot;
    std::uint64_t physicsId = 0;
    std::uint64_t knownPose = ~0ull;
    bool moved = false; // on the physics' list of bodies whose transform may have changed
    // The pose last written into the transform after a step, as the physics world gave it.
    Vec3 writtenPosition{0};
    Quat writtenRotation{1, 0, 0, 0};
    bool written = false;
    bool kinematic_ = false; // scene field "isKinematic"
    bool builtKinematic = false, builtGravity = true;
};

// A hinge between a body and the world; destroying the component frees the body.
class HingeJoint : public Component {
    WENDRA_COMPONENT(HingeJoint)
public:
    void describe(Fields& f) override;
    void start() override;
    void onDestroy() override;

    Vec3 anchor{0}; // in the body's own axes
    Vec3 axis{1, 0, 0};
    bool useLimits = false;
    float minAngle = -90, maxAngle = 90;

    struct Slot {
        std::uint32_t index = 0xFFFFFFFFu, generation = 0;
        bool valid() const { return index != 0xFFFFFFFFu; }
    } slot;
};

} // namespace wendra
