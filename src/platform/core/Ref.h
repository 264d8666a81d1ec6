#pragma once
// Handles to objects and components that know when their target is gone.
//
// Game code tests references ("if the prison door still exists") and uses them freely. A
// reference that is null when it is used is a fault in the scene, not a reason to crash: the
// first use reports it once, naming the field it came from, and the call lands on a detached
// stand-in that nothing else sees.
#include <memory>
#include <string>
#include <type_traits>

namespace wendra {

class GameObject;
class Component;
class World;

// Where a reference lives: "GameController.startNewDay.door1". Interned by the world so that
// copies of a reference can point at it cheaply.
struct FieldSite {
    std::string description;
    bool reported = false;
};

namespace detail {
struct Lifeline {
    GameObject* object = nullptr;
    Component* component = nullptr;
};
using LifelinePtr = std::shared_ptr<Lifeline>;

// Called when a null reference is used: reports once and hands back the world's stand-in.
GameObject* nullObjectUse(const FieldSite* site);
Component* nullComponentUse(const FieldSite* site, const void* typeKey, Component* (*make)(GameObject&));

template <class T> Component* makeStandIn(GameObject& owner);
template <class T> const void* typeKey() {
    static const char key = 0;
    return &key;
}
} // namespace detail

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : life_(other.lifeline()), site_(other.site()) {}

    Ref(const Ref& other) = default;
    // The site belongs to the storage (the field), so assigning keeps it.
    Ref& operator=(const Ref& other) {
        life_ = other.life_;
        if (!site_) site_ = other.site_;
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        life_.reset();
        return *this;
    }
    Ref& operator=(T* target) {
        reset(target);
        return *this;
    }

    T* get() const {
        if (!life_) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return life_->object;
        } else {
            return static_cast<T*>(life_->component);
        }
    }
    explicit operator bool() const { return get() != nullptr; }
    bool exists() const { return get() != nullptr; }

    T* operator->() const { return &resolve(); }
    T& operator*() const { return resolve(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const detail::LifelinePtr& lifeline() const { return life_; }
    const FieldSite* site() const { return site_; }
    void setSite(const FieldSite* site) { site_ = site; }
    void setLifeline(detail::LifelinePtr life) { life_ = std::move(life); }

private:
    void reset(T* target);
    T& resolve() const {
        if (T* t = get()) return *t;
        if constexpr (std::is_same_v<T, GameObject>) {
            return *detail::nullObjectUse(site_);
        } else {
            return *static_cast<T*>(
                detail::nullComponentUse(site_, detail::typeKey<T>(), &detail::makeStandIn<T>));
        }
    }

    detail::LifelinePtr life_;
    const FieldSite* site_ = nullptr;
};

using ObjectRef = Ref<GameObject>;

} // namespace wendra
