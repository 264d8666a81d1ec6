/*
 * Builds vertices, triangle indices and a bounding radius for basic shapes centred on the origin.
 * Flat faces come from quadFace, while the sphere, the capsule and the cylinder's side come from
 * lathe, which turns a profile about the y axis. Both helpers append to the mesh they are given
 * and number their indices from its current vertex count, so pieces can be added one after
 * another. make chooses the shape and returns a new mesh by value.
 */
#include "platform/desktop/MeshFactory.h"

#include <cmath>

namespace wendra {

namespace {

// right and up are half extents: lengths of 5 give a square 10 across. The normal is cross(up,
// right), so swapping the two turns the face over, and they must not be zero or parallel. Each
// face has its own four vertices, which keeps the cube's edges sharp.
void quadFace(MeshData& m, Vec3 centre, Vec3 right, Vec3 up, Vec2 uvScale = Vec2(1)) {
    Vec3 normal = glm::normalize(glm::cross(up, right));
    auto base = std::uint32_t(m.vertices.size());
    m.vertices.push_back({centre - right - up, normal, Vec2(0, 0) * uvScale});
    m.vertices.push_back({centre + right - up, normal, Vec2(1, 0) * uvScale});
    m.vertices.push_back({centre + right + up, normal, Vec2(1, 1) * uvScale});
    m.vertices.push_back({centre - right + up, normal, Vec2(0, 1) * uvScale});
    // cross(b - a, c - a) must point along the normal.
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

MeshData cube() {
    MeshData m;
    const float h = 0.5f;
    quadFace(m, {h, 0, 0}, {0, 0, h}, {0, h, 0});   // +x
    quadFace(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}); // -x
    quadFace(m, {0, h, 0}, {h, 0, 0}, {0, 0, h});   // +y
    quadFace(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}); // -y
    quadFace(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0});  // +z
    quadFace(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0});  // -z
    // Distance from the centre to a corner: sqrt(3) * 0.5, about 0.866.
    m.radius = std::sqrt(3.0f) * h;
    return m;
}

