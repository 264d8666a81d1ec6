#pragma once
// One dynamic value for scene files, scripts and copies: the stable text format that
// scripts and external tools read is defined here.
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace wendra {

class GameObject;
class Component;

struct RefValue {
    GameObject* object = nullptr;   // the object referred to (a component's owner)
    Component* component = nullptr; // set when the reference is to a component
    bool operator==(const RefValue&) const = default;
};

struct Value;
using ValueList = std::vector<Value>;

struct Value {
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Vec3, Color,
                                 Quat, Rect, RefValue, ValueList>;
    Storage v;

    Value() = default;
    Value(bool b) : v(b) {}
    Value(int i) : v(std::int64_t(i)) {}
    Value(std::int64_t i) : v(i) {}
    Value(float f) : v(double(f)) {}
    Value(double d) : v(d) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(Vec2 x) : v(x) {}
    Value(Vec3 x) : v(x) {}
    Value(Color x) : v(x) {}
    Value(Quat x) : v(x) {}
    Value(Rect x) : v(x) {}
    Value(RefValue x) : v(x) {}
    Value(ValueList x) : v(std::move(x)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v); }
    template <class T> bool is() const { return std::holds_alternative<T>(v); }
    template <class T> const T& as() const { return std::get<T>(v); }
    bool isNumber() const { return is<std::int64_t>() || is<double>(); }
    double number() const { return is<std::int64_t>() ? double(as<std::int64_t>()) : as<double>(); }
};

// "true", 3, 0.25 (shortest form that reads back exactly), "text", (x, y, z), (r, g, b, a),
// a reference as its object's path or null, lists as [a, b].
std::string formatValue(const Value& value);
std::string formatFloat(double value);
std::string objectPath(const GameObject* object);

} // namespace wendra
