/*
 * Moves data between typed C++ members and the generic Value, with one shared FieldType per member
 * type supplying a get and a set function. FieldSlot::assign() is the way in: it applies the
 * field's range, if there is one, and then calls the type's set, which checks the kind of value
 * and writes through an untyped pointer. Errors travel as text, with an empty string for success.
 * The setters here write only after their checks pass, so a refused value leaves the member as it
 * was.
 */
#include "platform/core/Fields.h"

#include "platform/core/Assets.h"
#include "platform/core/World.h"

#include <cmath>
#include <limits>

namespace wendra {

namespace {

// Words only the finite sides of a range. Min 0 exclusive with no maximum gives "above 0"; min -1
// and max 1, both inclusive, give "at least -1 and at most 1".
std::string bounds(const FieldRange& r) {
    std::string lo, hi;
    if (std::isfinite(r.min)) lo = (r.aboveMin ? "above " : "at least ") + formatFloat(r.min);
    if (std::isfinite(r.max)) hi = (r.belowMax ? "below " : "at most ") + formatFloat(r.max);
    // The joining word appears only when both sides have text.
    return lo + (lo.empty() || hi.empty() ? "" : " and ") + hi;
}

// A NaN fails either form of comparison, so it is outside every range, even one with no finite
// bounds.
bool inside(const FieldRange& r, double v) {
    return (r.aboveMin ? v > r.min : v >= r.min) && (r.belowMax ? v < r.max : v <= r.max);
}

} // namespace

std::string FieldRange::check(double value) const {
    if (inside(*this, value)) return {};
    return "must be " + bounds(*this) + ", got " + formatFloat(value);
}

// Applies one range to whatever numbers the value holds: the number itself, each part of a vector,
// or each entry of a list. Other kinds, such as strings and colours, pass without a check and are
// left to the type's setter.
std::string FieldRange::check(const Value& value) const {
    if (value.isNumber()) return check(value.number());
    auto parts = [&](std::initializer_list<float> xs) -> std::string {
        // The message shows the whole vector, not just the part at fault: (0, 2, 0) against -1 to
        // 1 is refused because of its 2 and printed in full.
        for (float x : xs)
            if (!inside(*this, x))
                return "each part must be " + bounds(*this) + ", got " + formatValue(value);
        return {};
    };
    if (value.is<Vec2>()) return parts({value.as<Vec2>().x, value.as<Vec2>().y});
    if (value.is<Vec3>()) return parts({value.as<Vec3>().x, value.as<Vec3>().y, value.as<Vec3>().z});
    if (value.is<ValueList>()) {
        const auto& list = value.as<ValueList>();
        // Recurses, so lists of vectors or of lists work too, and the prefixes add up, as in
        // "entry 2: entry 0: ...". Counting starts at 0.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (std::string e = check(list[i]); !e.empty()) return "entry " + std::to_string(i) + ": " + e;
    }
    return {};
}

// The range comes first because set writes the member. A value of the wrong kind may pass the
// range unchecked, but set then refuses it.
std::string FieldSlot::assign(const Value& value, World* world) const {
    if (range)
        if (std::string e = range->check(value); !e.empty()) return e;
    return type->set(ptr, value, world);
}

// A linear search in which the first match wins; null when there is none. The result points into
// this object's own list, so it must not be kept longer than the Fields.
const FieldSlot* Fields::findField(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const OpSlot* Fields::findOp(std::string_view name) const {
    for (auto& o : ops_)
        if (o.name == name) return &o;
    return nullptr;
}

// Props are get and set functions rather than members, like the "velocity" of a Rigidbody, and
// have a list of their own that findField() does not search.
const PropSlot* Fields::findProp(std::string_view name) const {
    for (auto& p : props_)
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

// A new alternative in Value's variant needs its own overload here, or the visit fails to compile
// or picks another overload by conversion.
std::string kindName(const Value& v) {
    struct V {
        const char* operator()(std::monostate) const { return "null"; }
        const char* operator()(bool) const { return "a boolean"; }
        const char* operator()(std::int64_t) const { return "an integer"; }
        const char* operator()(double) const { return "a number"; }
        const char* operator()(const std::string&) const { return "a string"; }
        const char* operator()(Vec2) const { return "a 2-vector"; }
        const char* operator()(Vec3) const { return "a 3-vector"; }
        const char* operator()(Color) const { return "a colour"; }
        const char* operator()(Quat) const { return "a rotation"; }
        const char* operator()(Rect) const { return "a rectangle"; }
        const char* operator()(const RefValue&) const { return "a reference"; }
        const char* operator()(const ValueList&) const { return "a list"; }
    };
    return std::visit(V{}, v.v);
}

// Gives texts such as "expected a number, got a string".
std::string mismatch(const char* want, const Value& got) {
    return std::string("expected ") + want + ", got " + kindName(got);
}

template <class T> void copyPlain(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

// T appears in no parameter, so callers must spell it out, and the compiler cannot check it
// against the casts inside get and set. Both are plain function pointers, so the lambdas passed in
// may not capture anything.
template <class T>
FieldType plain(std::string name, FieldKind kind, Value (*get)(const void*),
                std::string (*set)(void*, const Value&, World*)) {
    FieldType t;
    t.name = std::move(name);
    t.kind = kind;
    t.get = get;
    t.set = set;
    copiedByValue<T>(t);
    return t;
}

} // namespace

// Like the other types here, built on first use and then shared for the life of the program. Takes
// only a real boolean: the number 1 is refused.
const FieldType& FieldTypeOf<bool>::get() {
    static const FieldType t = plain<bool>(
        "boolean", FieldKind::Bool, [](const void* p) { return Value(*static_cast<const bool*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<bool>()) return mismatch("true or false", v);
            *static_cast<bool*>(p) = v.as<bool>();
            return {};
        });
    return t;
}

const FieldType& FieldTypeOf<int>::get() {
    static const FieldType t = plain<int>(
        "integer", FieldKind::Int, [](const void* p) { return Value(*static_cast<const int*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            // Each accepted kind goes through a double, which holds every 32-bit int exactly, so a
            // single range test serves them all.
            double d;
            if (v.is<std::int64_t>()) {
                d = double(v.as<std::int64_t>());
            } else if (v.is<double>() && std::floor(v.as<double>()) == v.as<double>()) {
                d = v.as<double>();
            } else if (v.is<bool>()) {
                d = v.as<bool>() ? 1 : 0;
            } else {
                return mismatch("an integer", v);
            }
            // Must come before the cast, which is undefined for a double outside int's range.
            // Infinity equals its own floor, gets past the test above and is stopped here.
            if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                return "integer out of range";
            *static_cast<int*>(p) = int(d);
            return {};
        });
    return t;
}

const FieldType& FieldTypeOf<float>::get() {
    static const FieldType t = plain<float>(
        "number", FieldKind::Float, [](const void* p) { return Value(*static_cast<const float*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            if (!v.isNumber()) return mismatch("a number", v);
            // Checked as a double, before anything is narrowed: 1e39 is refused, while infinity
            // skips the size test and is stored as a float infinity, unless a range on the field
            // has already refused it.
            double d = v.number();
            // Past the largest float the conversion is undefined, not infinite.
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                return "a number too large: " + formatFloat(d) + " does not fit a float";
            *static_cast<float*>(p) = float(d);
            return {};
        });
    return t;
}

// Shares its name and kind with float, but needs no size test since nothing is narrowed.
const FieldType& FieldTypeOf<double>::get() {
    static const FieldType t = plain<double>(
        "number", FieldKind::Float, [](const void* p) { return Value(*static_cast<const double*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            if (!v.isNumber()) return mismatch("a number", v);
            *static_cast<double*>(p) = v.number();
            return {};
        });
    return t;
}

const FieldType& FieldTypeOf<std::string>::get() {
    static const FieldType t = plain<std::string>(
        "string", FieldKind::String, [](const void* p) { return Value(*static_cast<const std::string*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<std::string>()) return mismatch("a string", v);
            *static_cast<std::string*>(p) = v.as<std::string>();
            return {};
        });
    return t;
}

// No conversion between sizes: a 3-vector is refused rather than cut to two parts.
const FieldType& FieldTypeOf<Vec2>::get() {
    static const FieldType t = plain<Vec2>(
        "2-vector", FieldKind::Vec2, [](const void* p) { return Value(*static_cast<const Vec2*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<Vec2>()) return mismatch("a 2-vector", v);
            *static_cast<Vec2*>(p) = v.as<Vec2>();
            return {};
        });
    return t;
}

const FieldType& FieldTypeOf<Vec3>::get() {
    static const FieldType t = plain<Vec3>(
        "3-vector", FieldKind::Vec3, [](const void* p) { return Value(*static_cast<const Vec3*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<Vec3>()) return mismatch("a 3-vector", v);
            *static_cast<Vec3*>(p) = v.as<Vec3>();
            return {};
        });
    return t;
}

const FieldType& FieldTypeOf<Color>::get() {
    static const FieldType t = plain<Color>(
        "colour", FieldKind::Color, [](const void* p) { return Value(*static_cast<const Color*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            // A 3-vector is taken as red, green and blue with full alpha, so (1, 0.5, 0) becomes
            // (1, 0.5, 0, 1). Parts are not clamped here.
            if (v.is<Color>()) {
                *static_cast<Color*>(p) = v.as<Color>();
            } else if (v.is<Vec3>()) {
                Vec3 c = v.as<Vec3>();
                *static_cast<Color*>(p) = Color{c.x, c.y, c.z, 1};
            } else {
                return mismatch("a colour", v);
            }
            return {};
        });
    return t;
}

// Reads out as Euler angles, not as a quaternion, so what get returns is a Vec3 that set accepts
// again through its first branch.
const FieldType& FieldTypeOf<Quat>::get() {
    static const FieldType t = plain<Quat>(
        "rotation", FieldKind::Quat,
        [](const void* p) { return Value(math::eulerAngles(*static_cast<const Quat*>(p))); },
        [](void* p, const Value& v, World*) -> std::string {
            // Euler angles are converted. A quaternion is scaled to unit length first, because
            // only a unit quaternion stands for a pure rotation.
            if (v.is<Vec3>()) {
                *static_cast<Quat*>(p) = math::euler(v.as<Vec3>());
            } else if (v.is<Quat>()) {
                *static_cast<Quat*>(p) = math::normalized(v.as<Quat>());
            } else {
                return mismatch("Euler angles", v);
            }
            return {};
        });
    return t;
}

const FieldType& FieldTypeOf<Rect>::get() {
    static const FieldType t = plain<Rect>(
        "rectangle", FieldKind::Rect, [](const void* p) { return Value(*static_cast<const Rect*>(p)); },
        [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<Rect>()) return mismatch("a rectangle (x, y, width, height)", v);
            *static_cast<Rect*>(p) = v.as<Rect>();
            return {};
        });
    return t;
}

// The member holds a shared pointer, but its Value is the clip's name, or null when no clip is
// set, so what is read can be assigned back by lookup.
const FieldType& FieldTypeOf<AudioClipRef>::get() {
    static const FieldType t = plain<AudioClipRef>(
        "audio clip", FieldKind::Clip,
        [](const void* p) {
            auto& c = *static_cast<const AudioClipRef*>(p);
            return c ? Value(c->name) : Value();
        },
        [](void* p, const Value& v, World* w) -> std::string {
            auto& c = *static_cast<AudioClipRef*>(p);
            // Null and the empty string both clear the clip. This comes before the world check, so
            // clearing works without a world.
            if (v.isNull() || (v.is<std::string>() && v.as<std::string>().empty())) {
                c.reset();
                return {};
            }
            if (!v.is<std::string>()) return mismatch("an audio clip name", v);
            if (!w) return "no world to look the clip up in";
            // May read the catalogues if this is the first lookup. The result goes into a local
            // first, so an unknown name reports an error and leaves the present clip in place.
            AudioClipRef found = w->assets().audioClip(v.as<std::string>());
            if (!found) return "no audio clip named \"" + v.as<std::string>() + "\"";
            c = found;
            return {};
        });
    return t;
}

} // namespace wendra
