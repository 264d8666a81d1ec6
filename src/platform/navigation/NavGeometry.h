#pragma once
// The walkable static world handed over at scene load: triangles of box colliders and meshes.
// Triangles are taken two-sided: whether a triangle can be walked on depends on its slope alone,
// so collider meshes wound either way give the same mesh (the underside of a floor slab is dropped
// later for having no headroom).
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace wendra::nav {

class NavGeometry {
public:
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

    // Indexed mesh in its own space, placed by transform. Every three indices make a triangle.
    void addMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                 const glm::mat4& transform = glm::mat4(1.0f));

    // A box collider: centre, half extents (each >= 0) and world rotation.
    void addBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    void clear();
    bool empty() const { return indices_.empty(); }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    std::size_t vertexCount() const { return vertices_.size() / 3; }

    // Flat x, y, z per vertex and three vertex indices per triangle.
    const std::vector<float>& vertexData() const { return vertices_; }
    const std::vector<int>& indexData() const { return indices_; }

    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

private:
    void appendVertex(const glm::vec3& v);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

} // namespace wendra::nav
