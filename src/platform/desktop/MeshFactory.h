#pragma once
// The basic meshes of a greybox: the shapes and sizes common engines give their primitives, so
// scenes written against those sizes look right (cube 1 m, sphere 1 m across, capsule and
// cylinder 2 m tall and 1 m across, plane 10 m square facing up, quad 1 m square facing -z).
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace wendra {

struct MeshData {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // triangles; cross(b - a, c - a) points out of the surface
    float radius = 0;                   // of the bounding sphere about the origin
};

class MeshFactory {
public:
    // Round shapes come in two levels of detail: fine for what is near, coarse for what is small
    // on screen (triangle setup is what a software rasteriser spends its time on there).
    static MeshData make(MeshKind kind, bool coarse = false);
};

} // namespace wendra
