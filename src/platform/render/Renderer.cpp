/*
 * Registers the renderer and describes its fields, including the shortcuts that reach the first
 * material through material().
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Renderer);

void Renderer::describe(Fields& f) {
    WENDRA_FIELDS(f, mesh, materials, castShadows);
    f.field("color", color_);
    f.field("mainTexture", mainTexture_);
    f.field("textureOffset", textureOffset_);
    f.field("renderQueue", renderQueue_);
    f.field("shader", shader_);
}

Material& Renderer::material() {
    // front() needs at least one element, so an emptied list is refilled first.
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

} // namespace wendra
