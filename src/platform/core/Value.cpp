/*
 * Turns dynamic values into the text that scripts and tools read. formatValue dispatches on the
 * type the variant holds; vectors, colours, rotations and rectangles go through formatFloat for
 * each number, references through objectPath, and lists call formatValue again for each item.
 */
#include "platform/core/Value.h"

#include "platform/core/GameObject.h"

#include <charconv>
#include <cmath>

namespace wendra {

std::string formatFloat(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[64];
    // Most fields are floats: print the shortest text that reads back to the same float.
    float f = float(value);
    std::to_chars_result r;
    // A value that came from a float is printed as one: 0.1f widened to double would otherwise
    // read 0.10000000149011612 instead of 0.1. A double that a float cannot hold exactly keeps its
    // full precision.
    if (double(f) == value) {
        r = std::to_chars(buf, buf + sizeof buf, f);
    } else {
        r = std::to_chars(buf, buf + sizeof buf, value);
    }
    std::string s(buf, r.ptr);
    // Negative zero prints like zero, so equal values give equal text.
    if (s == "-0") s = "0";
    return s;
}

// Builds the path from the object up to its root by putting each parent's name in front, as in
// "Player/Head". Names are not escaped, so a slash within a name looks like a level.
std::string objectPath(const GameObject* object) {
    if (!object) return "null";
    std::string path = object->name();
    for (const Transform* t = object->transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

namespace {
// Escapes quotes, backslashes and newlines, which keeps a string on one line; other control
// characters pass through unchanged.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}
} // namespace

std::string formatValue(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return formatFloat(d); }
        std::string operator()(const std::string& s) const { return quote(s); }
        std::string operator()(Vec2 v) const {
            return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ")";
        }
        std::string operator()(Vec3 v) const {
            return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ", " + formatFloat(v.z) + ")";
        }
        std::string operator()(Color c) const {
            return "(" + formatFloat(c.r) + ", " + formatFloat(c.g) + ", " + formatFloat(c.b) + ", " +
                   formatFloat(c.a) + ")";
        }
        std::string operator()(Quat q) const {
            return "(" + formatFloat(q.x) + ", " + formatFloat(q.y) + ", " + formatFloat(q.z) + ", " +
                   formatFloat(q.w) + ")";
        }
        std::string operator()(Rect r) const {
            return "(" + formatFloat(r.x) + ", " + formatFloat(r.y) + ", " + formatFloat(r.width) + ", " +
                   formatFloat(r.height) + ")";
        }
        // A component reference prints its owner's path only, so two components on one object read
        // the same.
        std::string operator()(const RefValue& r) const { return r.object ? objectPath(r.object) : "null"; }
        std::string operator()(const ValueList& l) const {
            std::string out = "[";
            for (std::size_t i = 0; i < l.size(); ++i)
                out += (i ? ", " : "") + formatValue(l[i]);
            return out + "]";
        }
    };
    return std::visit(Visitor{}, value.v);
}

} // namespace wendra
