#pragma once
// The Bullet shape of one collider, built from its description, with what the queries need to
// know about it besides (its volume for mass distribution, whether a point lies inside it).
#include "platform/physics/PhysicsTypes.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btVector3.h>
#include <memory>
#include <vector>

namespace wendra::physics::internal {

class ColliderShape {
public:
    // Validates the description and builds its shape; throws PhysicsError naming `call` and the
    // fault.
    static ColliderShape build(const ColliderDesc& desc, const char* call);

    btCollisionShape* shape() const { return shape_.get(); }
    bool concave() const { return concave_; }
    float volume() const { return volume_; }
    // The scaled centre offset from the owner.
    const btVector3& center() const { return center_; }
    // Whether a point in the shape's own frame lies strictly inside it; a triangle mesh has no
    // inside.
    bool containsPoint(const btVector3& local) const;

private:
    ShapeKind kind_ = ShapeKind::Box;
    bool concave_ = false;
    float volume_ = 0.0f;
    btVector3 center_{0, 0, 0};
    btVector3 halfExtents_{0, 0, 0}; // box
    float radius_ = 0.0f;            // sphere, capsule
    float halfCylinder_ = 0.0f;      // capsule
    float hullMargin_ = 0.0f;
    std::vector<btVector4> hullPlanes_; // outward normal and offset: inside when n.p + d < 0
    std::vector<btScalar> meshVertices_;
    std::vector<int> meshIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
    std::unique_ptr<btCollisionShape> shape_;
};

} // namespace wendra::physics::internal
