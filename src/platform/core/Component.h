#pragma once
// The one base of every behaviour. Lifecycle hooks are empty virtuals; the loop passes frame
// time in, and components reach the rest of the engine through their world.
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace wendra {

class GameObject;
class Transform;
class World;
class Collider;
class Gui;
struct Collision;
struct ControllerHit;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The name the type is registered under; scenes and scripts use it.
    virtual std::string_view typeName() const = 0;

    // Fields and operations, listed once. Derived classes call their base's describe first.
    virtual void describe(Fields& f);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float dt) { (void)dt; }
    virtual void fixedUpdate(float dt) { (void)dt; }
    virtual void lateUpdate(float dt) { (void)dt; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    virtual void onCollisionEnter(const Collision& contact) { (void)contact; }
    virtual void onControllerColliderHit(const ControllerHit& hit) { (void)hit; }
    virtual void onParticleCollision(GameObject& other) { (void)other; }
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onGUI(Gui& gui) { (void)gui; }
    virtual void onSceneLoaded(int buildIndex) { (void)buildIndex; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    // Timed routines owned by this component: they run at once up to their first wait and stop
    // when this component's object is deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    // Calls the named no-argument operation; false when the type has none of that name.
    bool callOperation(std::string_view name);

    // Engine bookkeeping.
    const detail::LifelinePtr& lifeline() const { return life_; }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }
    bool destroyed() const { return destroyed_; }

    // Which per-step hooks a type overrides, so the loop visits only those components.
    enum Hook : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
    template <class T> static constexpr std::uint8_t hooksOf() {
        std::uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)(float)>) m |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)(float)>)
            m |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)(float)>) m |= kLateUpdate;
        return m;
    }
    void setHooks(std::uint8_t hooks) { hooks_ = hooks; }
    std::uint8_t hooks() const { return hooks_; }

protected:
    // Set in the constructor of a component that draws immediate-mode GUI, so that the GUI
    // pass visits only those.
    bool receivesGUI_ = false;

private:
    friend class GameObject;
    friend class World;
    friend class UiSystem;
    GameObject* object_ = nullptr;
    detail::LifelinePtr life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // onEnable has run without a matching onDisable
    bool destroyed_ = false;
    std::uint8_t hooks_ = kAllHooks; // unknown types get every call
};

// Declares the registered type name inside a component class.
#define WENDRA_COMPONENT(Type)                                                                               \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #Type;                                                     \
    std::string_view typeName() const override {                                                             \
        return kTypeName;                                                                                    \
    }

} // namespace wendra
