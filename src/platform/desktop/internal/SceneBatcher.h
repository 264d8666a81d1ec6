#pragma once
// Gathers the opaque objects of a frame into a few large draws. A software rasteriser spends
// tens of microseconds on every draw call whatever its size, so a house of several hundred boxes
// drawn one by one is slow however cheap its pixels are. Objects that share a texture, a shading
// variant and the lights that reach them are baked into world space and drawn together; what
// did not move keeps its baked vertices from the frame before.
#include "platform/core/Math.h"
#include "platform/desktop/MeshFactory.h"
#include "platform/render/Material.h"

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <map>
#include <unordered_map>
#include <vector>

namespace wendra {

class Renderer;

class SceneBatcher {
public:
    static constexpr int kMaxLights = 8;
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Vec4 color;
        Vec3 emission;
        Vec3 fill; // the light of the lamps the object has no place for, worked out at its corners
    };
    // A lamp that lights an object at its corners only (see SceneRenderer::lightsFor), as the
    // shader takes its lights.
    struct CornerLight {
        Vec4 position;  // xyz, 1
        Vec4 direction; // forward, cosine of the half cone (-2 all round)
        Vec4 color;     // rgb times intensity, 1 / range squared
        float edge = 1; // 1 / the cosine span of a spot's soft edge
        bool operator==(const CornerLight&) const = default;
    };
    static constexpr int kMaxCornerLights = 4;
    struct Key {
        int program = 0; // the shader variant
        unsigned texture = 0;
        bool lit = true;
        int lightCount = 0;
        std::array<int, kMaxLights> lights{}; // indices into the frame's lights, in shader order
        auto operator<=>(const Key&) const = default;
    };
    struct Batch {
        Key key;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        float nearest = 1e30f; // distance of its nearest member, for drawing near to far
        std::size_t indexOffset = 0, vertexOffset = 0;
    };

    SceneBatcher();
    void begin();
    // Adds one object: its baked vertices come from the cache when neither it nor its material
    // changed since the frame before.
    // `corner` are the lights worked out at its vertices, which are kept from the frame before
    // while they and the object stay as they were.
    void add(const Key& key, const Renderer& renderer, const glm::mat4& model, const Material& material,
             Vec3 emission, const CornerLight* corner, int cornerCount, float distance, bool coarse);
    // What one of those lights gives a point with this normal.
    static Vec3 cornerLight(const CornerLight& l, Vec3 position, Vec3 normal);
    // The frame's batches, near to far, with their offsets into one vertex and one index list.
    std::vector<Batch*> finish(std::vector<Vertex>& allVertices, std::vector<std::uint32_t>& allIndices);
    std::size_t cached() const { return cache_.size(); }

private:
    struct Baked {
        glm::mat4 model;
        Material material;
        Vec3 emission;
        MeshKind mesh;
        bool coarse;
        std::vector<Vertex> vertices;
        std::uint64_t frame = 0;
        std::array<CornerLight, kMaxCornerLights> corner{};
        int cornerCount = -1; // -1: the corner light not worked out since the vertices were made
    };
    Baked& bake(const Renderer& renderer, const glm::mat4& model, const Material& material, Vec3 emission,
                bool coarse);
    const MeshData& mesh(MeshKind kind, bool coarse) const {
        return meshes_[std::size_t(kind)][coarse ? 1 : 0];
    }

    std::array<std::array<MeshData, 2>, 7> meshes_;
    std::map<Key, Batch> batches_;
    std::unordered_map<const Renderer*, Baked> cache_;
    std::uint64_t frame_ = 0;
};

} // namespace wendra
