#pragma once
// A field whose writes from a running game go through its owner's setter, so that a script's
// `set @Toggle.isOn false` runs the change handlers exactly as game code setting it would.
// Scene loading and copies store the value quietly, as they do for every field.
#include "platform/core/Fields.h"
#include "platform/core/World.h"

#include <functional>

namespace wendra {

template <class T> struct ObservedField {
    T value{};
    std::function<void(const T&)> write; // the owner's setter, bound in its constructor
};

template <class T> struct FieldTypeOf<ObservedField<T>> {
    static const FieldType& get() {
        static const FieldType t = [] {
            const FieldType& inner = fieldType<T>();
            FieldType t;
            t.name = inner.name;
            t.kind = inner.kind;
            t.get = [](const void* p) {
                return fieldType<T>().get(&static_cast<const ObservedField<T>*>(p)->value);
            };
            t.set = [](void* p, const Value& v, World* w) -> std::string {
                auto& f = *static_cast<ObservedField<T>*>(p);
                T next = f.value;
                std::string err = fieldType<T>().set(&next, v, w);
                if (!err.empty()) return err;
                if (w && !w->isLoading() && f.write)
                    f.write(next);
                else
                    f.value = next;
                return {};
            };
            t.copy = [](void* d, const void* s) {
                static_cast<ObservedField<T>*>(d)->value = static_cast<const ObservedField<T>*>(s)->value;
            };
            t.remap = nullptr;
            t.setSite = [](void*, const FieldSite*) {};
            return t;
        }();
        return t;
    }
};

} // namespace wendra
