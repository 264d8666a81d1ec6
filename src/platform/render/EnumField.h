#pragma once
// Enumerations that scenes and scripts write by name ("sphere", "spot", "middleCenter"). An
// enumeration opts in by specialising EnumNames with its names; a misspelt name is a load
// error that lists the names there are.
#include "platform/core/Fields.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace wendra {

template <class E> struct EnumNames; // static constexpr std::pair<E, std::string_view> entries[]

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

template <NamedEnum E> std::string_view enumName(E value) {
    for (auto& [v, n] : EnumNames<E>::entries)
        if (v == value) return n;
    return "?";
}

template <NamedEnum E> bool parseEnum(std::string_view name, E& out) {
    for (auto& [v, n] : EnumNames<E>::entries)
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

template <NamedEnum E> std::string enumChoices() {
    std::string all;
    for (auto& [v, n] : EnumNames<E>::entries)
        all += (all.empty() ? "" : ", ") + std::string(n);
    return all;
}

template <NamedEnum E> struct FieldTypeOf<E> {
    static const FieldType& get() {
        static const FieldType t = [] {
            FieldType t;
            t.name = "one of " + enumChoices<E>();
            t.kind = FieldKind::String;
            t.get = [](const void* p) { return Value(std::string(enumName(*static_cast<const E*>(p)))); };
            t.set = [](void* p, const Value& v, World*) -> std::string {
                E parsed{};
                if (!v.is<std::string>() || !parseEnum(v.as<std::string>(), parsed))
                    return "expected one of " + enumChoices<E>() + ", got " + formatValue(v);
                *static_cast<E*>(p) = parsed;
                return {};
            };
            copiedByValue<E>(t);
            return t;
        }();
        return t;
    }
};

} // namespace wendra
