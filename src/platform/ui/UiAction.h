#pragma once
// A handler bound in a scene: an operation of a component on some object, written
// "Path/To/Object -> Type.operation". Binding checks that the object carries the component
// and that the component has the operation, so a misspelt handler is a load error.
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

#include <string>

namespace wendra {

class World;

struct UiAction {
    Ref<Component> target;
    std::string operation;

    // "Type.operation", as written in the scene.
    std::string text() const;
    // Calls the operation; a target removed since binding is reported (naming `owner`) instead.
    void invoke(World& world, const std::string& owner) const;
};

template <> struct FieldTypeOf<UiAction> { static const FieldType& get(); };

} // namespace wendra
