#pragma once
// Field lists: each component names its fields and its no-argument operations once, in
// describe(). That one list loads scene values, copies components on instantiate (remapping
// references into the copy), and lets scripts read, write and call by name.
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class World;
struct AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Quat,
    Rect,
    ObjectRef,
    ComponentRef,
    Clip,
    List,
    Action
};

// Maps an object or component of the source hierarchy to its copy (or itself when outside it).
using RemapFn = std::function<RefValue(const RefValue&)>;

// Every hook starts null: a type that leaves one unset (a list of plain values has no remap)
// must read as not having it, never as whatever the memory held.
struct FieldType {
    std::string name; // shown in errors: "float", "Transform", "list of AudioSource"
    FieldKind kind{};
    Value (*get)(const void* field) = nullptr;
    // Writes a value (references already resolved to objects); returns an error text or "".
    std::string (*set)(void* field, const Value& value, World* world) = nullptr;
    void (*copy)(void* dst, const void* src) = nullptr;
    void (*remap)(void* field, const RemapFn& fn) = nullptr; // null for plain values
    void (*setSite)(void* field, const FieldSite* site) = nullptr;
    const FieldType* element = nullptr; // lists
    // Component references: whether a component fits, and the registered type name it wants.
    bool (*accepts)(const Component* c) = nullptr;
    std::string refTypeName;
};

// Makes a field type copy its value by assignment and hold no references: the case of every
// field type but references and lists.
template <class T> void copiedByValue(FieldType& t) {
    t.copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    t.remap = nullptr;
    t.setSite = [](void*, const FieldSite*) {};
}

// Specialised for every type a field may have; Ref<T> and std::vector<T> are in GameObject.h.
template <class T> struct FieldTypeOf;
template <class T> const FieldType& fieldType() {
    return FieldTypeOf<T>::get();
}
#define WENDRA_BASIC_FIELD(...)                                                                              \
    template <> struct FieldTypeOf<__VA_ARGS__> { static const FieldType& get(); };
WENDRA_BASIC_FIELD(bool)
WENDRA_BASIC_FIELD(int)
WENDRA_BASIC_FIELD(float)
WENDRA_BASIC_FIELD(double)
WENDRA_BASIC_FIELD(std::string)
WENDRA_BASIC_FIELD(Vec2)
WENDRA_BASIC_FIELD(Vec3)
WENDRA_BASIC_FIELD(Color)
WENDRA_BASIC_FIELD(Quat)
WENDRA_BASIC_FIELD(Rect)
WENDRA_BASIC_FIELD(AudioClipRef)
#undef WENDRA_BASIC_FIELD

// The values a number field can work with, where that is not every finite number: a radius
// above zero, a mass that is not negative, an angle below 90 degrees. A vector is held to it in
// each of its parts. Scenes are checked against it as they load, so that a value the physics or
// the navigation would refuse is a fault of the file, naming the field, and never a failure of a
// game that has started.
struct FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool aboveMin = false; // min itself is out
    bool belowMax = false; // max itself is out

    static FieldRange atLeast(double min, double max = std::numeric_limits<double>::infinity()) {
        return {min, max, false, false};
    }
    static FieldRange above(double min, double max = std::numeric_limits<double>::infinity()) {
        return {min, max, true, false};
    }
    static FieldRange between(double min, double max) { return {min, max, false, false}; }
    static FieldRange strictlyBetween(double min, double max) { return {min, max, true, true}; }
    // "" for a value inside, else what is wrong with it ("must be above 0").
    std::string check(double value) const;
    std::string check(const Value& value) const; // numbers and each part of a vector
};

// The longest length a scene may give anything, in metres (a size, a radius, a distance): far
// beyond any building, and short of where a float can no longer place a centimetre.
constexpr double kMaxLength = 1e5;

struct FieldSlot {
    std::string_view name;
    void* ptr;
    const FieldType* type;
    // A reference the scene may leave empty: the component fills it itself, or copes without it.
    // Every other reference of a game component is wiring the scene owes it.
    bool optional = false;
    std::optional<FieldRange> range; // numbers whose field limits them

    // Writes a value as a scene does: held to the field's range, then to its type.
    std::string assign(const Value& value, World* world) const;
};

struct OpSlot {
    std::string_view name;
    std::function<void()> call;
};

// A value computed on read (isPlaying, velocity) and, when it has a setter, applied on write;
// scripts see it like a field. Not loaded from scenes and not copied.
struct PropSlot {
    std::string_view name;
    std::function<Value()> get;
    std::function<std::string(const Value&)> set; // empty: read only
};