// A surface of revolution about y: rings from the bottom up, each a radius at a height.
void lathe(MeshData& m, const std::vector<std::pair<float, float>>& profile, int segments) {
    auto base = std::uint32_t(m.vertices.size());
    const int rings = int(profile.size());
    for (int r = 0; r < rings; ++r) {
        // Profile pairs hold the height first, then the radius.
        auto [y, radius] = profile[std::size_t(r)];
        // Normals from the neighbouring rings, so caps and sides both shade smoothly.
        auto [yPrev, rPrev] = profile[std::size_t(std::max(r - 1, 0))];
        // The clamped indices make the first and last ring use themselves as the missing
        // neighbour.
        auto [yNext, rNext] = profile[std::size_t(std::min(r + 1, rings - 1))];
        Vec2 tangent{rNext - rPrev, yNext - yPrev};
        // Turns the profile's direction a quarter turn to point outward. A straight side has
        // tangent (0, 2), which gives (1, 0), straight out from the axis. Rings without a
        // direction, such as a single one, fall back to the same.
        Vec2 n2 = glm::length(tangent) > 0 ? glm::normalize(Vec2(tangent.y, -tangent.x)) : Vec2(1, 0);
        // One vertex more than there are segments: the last repeats the first one's place but has
        // u = 1 instead of 0, so the texture does not run backwards over the closing strip.
        for (int s = 0; s <= segments; ++s) {
            float a = float(s) / float(segments) * 2 * math::kPi;
            Vec3 dir{std::cos(a), 0, std::sin(a)};
            Vec3 normal = glm::normalize(Vec3(dir.x * n2.x, n2.y, dir.z * n2.x));
            m.vertices.push_back(
                {Vec3(dir.x * radius, y, dir.z * radius), normal, Vec2(float(s) / float(segments), y)});
        }
    }
    const std::uint32_t stride = std::uint32_t(segments + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 8 segments the stride is 9, so ring 1, segment 2 has a = base + 11 and c = base
            // + 20, the vertex directly above it.
            std::uint32_t a = base + std::uint32_t(r) * stride + std::uint32_t(s);
            std::uint32_t b = a + 1, c = a + stride, d = c + 1;
            // Angles run from +x toward +z, so (a, c, b) faces outward.
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
}

MeshData sphere(bool coarse) {
    MeshData m;
    std::vector<std::pair<float, float>> profile;
    const int rings = coarse ? 6 : 12;
    for (int i = 0; i <= rings; ++i) {
        float t = float(i) / float(rings) * math::kPi;
        // t runs from 0 to pi, so the profile climbs from the bottom pole at -0.5 to the top at
        // 0.5, the order lathe's winding relies on.
        profile.push_back({-0.5f * std::cos(t), 0.5f * std::sin(t)});
    }
    lathe(m, profile, coarse ? 8 : 18);
    m.radius = 0.5f;
    return m;
}

MeshData capsule(bool coarse) {
    MeshData m;
    std::vector<std::pair<float, float>> profile;
    const int cap = coarse ? 2 : 5;
    for (int i = 0; i <= cap; ++i) {
        float t = float(i) / float(cap) * math::kPi * 0.5f;
        profile.push_back({-0.5f - 0.5f * std::cos(t), 0.5f * std::sin(t)});
    }
    // The lower cap ended at height -0.5 with radius 0.5 and this one starts at 0.5 with the same
    // radius, so lathe's strip between those two rings forms the straight side.
    for (int i = 0; i <= cap; ++i) {
        float t = float(i) / float(cap) * math::kPi * 0.5f;
        profile.push_back({0.5f + 0.5f * std::sin(t), 0.5f * std::cos(t)});
    }
    lathe(m, profile, coarse ? 8 : 18);
    m.radius = 1.0f;
    return m;
}

MeshData cylinder(bool coarse) {
    MeshData m;
    const int segments = coarse ? 8 : 18;
    // Two rings make only the open side. The caps below use the same segment count so that their
    // rims meet it.
    lathe(m, {{-1, 0.5f}, {1, 0.5f}}, segments);
    // Flat caps, their own vertices so the rim stays sharp.
    for (float y : {-1.0f, 1.0f}) {
        Vec3 normal{0, y, 0};
        auto centre = std::uint32_t(m.vertices.size());
        m.vertices.push_back({Vec3(0, y, 0), normal, Vec2(0.5f)});
        for (int s = 0; s <= segments; ++s) {
            float a = float(s) / float(segments) * 2 * math::kPi;
            m.vertices.push_back({Vec3(std::cos(a) * 0.5f, y, std::sin(a) * 0.5f), normal,
                                  Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a))});
        }
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = centre + 1 + std::uint32_t(s), b = a + 1;
            // The caps face opposite ways, so the winding is reversed between them to keep both
            // pointing outward.
            if (y > 0)
                m.indices.insert(m.indices.end(), {centre, b, a});
            else
                m.indices.insert(m.indices.end(), {centre, a, b});
        }
    }
    // The farthest points are on the rims, 1 up and 0.5 out: about 1.118.
    m.radius = std::sqrt(1.0f + 0.25f);
    return m;
}

MeshData plane() {
    MeshData m;
    quadFace(m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5});
    m.radius = std::sqrt(50.0f);
    return m;
}

MeshData quad() {
    MeshData m;
    // Faces -z: seen by a camera in front of it looking along +z.
    quadFace(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
    m.radius = std::sqrt(0.5f);
    return m;
}

} // namespace

// coarse changes only the round shapes. MeshKind::None gives an empty mesh with radius 0.
MeshData MeshFactory::make(MeshKind kind, bool coarse) {
    switch (kind) {
    case MeshKind::Cube:
        return cube();
    case MeshKind::Sphere:
        return sphere(coarse);
    case MeshKind::Capsule:
        return capsule(coarse);
    case MeshKind::Cylinder:
        return cylinder(coarse);
    case MeshKind::Plane:
        return plane();
    case MeshKind::Quad:
        return quad();
    case MeshKind::None:
        break;
    }
    return {};
}

} // namespace wendra
