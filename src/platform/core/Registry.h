/*
 * Maps a registered name to a factory and a type test for one component class. The macros at the
 * end call the templated add during static initialization, which fills a ComponentInfo and passes
 * it to the checking overload.
 */
#pragma once
// Component types by their registered names: scenes, copies and scripts create and find
// components through it.
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wendra {

class Component;

struct ComponentInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> make; // empty for abstract kinds ("Collider")
    bool (*isInstance)(const Component*) = nullptr;
};

class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class T> bool add(std::string name) {
        ComponentInfo info;
        info.name = std::move(name);
        if constexpr (!std::is_abstract_v<T>)
            info.make = []() -> std::unique_ptr<Component> {
                // Sets the hooks as GameObject::addComponent<T> does, so components made by name
                // behave like those made by type.
                auto c = std::make_unique<T>();
                c->setHooks(Component::hooksOf<T>());
                return c;
            };
        // Also true for derived types, which is how an abstract kind matches its concrete
        // components.
        info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        return add(std::move(info));
    }
    bool add(ComponentInfo info);
    const ComponentInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::unordered_map<std::string, ComponentInfo> types_;
};

} // namespace wendra

// Use it in one source file per type: each file that expands it registers again, and a repeated
// name aborts. Type is pasted into a variable name, so it must be a plain identifier without a
// namespace.
#define WENDRA_REGISTER_COMPONENT(Type)                                                                      \
    [[maybe_unused]] static const bool wendra_registered_##Type =                                            \
        ::wendra::ComponentRegistry::instance().add<Type>(std::string(Type::kTypeName))
#define WENDRA_REGISTER_COMPONENT_AS(Type, Name)                                                             \
    [[maybe_unused]] static const bool wendra_registered_##Type =                                            \
        ::wendra::ComponentRegistry::instance().add<Type>(Name)
