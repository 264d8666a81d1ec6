#pragma once
// What an object looks like: a mesh of a basic kind (the house is a greybox) and its materials.
// Scenes usually set the first material only, through the shortcuts color, mainTexture,
// textureOffset, renderQueue and shader; a renderer with several materials lists them all in
// `materials` (the form is in Material.h), written before any shortcut since it replaces them.
#include "platform/core/Component.h"
#include "platform/render/EnumField.h"
#include "platform/render/Material.h"

#include <vector>

namespace wendra {

enum class MeshKind { None, Cube, Sphere, Capsule, Cylinder, Plane, Quad };

template <> struct EnumNames<MeshKind> {
    static constexpr std::pair<MeshKind, std::string_view> entries[] = {
        {MeshKind::None, "none"},       {MeshKind::Cube, "cube"},         {MeshKind::Sphere, "sphere"},
        {MeshKind::Capsule, "capsule"}, {MeshKind::Cylinder, "cylinder"}, {MeshKind::Plane, "plane"},
        {MeshKind::Quad, "quad"}};
};

class Renderer;

// A field that reads and writes one property of a renderer's first material.
template <class T, T Material::*Member> struct FirstMaterialField { Renderer* owner = nullptr; };

class Renderer : public Component {
    WENDRA_COMPONENT(Renderer)
public:
    void describe(Fields& f) override;

    MeshKind mesh = MeshKind::Cube;
    std::vector<Material> materials{Material{}};
    bool castShadows = true;

    // The first material; a renderer left with none gets a default one back.
    Material& material();
    Color color() { return material().color; }
    void setColor(Color c) { material().color = c; }

private:
    FirstMaterialField<Color, &Material::color> color_{this};
    FirstMaterialField<std::string, &Material::mainTexture> mainTexture_{this};
    FirstMaterialField<Vec2, &Material::textureOffset> textureOffset_{this};
    FirstMaterialField<int, &Material::renderQueue> renderQueue_{this};
    FirstMaterialField<std::string, &Material::shader> shader_{this};
};

template <class T, T Material::*Member> struct FieldTypeOf<FirstMaterialField<T, Member>> {
    using Alias = FirstMaterialField<T, Member>;
    static const FieldType& get() {
        static const FieldType t = [] {
            const FieldType& inner = fieldType<T>();
            FieldType t;
            t.name = inner.name;
            t.kind = inner.kind;
            t.get = [](const void* p) {
                return fieldType<T>().get(&(static_cast<const Alias*>(p)->owner->material().*Member));
            };
            t.set = [](void* p, const Value& v, World* w) {
                return fieldType<T>().set(&(static_cast<Alias*>(p)->owner->material().*Member), v, w);
            };
            t.copy = [](void* d, const void* s) {
                static_cast<Alias*>(d)->owner->material().*Member =
                    static_cast<const Alias*>(s)->owner->material().*Member;
            };
            t.remap = nullptr;
            t.setSite = [](void*, const FieldSite*) {};
            return t;
        }();
        return t;
    }
};

} // namespace wendra
