#pragma once
// The basic meshes on the graphics card, one vertex array each.
#include "platform/render/Renderer.h"

#include <array>

namespace wendra {

class GlMeshes {
public:
    GlMeshes() = default;
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    void create();
    // Binds and draws; nothing for MeshKind::None.
    void draw(MeshKind kind) const;
    float radius(MeshKind kind) const { return meshes_[std::size_t(kind)].radius; }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        float radius = 0;
    };
    std::array<Mesh, 7> meshes_{};
};

} // namespace wendra
