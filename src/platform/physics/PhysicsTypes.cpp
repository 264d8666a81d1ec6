/*
 * Makes collider descriptions: each factory starts from the default ColliderDesc and sets the
 * shape and its measurements, leaving centre, scale, layer and flags for the caller. Values are
 * not checked here.
 */
#include "platform/physics/PhysicsTypes.h"

#include <utility>

namespace wendra::physics {

ColliderDesc ColliderDesc::box(glm::vec3 halfExtents) {
    ColliderDesc desc;
    desc.shape = ShapeKind::Box;
    desc.halfExtents = halfExtents;
    return desc;
}

ColliderDesc ColliderDesc::sphere(float radius) {
    ColliderDesc desc;
    desc.shape = ShapeKind::Sphere;
    desc.radius = radius;
    return desc;
}

ColliderDesc ColliderDesc::capsule(float radius, float height) {
    ColliderDesc desc;
    desc.shape = ShapeKind::Capsule;
    desc.radius = radius;
    desc.height = height;
    return desc;
}

// The arrays come by value and are moved on, so a caller passing temporaries avoids copying the
// mesh.
ColliderDesc ColliderDesc::mesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices,
                                bool convex) {
    ColliderDesc desc;
    desc.shape = ShapeKind::Mesh;
    desc.vertices = std::move(vertices);
    desc.indices = std::move(indices);
    desc.convex = convex;
    return desc;
}

} // namespace wendra::physics
