/*
 * Ties a handler written in a scene to a component's operation. Setting the field goes through
 * bind, which checks the object, type and operation and fills in the action; invoke later calls
 * the operation by name. For copied objects, copy duplicates the binding and remap then redirects
 * its target.
 */
#include "platform/ui/UiAction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

std::string UiAction::text() const {
    Component* c = target.get();
    return (c ? std::string(c->typeName()) : std::string("(gone)")) + "." + operation;
}

// The target is looked up on each call, since it may have been destroyed after binding.
void UiAction::invoke(World& world, const std::string& owner) const {
    Component* c = target.get();
    if (!c) {
        world.reportFault(owner + ": the target of " + operation + " is gone");
        return;
    }
    if (!c->callOperation(operation))
        world.reportFault(owner + ": " + std::string(c->typeName()) + " has no operation " + operation);
}

namespace {

// Returns an empty string on success and the error text otherwise; out is written only once all
// checks have passed.
std::string bind(UiAction& out, const Value& v) {
    const char* usage = "expected \"object path -> Type.operation\"";
    if (!v.is<ValueList>() || v.as<ValueList>().size() != 2) return usage;
    const Value& where = v.as<ValueList>()[0];
    const Value& call = v.as<ValueList>()[1];
    if (!where.is<RefValue>() || !where.as<RefValue>().object || !call.is<std::string>()) return usage;
    const std::string& text = call.as<std::string>();
    std::size_t dot = text.find('.');
    // Splits at the first dot: "Door.open" gives type Door and operation open, while ".open" and
    // "Door." are refused because one side is empty.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        return "expected Type.operation after the object, got \"" + text + "\"";
    std::string type = text.substr(0, dot), op = text.substr(dot + 1);
    const ComponentInfo* info = ComponentRegistry::instance().find(type);
    if (!info) return "unknown component type \"" + type + "\" in \"" + text + "\"";
    const RefValue& ref = where.as<RefValue>();
    // A component named by the reference itself wins if it is of the wanted type, which matters
    // when an object carries several; otherwise the object is searched.
    Component* c =
        ref.component && info->isInstance(ref.component) ? ref.component : ref.object->getComponent(type);
    if (!c) return objectPath(ref.object) + " has no " + type;
    // The component's own describe supplies the operations, so the error can list the valid names.
    Fields f(true);
    c->describe(f);
    if (!f.findOp(op)) {
        std::string ops;
        for (auto& o : f.ops())
            ops += (ops.empty() ? "" : ", ") + std::string(o.name);
        return type + " has no operation \"" + op + "\"" + (ops.empty() ? "" : " (operations: " + ops + ")");
    }
    out.target = c;
    out.operation = op;
    return {};
}

} // namespace

const FieldType& FieldTypeOf<UiAction>::get() {
    static const FieldType t = [] {
        FieldType t;
        t.name = "action";
        t.kind = FieldKind::Action;
        t.get = [](const void* p) {
            auto& a = *static_cast<const UiAction*>(p);
            Component* c = a.target.get();
            return Value(ValueList{Value(RefValue{c ? &c->gameObject() : nullptr, c}), Value(a.text())});
        };
        t.set = [](void* p, const Value& v, World*) -> std::string {
            // Binds into a temporary, so a failed set leaves the existing action as it was.
            UiAction bound;
            std::string err = bind(bound, v);
            if (err.empty()) *static_cast<UiAction*>(p) = std::move(bound);
            return err;
        };
        t.copy = [](void* d, const void* s) {
            auto& dst = *static_cast<UiAction*>(d);
            auto& src = *static_cast<const UiAction*>(s);
            dst.target = src.target;
            dst.operation = src.operation;
        };
        t.remap = [](void* p, const RemapFn& fn) {
            auto& a = *static_cast<UiAction*>(p);
            if (Component* c = a.target.get()) a.target = fn(RefValue{&c->gameObject(), c}).component;
        };
        t.setSite = [](void*, const FieldSite*) {};
        return t;
    }();
    return t;
}

} // namespace wendra
