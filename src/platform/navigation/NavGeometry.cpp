/*
 * Collects triangles into two flat arrays, vertex coordinates and vertex indices, and keeps a
 * bounding box around the vertices. Triangles, meshes and boxes are each checked in full first,
 * then their vertices go through appendVertex, and their indices are shifted by the number of
 * vertices already stored. A call that rejects its input throws NavError before it touches the
 * arrays.
 */
#include "platform/navigation/NavGeometry.h"

#include "platform/navigation/NavError.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <string>

namespace wendra::nav {
namespace {

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string describe(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Recast indexes vertices with int; beyond that the mesh could not be handed over.
constexpr std::size_t kMaxVertices = static_cast<std::size_t>(std::numeric_limits<int>::max() / 3);

} // namespace

void NavGeometry::appendVertex(const glm::vec3& v) {
    // The first vertex replaces the bounds outright; merging it with their zero default would
    // stretch the box to the origin.
    if (vertices_.empty()) {
        boundsMin_ = v;
        boundsMax_ = v;
    } else {
        boundsMin_ = glm::min(boundsMin_, v);
        boundsMax_ = glm::max(boundsMax_, v);
    }
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
}

void NavGeometry::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    for (const glm::vec3& v : {a, b, c}) {
        if (!finite(v)) throw NavError("addTriangle: vertex " + describe(v) + " is not finite");
    }
    // The limit is a third of the largest int, so the count of floats, three per vertex, also fits
    // an int.
    if (vertexCount() + 3 > kMaxVertices) throw NavError("addTriangle: too many vertices");
    const int base = static_cast<int>(vertexCount());
    appendVertex(a);
    appendVertex(b);
    appendVertex(c);
    // Corners are not shared between calls: two triangles with a common edge store six vertices.
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void NavGeometry::addMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                          const glm::mat4& transform) {
    // Everything is checked before anything is added, so a faulty mesh leaves the geometry as it was.
    if (indices.size() % 3 != 0) {
        throw NavError("addMesh: " + std::to_string(indices.size()) +
                       " indices is not a whole number of triangles");
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertices.size()) {
            throw NavError("addMesh: index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                           " but the mesh has " + std::to_string(vertices.size()) + " vertices");
        }
    }
    std::vector<glm::vec3> placed;
    placed.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec4 p = transform * glm::vec4(vertices[i], 1.0f);
        // A w of zero gives infinity or NaN here, which the check below turns into an error.
        const glm::vec3 world = glm::vec3(p) / p.w;
        if (!finite(world)) {
            throw NavError("addMesh: vertex " + std::to_string(i) + " " + describe(vertices[i]) +
                           " is not finite once transformed");
        }
        placed.push_back(world);
    }
    if (vertexCount() + placed.size() > kMaxVertices) throw NavError("addMesh: too many vertices");

    // The base is read before the vertices go in. With 8 vertices stored, index 2 of the new mesh
    // becomes 10. Vertices that no triangle uses are stored too and widen the bounds.
    const int base = static_cast<int>(vertexCount());
    for (const glm::vec3& v : placed)
        appendVertex(v);
    for (std::uint32_t index : indices)
        indices_.push_back(base + static_cast<int>(index));
}

void NavGeometry::addBox(const glm::vec3& centre, const glm::vec3& halfExtents, const glm::quat& rotation) {
    if (!finite(centre)) throw NavError("addBox: centre " + describe(centre) + " is not finite");
    if (!finite(halfExtents) || halfExtents.x < 0.0f || halfExtents.y < 0.0f || halfExtents.z < 0.0f) {
        throw NavError("addBox: half extents " + describe(halfExtents) + " must be finite and not negative");
    }
    const glm::vec4 q{rotation.x, rotation.y, rotation.z, rotation.w};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!std::isfinite(length) || length == 0.0f)
        throw NavError("addBox: rotation is not a usable quaternion");
    // Scaling to unit length keeps a quaternion that is slightly off from resizing the box as it
    // turns it.
    const glm::quat unit = rotation / length;

    std::array<glm::vec3, 8> corners;
    // The low three bits of i choose the sign on x, y and z: corner 5 (binary 101) is at +x, -y,
    // +z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local{(i & 1) ? halfExtents.x : -halfExtents.x,
                              (i & 2) ? halfExtents.y : -halfExtents.y,
                              (i & 4) ? halfExtents.z : -halfExtents.z};
        corners[static_cast<std::size_t>(i)] = centre + unit * local;
    }
    // Two triangles per face; the winding does not matter (see the header).
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    if (vertexCount() + corners.size() > kMaxVertices) throw NavError("addBox: too many vertices");
    const int base = static_cast<int>(vertexCount());
    for (const glm::vec3& c : corners)
        appendVertex(c);
    // Each face lists its corners in order around the edge and is split along the diagonal from
    // the first to the third: {0, 1, 3, 2} gives triangles 0-1-3 and 0-3-2. A box adds 8 vertices
    // and 12 triangles.
    for (const auto& f : kFaces) {
        indices_.insert(indices_.end(),
                        {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
    }
}

// The bounds return to zero, and the next vertex seeds them afresh.
void NavGeometry::clear() {
    vertices_.clear();
    indices_.clear();
    boundsMin_ = glm::vec3(0.0f);
    boundsMax_ = glm::vec3(0.0f);
}

} // namespace wendra::nav
