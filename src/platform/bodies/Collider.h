#pragma once
// Colliders of the engine: a shape on an object, static unless a Rigidbody above it carries it.
// The physics system builds them in the physics world when they are enabled and keeps their
// poses in step with their transforms.
#include "platform/core/Component.h"

#include <array>
#include <cstdint>

namespace wendra {

class Rigidbody;
class GameObject;

// What a non-trigger touch reports to both sides.
struct Collision {
    Collider* collider = nullptr; // the other side
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float relativeSpeed = 0;
};

class Collider : public Component {
    WENDRA_COMPONENT(Collider)
public:
    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool isTrigger = false;
    Vec3 center{0};

    void setTrigger(bool trigger);
    Rigidbody* attachedRigidbody() const;

    // ---- physics system bookkeeping ----
    struct Slot {
        std::uint32_t index = 0xFFFFFFFFu, generation = 0;
        bool valid() const { return index != 0xFFFFFFFFu; }
    } slot;
    std::uint64_t physicsId = 0;
    std::uint64_t knownPose = ~0ull; // transform version last pushed
    Rigidbody* body = nullptr;       // the body it was built on
    bool builtTrigger = false;
    bool moved = false; // on the physics' list of colliders whose pose or scale may have changed
    bool built() const { return slot.valid(); }

    // The shape as the physics world takes it; a plain Collider has none (it is only a kind).
    enum class Shape { None, Box, Sphere, Capsule, Mesh, Mover };
    virtual Shape shape() const { return Shape::None; }
    // The numbers the built shape was made from; a change (a size set after adding the
    // component, a new layer) rebuilds it at the next step or query.
    using ShapeKey = std::array<float, 10>;
    ShapeKey shapeKey() const;
    ShapeKey builtKey{};
    // Whether the collider's own fields now ask for another shape than the built one, the layer
    // and scale taken as built: those change only with the object (a new layer, a moved
    // transform), which the physics hears of, so the still ones cost no walk up their parents.
    bool fieldsChanged() const {
        return center.x != builtKey[0] || center.y != builtKey[1] || center.z != builtKey[2] ||
               paramsChanged();
    }
    Shape builtShape = Shape::None; // shape() when it was built

protected:
    // The shape's own numbers, in the key's last three places, and whether they differ from the
    // built key's.
    virtual void shapeParams(ShapeKey& key) const { (void)key; }
    virtual bool paramsChanged() const { return false; }

private:
    ShapeKey keyWith(float layer, Vec3 scale) const;
};

class BoxCollider : public Collider {
    WENDRA_COMPONENT(BoxCollider)
public:
    void describe(Fields& f) override;
    Shape shape() const override { return Shape::Box; }
    Vec3 size{1};

protected:
    void shapeParams(ShapeKey& key) const override;
    bool paramsChanged() const override {
        return size.x != builtKey[7] || size.y != builtKey[8] || size.z != builtKey[9];
    }
};

class SphereCollider : public Collider {
    WENDRA_COMPONENT(SphereCollider)
public:
    void describe(Fields& f) override;
    Shape shape() const override { return Shape::Sphere; }
    float radius = 0.5f;

protected:
    void shapeParams(ShapeKey& key) const override;
    bool paramsChanged() const override { return radius != builtKey[7]; }
};

class CapsuleCollider : public Collider {
    WENDRA_COMPONENT(CapsuleCollider)
public:
    void describe(Fields& f) override;
    Shape shape() const override { return Shape::Capsule; }
    float radius = 0.5f;
    float height = 2;

protected:
    void shapeParams(ShapeKey& key) const override;
    bool paramsChanged() const override { return radius != builtKey[7] || height != builtKey[8]; }
};

// A collider in the form of a mesh: one of the engine's primitives ("cube", "plane", "quad",
// "wedge"), as the greybox house is made of them. Convex meshes may ride on bodies.
class MeshCollider : public Collider {
    WENDRA_COMPONENT(MeshCollider)
public:
    void describe(Fields& f) override;
    Shape shape() const override { return Shape::Mesh; }
    std::string mesh = "cube";
    bool convex = false;
    void setConvex(bool c);

protected:
    void shapeParams(ShapeKey& key) const override;
    bool paramsChanged() const override;
};

} // namespace wendra
