/*
 * Typed lookups search an object's own component list, then go down or up the Transform tree,
 * passing over components marked destroyed. The second half supplies the FieldType tables for
 * Ref<GameObject>, Ref<T> and std::vector<E>, which Fields reaches through fieldType<T>(). A
 * loaded value goes in through set, an instantiated component through copy and remap, and a read
 * comes out through get. Both halves meet in the lifeline: a reference is pointed at its target's
 * shared block, which the owner clears when the target goes. The list table hands each entry to
 * the element's table, so lists can nest.
 */
#pragma once
// A named, tagged object in a scene: a transform, its components and its children.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace wendra {

class World;

class GameObject {
public:
    GameObject(World* world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

    template <class T> T& addComponent();
    // Takes ownership. Hooks are not set here, because the concrete type is no longer known; the
    // template overload sets them before it calls this one.
    Component& addComponent(std::unique_ptr<Component> c);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    // By registered type name; "Collider" finds any collider.
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool keptAcrossLoads() const;
    bool isTemplate() const { return template_; } // a prefab asset: never updated or found
    bool destroyed() const { return destroyed_; }
    std::uint64_t id() const { return id_; }
    const detail::LifelinePtr& lifeline() const { return life_; }

private:
    friend class World;
    friend class Transform;
    // Hands ownership to the caller, or returns null when c is not one of this object's
    // components.
    std::unique_ptr<Component> removeComponent(Component* c);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // becomes true when the world activates it
    bool template_ = false;
    bool keep_ = false;
    bool destroyed_ = false;
    bool dying_ = false; // being destroyed: its children leave it all at once, not one by one
    bool destroyQueued_ = false;
    std::uint64_t id_ = 0;
    detail::LifelinePtr life_;
    // Not owning: points at the Transform that the constructor puts first in components_.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T& GameObject::addComponent() {
    auto c = std::make_unique<T>();
    // Must happen while T is still known, and before the other overload registers the component
    // with the World.
    c->setHooks(Component::hooksOf<T>());
    return static_cast<T&>(addComponent(std::move(c)));
}

template <class T> T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole subtree, not just for itself. With
    // includeInactive the flag is ignored all the way down.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // Depth first: the object itself wins over its children, and an earlier child's whole subtree
    // is searched before the next child.
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>())
        out.push_back(t);
    for (Transform* child : transform_->children())
        for (T* t : child->gameObject().getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    // Starts at this object, so its own component is found before a parent's. Active state is not
    // looked at.
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

// ---- Ref<T> needs the full types ----

template <class T> void Ref<T>::reset(T* target) {
    if (!target) {
        life_.reset();
        return;
    }
    // Shares the target's lifeline instead of keeping its address, so the reference can notice
    // that the target is gone.
    life_ = target->lifeline();
}

namespace detail {
// Gives the owner a component of type T. The existing transform is handed back, since an object
// has one from construction; an abstract T gives null, as it cannot be created; otherwise a new
// component is added, even if the owner already has one. The branches must be if constexpr,
// because addComponent<T> would not compile for an abstract T.
template <class T> Component* makeStandIn(GameObject& owner) {
    if constexpr (std::is_same_v<T, Transform>) {
        return &owner.transform();
    } else if constexpr (std::is_abstract_v<T>) {
        return nullptr;
    } else {
        return &owner.addComponent<T>();
    }
}
} // namespace detail

// ---- field types of references and lists ----

template <> struct FieldTypeOf<Ref<GameObject>> {
    static const FieldType& get() {
        // Built once, on first use, and kept for the life of the program: field slots and list
        // types store its address. The hooks are plain function pointers, so these lambdas cannot
        // capture.
        static const FieldType t = [] {
            FieldType t;
            t.name = "object";
            t.kind = FieldKind::ObjectRef;
            t.get = [](const void* p) {
                return Value(RefValue{static_cast<const Ref<GameObject>*>(p)->get(), nullptr});
            };
            t.set = [](void* p, const Value& v, World*) -> std::string {
                auto& r = *static_cast<Ref<GameObject>*>(p);
                if (v.isNull()) {
                    r = nullptr;
                    return {};
                }
                if (!v.is<RefValue>()) return "expected an object path";
                // Takes the object part alone, so a value that also names a component is accepted
                // and its component ignored.
                r = v.as<RefValue>().object;
                return {};
            };
            t.copy = [](void* d, const void* s) {
                // Passes on the lifeline and not the site, which says where a field belongs rather
                // than what it refers to.
                static_cast<Ref<GameObject>*>(d)->setLifeline(
                    static_cast<const Ref<GameObject>*>(s)->lifeline());
            };
            t.remap = [](void* p, const RemapFn& fn) {
                auto& r = *static_cast<Ref<GameObject>*>(p);
                // An empty reference is left alone. A target outside the copied hierarchy comes
                // back from fn as itself, so the reference still points at the original.
                if (GameObject* o = r.get()) r = fn(RefValue{o, nullptr}).object;
            };
            t.setSite = [](void* p, const FieldSite* s) { static_cast<Ref<GameObject>*>(p)->setSite(s); };
            return t;
        }();
        return t;
    }
};

template <class T> struct FieldTypeOf<Ref<T>> {
    static_assert(std::is_base_of_v<Component, T>, "references are to objects or components");
    static const FieldType& get() {
        static const FieldType t = [] {
            FieldType t;
            t.name = std::string(T::kTypeName);
            t.refTypeName = std::string(T::kTypeName);
            t.kind = FieldKind::ComponentRef;
            // The cast also lets through classes derived from T, so a reference to a base type
            // takes any of them.
            t.accepts = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
            t.get = [](const void* p) {
                T* c = static_cast<const Ref<T>*>(p)->get();
                return Value(RefValue{c ? &c->gameObject() : nullptr, c});
            };
            t.set = [](void* p, const Value& v, World*) -> std::string {
                auto& r = *static_cast<Ref<T>*>(p);
                if (v.isNull()) {
                    r = nullptr;
                    return {};
                }
                if (!v.is<RefValue>())
                    return "expected a path to an object with a " + std::string(T::kTypeName);
                const RefValue& rv = v.as<RefValue>();
                // A component of the right type is taken as given. Otherwise the object is
                // searched for its first T: a value naming a door's Transform, set on a
                // Ref<AudioSource>, ends up with the door's AudioSource. If there is none, the
                // error is returned and the old reference stays.
                T* c = rv.component ? dynamic_cast<T*>(rv.component) : nullptr;
                if (!c && rv.object) c = rv.object->template getComponent<T>();
                if (!c) return objectPath(rv.object) + " has no " + std::string(T::kTypeName);
                r = c;
                return {};
            };
            t.copy = [](void* d, const void* s) {
                static_cast<Ref<T>*>(d)->setLifeline(static_cast<const Ref<T>*>(s)->lifeline());
            };
            t.remap = [](void* p, const RemapFn& fn) {
                auto& r = *static_cast<Ref<T>*>(p);
                if (T* c = r.get()) {
                    RefValue m = fn(RefValue{&c->gameObject(), c});
                    // If the mapped component is null or not a T, the cast gives null and the
                    // reference is emptied.
                    r = dynamic_cast<T*>(m.component);
                }
            };
            t.setSite = [](void* p, const FieldSite* s) { static_cast<Ref<T>*>(p)->setSite(s); };
            return t;
        }();
        return t;
    }
};

template <class E> struct FieldTypeOf<std::vector<E>> {
    static const FieldType& get() {
        static const FieldType t = [] {
            // A reference to the element's own static table, so the pointer kept in t.element
            // stays good.
            const FieldType& el = fieldType<E>();
            FieldType t;
            t.name = "list of " + el.name;
            t.kind = FieldKind::List;
            t.element = &el;
            // Passed up from the element, so that a list of references tells which component type
            // it wants without a look at its element; for plain values both stay empty.
            t.refTypeName = el.refTypeName;
            t.accepts = el.accepts;
            t.get = [](const void* p) {
                ValueList out;
                for (const E& e : *static_cast<const std::vector<E>*>(p))
                    out.push_back(fieldType<E>().get(&e));
                return Value(std::move(out));
            };
            t.set = [](void* p, const Value& v, World* w) -> std::string {
                if (!v.is<ValueList>()) return "expected a list";
                // Converted into a separate list first, so that a bad entry leaves the field as it
                // was. If the third entry fails, the error starts with "entry 2: ".
                std::vector<E> out(v.as<ValueList>().size());
                for (std::size_t i = 0; i < out.size(); ++i) {
                    std::string err = fieldType<E>().set(&out[i], v.as<ValueList>()[i], w);
                    if (!err.empty()) return "entry " + std::to_string(i) + ": " + err;
                }
                auto& dst = *static_cast<std::vector<E>*>(p);
                // Keep the sites of references already in place.
                for (std::size_t i = 0; i < out.size() && i < dst.size(); ++i)
                    fieldType<E>().copy(&dst[i], &out[i]);
                // With 3 entries in place and 2 new ones, entries 0 and 1 are overwritten above
                // and the third is dropped here. With 1 in place and 3 new, entry 0 is overwritten
                // and the loop below appends 1 and 2.
                if (out.size() < dst.size()) dst.resize(out.size());
                for (std::size_t i = dst.size(); i < out.size(); ++i)
                    dst.push_back(out[i]);
                return {};
            };
            t.copy = [](void* d, const void* s) {
                auto& dst = *static_cast<std::vector<E>*>(d);
                auto& src = *static_cast<const std::vector<E>*>(s);
                // Sizes first, so that entries present on both sides are written through the
                // element's copy and not replaced whole.
                dst.resize(src.size());
                for (std::size_t i = 0; i < src.size(); ++i)
                    fieldType<E>().copy(&dst[i], &src[i]);
            };
            if (el.remap)
                t.remap = [](void* p, const RemapFn& fn) {
                    // Installed only when the element type has a remap, so the call below never
                    // goes through a null pointer. A list of lists of plain values gets none
                    // either.
                    for (E& e : *static_cast<std::vector<E>*>(p))
                        fieldType<E>().remap(&e, fn);
                };
            t.setSite = [](void* p, const FieldSite* s) {
                // Reaches the entries present at the time of the call; the list itself stores no
                // site.
                for (E& e : *static_cast<std::vector<E>*>(p))
                    fieldType<E>().setSite(&e, s);
            };
            return t;
        }();
        return t;
    }
};

} // namespace wendra
