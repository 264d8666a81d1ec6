/*
 * Turns a frame's opaque objects into one shared vertex list and one index list, split into
 * batches by key. Each frame runs begin, then add for each object, then finish. add takes
 * world-space vertices from bake, refreshes their corner light if needed and appends them to the
 * key's batch; finish joins the batches and returns pointers to them. Those batches hold their
 * contents until the next begin, while the baked copies in cache_ carry over between frames.
 */
#include "platform/desktop/internal/SceneBatcher.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace wendra {

SceneBatcher::SceneBatcher() {
    // Full detail goes at index 0 and coarse at 1, as mesh() reads them; MeshKind::None keeps two
    // empty meshes.
    for (MeshKind k : {MeshKind::Cube, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder,
                       MeshKind::Plane, MeshKind::Quad})
        meshes_[std::size_t(k)] = {MeshFactory::make(k, false), MeshFactory::make(k, true)};
}

// Emptied batches stay in the map, and finish passes over them. The cache sweep runs at frames
// 120, 240 and so on: a copy last used at frame 100 survives the first (20 frames old) and goes at
// the second (140).
void SceneBatcher::begin() {
    ++frame_;
    for (auto& [k, b] : batches_) {
        b.vertices.clear();
        b.indices.clear();
        // add only lowers this, so last frame's distance has to go.
        b.nearest = 1e30f;
    }
    // Objects gone for a while lose their baked copy.
    if (frame_ % 120 == 0)
        for (auto it = cache_.begin(); it != cache_.end();)
            it = frame_ - it->second.frame > 120 ? cache_.erase(it) : std::next(it);
}

SceneBatcher::Baked& SceneBatcher::bake(const Renderer& renderer, const glm::mat4& model,
                                        const Material& material, Vec3 emission, bool coarse) {
    Baked& b = cache_[&renderer];
    // Stamped on a hit too, or begin would drop copies still in use.
    b.frame = frame_;
    if (!b.vertices.empty() && b.mesh == renderer.mesh && b.coarse == coarse && b.model == model &&
        b.emission == emission && b.material == material)
        return b;
    b.coarse = coarse;
    // Matches no real count, so add works out the corner light again for the new vertices.
    b.cornerCount = -1;
    b.model = model;
    b.material = material;
    b.emission = emission;
    b.mesh = renderer.mesh;
    const MeshData& mesh = this->mesh(renderer.mesh, coarse);
    // The inverse transpose keeps normals square to their faces when the scale differs by axis.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    Vec3 scale{glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))};
    Vec4 color{material.color.r, material.color.g, material.color.b, material.color.a};
    b.vertices.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshData::Vertex& v = mesh.vertices[i];
        Vertex& o = b.vertices[i];
        o.position = Vec3(model * Vec4(v.position, 1));
        o.normal = glm::normalize(normalMatrix * v.normal);
        Vec2 uv = v.uv;
        if (renderer.mesh == MeshKind::Cube) {
            // Boxes take their texture by the metre, so a long wall does not stretch one plank.
            Vec3 p = v.position * scale * 0.5f;
            // The two axes lying in the face become u and v: a box's top, normal (0, 1, 0), takes
            // x and z.
            Vec3 n = glm::abs(v.normal);
            uv = n.x > 0.5f ? Vec2(p.z, p.y) : (n.y > 0.5f ? Vec2(p.x, p.z) : Vec2(p.x, p.y));
        } else if (renderer.mesh == MeshKind::Plane) {
            uv = v.uv * Vec2(scale.x, scale.z) * 5.0f;
        }
        o.uv = uv * material.textureScale + material.textureOffset;
        o.color = color;
        o.emission = emission;
        o.fill = Vec3(0);
    }
    return b;
}

Vec3 SceneBatcher::cornerLight(const CornerLight& l, Vec3 position, Vec3 normal) {
    // The shader's sums for one light, less the highlight.
    Vec3 d = Vec3(l.position) - position;
    // The floor avoids dividing by zero when the light sits on the vertex.
    float d2 = std::max(glm::dot(d, d), 1e-8f);
    Vec3 toLight = d / std::sqrt(d2);
    // color.w is 1 / range squared: at half range the product is 0.25, window 0.75 and, where t is
    // 1, falloff 0.5625 / 3 = 0.1875.
    float window = std::max(1.0f - d2 * l.color.w, 0.0f);
    float t = std::clamp((glm::dot(-toLight, Vec3(l.direction)) - l.direction.w) * l.edge, 0.0f, 1.0f);
    float falloff = window * window * t * t * (3 - 2 * t) / (1 + 8 * d2 * l.color.w);
    return Vec3(l.color) * (falloff * std::max(glm::dot(normal, toLight), 0.0f));
}

void SceneBatcher::add(const Key& key, const Renderer& renderer, const glm::mat4& model,
                       const Material& material, Vec3 emission, const CornerLight* corner, int cornerCount,
                       float distance, bool coarse) {
    Baked& baked = bake(renderer, model, material, emission, coarse);
    cornerCount = std::min(cornerCount, kMaxCornerLights);
    if (baked.cornerCount != cornerCount || !std::equal(corner, corner + cornerCount, baked.corner.begin())) {
        // Lamps stand still and so does most of the house: this is done again only when the
        // object or the lights it was given change.
        baked.cornerCount = cornerCount;
        std::copy(corner, corner + cornerCount, baked.corner.begin());
        // Written into the cached vertices, so this must come before they are copied into the
        // batch.
        for (Vertex& v : baked.vertices) {
            v.fill = Vec3(0);
            for (int i = 0; i < cornerCount; ++i)
                v.fill += cornerLight(corner[i], v.position, v.normal);
        }
    }
    Batch& batch = batches_[key];
    batch.key = key;
    batch.nearest = std::min(batch.nearest, distance);
    // Taken before the insert, so it is the index of this object's first vertex.
    auto base = std::uint32_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), baked.vertices.begin(), baked.vertices.end());
    const MeshData& mesh = this->mesh(renderer.mesh, coarse);
    // A mirrored object turns its triangles inside out; its winding is turned back.
    bool mirrored = glm::determinant(model) < 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (mirrored) std::swap(b, c);
        batch.indices.insert(batch.indices.end(), {base + a, base + b, base + c});
    }
}

std::vector<SceneBatcher::Batch*> SceneBatcher::finish(std::vector<Vertex>& allVertices,
                                                       std::vector<std::uint32_t>& allIndices) {
    std::vector<Batch*> out;
    for (auto& [k, b] : batches_)
        if (!b.indices.empty()) out.push_back(&b);
    std::sort(out.begin(), out.end(), [](const Batch* a, const Batch* b) { return a->nearest < b->nearest; });
    allVertices.clear();
    allIndices.clear();
    for (Batch* b : out) {
        b->vertexOffset = allVertices.size();
        b->indexOffset = allIndices.size();
        // Shifts indices from the batch's own start to the shared list's: 3 in a batch at offset
        // 24 becomes 27. The depth pass can then draw every batch in one call.
        auto base = std::uint32_t(b->vertexOffset);
        allVertices.insert(allVertices.end(), b->vertices.begin(), b->vertices.end());
        for (std::uint32_t i : b->indices)
            allIndices.push_back(base + i);
    }
    return out;
}

} // namespace wendra