class Fields {
public:
    // wantOps: also collect operations and computed properties (scripts); loading needs fields only.
    explicit Fields(bool wantOps = false) : wantOps_(wantOps) {}

    template <class T> void field(std::string_view name, T& value) {
        fields_.push_back({name, &value, &fieldType<T>(), false, std::nullopt});
    }
    template <class T> void optionalField(std::string_view name, T& value) {
        fields_.push_back({name, &value, &fieldType<T>(), true, std::nullopt});
    }
    template <class F> void op(std::string_view name, F&& fn) {
        if (wantOps_) ops_.push_back({name, std::function<void()>(std::forward<F>(fn))});
    }
    // Limits a field already listed (by its address, as WENDRA_FIELDS lists it).
    template <class T> void range(T& value, FieldRange r) {
        for (auto& s : fields_)
            if (s.ptr == static_cast<void*>(&value)) {
                s.range = r;
                return;
            }
        throw std::logic_error("a range for a field that describe() has not listed");
    }
    template <class G> void prop(std::string_view name, G&& get) {
        if (wantOps_) props_.push_back({name, std::function<Value()>(std::forward<G>(get)), {}});
    }
    template <class G, class S> void prop(std::string_view name, G&& get, S&& set) {
        if (wantOps_)
            props_.push_back({name, std::function<Value()>(std::forward<G>(get)),
                              std::function<std::string(const Value&)>(std::forward<S>(set))});
    }

    const std::vector<FieldSlot>& fields() const { return fields_; }
    const std::vector<OpSlot>& ops() const { return ops_; }
    const FieldSlot* findField(std::string_view name) const;
    const OpSlot* findOp(std::string_view name) const;
    const std::vector<PropSlot>& props() const { return props_; }
    const PropSlot* findProp(std::string_view name) const;

private:
    bool wantOps_;
    std::vector<FieldSlot> fields_;
    std::vector<OpSlot> ops_;
    std::vector<PropSlot> props_;
};

} // namespace wendra

// WENDRA_FIELDS(f, speed, target, door1) is f.field("speed", speed); ... for each name.
#define WENDRA_PARENS ()
#define WENDRA_EXPAND(...) WENDRA_EXPAND3(WENDRA_EXPAND3(WENDRA_EXPAND3(WENDRA_EXPAND3(__VA_ARGS__))))
#define WENDRA_EXPAND3(...) WENDRA_EXPAND2(WENDRA_EXPAND2(WENDRA_EXPAND2(WENDRA_EXPAND2(__VA_ARGS__))))
#define WENDRA_EXPAND2(...) WENDRA_EXPAND1(WENDRA_EXPAND1(WENDRA_EXPAND1(WENDRA_EXPAND1(__VA_ARGS__))))
#define WENDRA_EXPAND1(...) __VA_ARGS__
#define WENDRA_FOR_EACH(m, f, ...) __VA_OPT__(WENDRA_EXPAND(WENDRA_FOR_EACH_HELPER(m, f, __VA_ARGS__)))
#define WENDRA_FOR_EACH_HELPER(m, f, a1, ...)                                                                \
    m(f, a1) __VA_OPT__(WENDRA_FOR_EACH_AGAIN WENDRA_PARENS(m, f, __VA_ARGS__))
#define WENDRA_FOR_EACH_AGAIN() WENDRA_FOR_EACH_HELPER
#define WENDRA_FIELD_ONE(f, x) f.field(#x, x);
#define WENDRA_OPTIONAL_FIELD_ONE(f, x) f.optionalField(#x, x);
#define WENDRA_OP_ONE(f, x) f.op(#x, [this] { x(); });
#define WENDRA_ROUTINE_ONE(f, x) f.op(#x, [this] { startRoutine(x()); });
#define WENDRA_FIELDS(f, ...) WENDRA_FOR_EACH(WENDRA_FIELD_ONE, f, __VA_ARGS__)
// References the scene may leave empty (see FieldSlot::optional).
#define WENDRA_OPTIONAL_FIELDS(f, ...) WENDRA_FOR_EACH(WENDRA_OPTIONAL_FIELD_ONE, f, __VA_ARGS__)
#define WENDRA_OPS(f, ...) WENDRA_FOR_EACH(WENDRA_OP_ONE, f, __VA_ARGS__)
#define WENDRA_ROUTINES(f, ...) WENDRA_FOR_EACH(WENDRA_ROUTINE_ONE, f, __VA_ARGS__)
