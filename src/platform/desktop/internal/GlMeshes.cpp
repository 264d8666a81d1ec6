/*
 * Uploads the generated meshes to GL buffers once and then draws them by kind. Each kind's number
 * is its slot in the mesh array, and a slot that was never filled keeps zero handles, which both
 * drawing and cleanup test for. Creation, drawing and the deletion of filled slots need the GL
 * context to be current.
 */
#include "platform/desktop/internal/GlMeshes.h"

#include "platform/desktop/MeshFactory.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace wendra {

GlMeshes::~GlMeshes() {
    for (Mesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
    }
}

void GlMeshes::create() {
    for (MeshKind kind : {MeshKind::Cube, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder,
                          MeshKind::Plane, MeshKind::Quad}) {
        MeshData data = MeshFactory::make(kind);
        Mesh& m = meshes_[std::size_t(kind)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshData::Vertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        // The vertex array records this binding, so it must be made while m.vao is bound; drawing
        // then needs to bind only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(MeshData::Vertex);
        glEnableVertexAttribArray(0);
        // Locations 0, 1 and 2 carry position, normal and uv, and the vertex shaders used with
        // these meshes must declare them to match.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshData::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshData::Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshData::Vertex, uv)));
        // Unbound so that a later index buffer binding elsewhere cannot change this mesh's record.
        glBindVertexArray(0);
        m.indexCount = int(data.indices.size());
        m.radius = data.radius;
    }
}

void GlMeshes::draw(MeshKind kind) const {
    const Mesh& m = meshes_[std::size_t(kind)];
    if (!m.vao) return;
    glBindVertexArray(m.vao);
    // The null pointer is an offset: indices are read from the start of the recorded index buffer.
    // The vertex array stays bound afterwards.
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
}

} // namespace wendra
