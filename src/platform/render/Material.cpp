/*
 * Turns a material into its one-string scene form and back, and offers that form to the field
 * system as a string. Reading cuts the text at semicolons, splits each part into key and value and
 * fills a fresh Material. Writing emits parts that the reader accepts. The main colour has its own
 * member while other colour properties sit in a map, and the colour accessors hide that split.
 */
#include "platform/render/Material.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace wendra {

Color Material::getColor(std::string_view property) const {
    if (property == "_Color") return color;
    // A lookup leaves the map as it was, where operator[] would add an entry that formatMaterial
    // then writes out.
    auto it = colors.find(property);
    return it == colors.end() ? Color{} : it->second;
}

void Material::setColor(std::string_view property, Color c) {
    if (property == "_Color")
        color = c;
    else
        colors[std::string(property)] = c;
}

bool Material::hasColor(std::string_view property) const {
    return property == "_Color" || colors.find(property) != colors.end();
}

namespace {

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// Brackets and commas become spaces, so "(1, 0.5)" and "1 0.5" both give two numbers. Blank text
// succeeds with none, which is why callers check the count as well.
bool numbers(const std::string& text, std::vector<float>& out) {
    std::string s = text;
    for (char& c : s)
        if (c == '(' || c == ')' || c == ',') c = ' ';
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        if (i == s.size()) break;
        float v = 0;
        // from_chars ignores the locale, so the decimal sign is a point on any machine.
        auto r = std::from_chars(s.data() + i, s.data() + s.size(), v);
        if (r.ec != std::errc()) return false;
        out.push_back(v);
        i = std::size_t(r.ptr - s.data());
        // A number must end at a space or the end of the text: "1x" parses as 1, stops at the x
        // and is refused.
        if (i < s.size() && s[i] != ' ') return false;
    }
    return true;
}

std::string vec2Text(Vec2 v) {
    return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ")";
}

} // namespace

// Parts left out take Material's defaults, not the old values of out. An error returns before out
// is assigned, so a failed parse leaves it untouched. When a key is repeated, the last one wins.
std::string parseMaterial(const std::string& text, Material& out) {
    Material m;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string part = trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        // Empty parts are skipped, so a trailing semicolon is harmless and an empty text yields a
        // default material.
        if (part.empty()) continue;
        // Splits at the first equals sign; later ones stay in the value.
        std::size_t eq = part.find('=');
        if (eq == std::string::npos) return "material part \"" + part + "\": expected key=value";
        std::string key = trim(std::string_view(part).substr(0, eq));
        std::string value = trim(std::string_view(part).substr(eq + 1));
        std::vector<float> n;
        if (key == "shader") {
            if (value.empty()) return "material: shader needs a name";
            m.shader = value;
        } else if (key == "texture") {
            m.mainTexture = value;
        } else if (key == "color" || (!key.empty() && key[0] == '_' && key != "_MainTex")) {
            if (!numbers(value, n) || (n.size() != 3 && n.size() != 4))
                return "material " + key + ": expected a colour (r, g, b) or (r, g, b, a), got \"" + value +
                       "\"";
            // Three numbers mean opaque: "(1, 0, 0)" gets alpha 1. Both "color" and "_Color" end
            // up in the main colour.
            m.setColor(key == "color" ? "_Color" : key, Color{n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f});
        } else if (key == "_MainTex") {
            m.mainTexture = value;
        } else if (key == "offset" || key == "scale") {
            if (!numbers(value, n) || n.size() != 2)
                return "material " + key + ": expected (x, y), got \"" + value + "\"";
            (key == "offset" ? m.textureOffset : m.textureScale) = Vec2(n[0], n[1]);
        } else if (key == "queue") {
            // Within an int's range before it becomes one: a float past it has no int to be.
            if (!numbers(value, n) || n.size() != 1 || !(n[0] >= -2147483648.0f && n[0] < 2147483648.0f) ||
                std::trunc(n[0]) != n[0])
                return "material queue: expected a whole number, got \"" + value + "\"";
            // The cast is defined here because the check above admits only whole numbers within
            // int's range; its negated comparison also turns away NaN.
            m.renderQueue = int(n[0]);
        } else {
            return "material: unknown part \"" + key +
                   "\" (parts: shader, color, texture, offset, scale, queue, _AnyColorProperty)";
        }
    }
    out = std::move(m);
    return {};
}

std::string formatMaterial(const Material& m) {
    std::string s = "shader=" + m.shader + "; color=" + formatValue(Value(m.color));
    // Texture, offset and scale are dropped at their defaults, which parsing restores. The values
    // compared here must therefore match the initializers in Material.
    if (!m.mainTexture.empty()) s += "; texture=" + m.mainTexture;
    if (m.textureOffset != Vec2(0, 0)) s += "; offset=" + vec2Text(m.textureOffset);
    if (m.textureScale != Vec2(1, 1)) s += "; scale=" + vec2Text(m.textureScale);
    s += "; queue=" + std::to_string(m.renderQueue);
    for (auto& [k, c] : m.colors)
        s += "; " + k + "=" + formatValue(Value(c));
    return s;
}

const FieldType& FieldTypeOf<Material>::get() {
    static const FieldType t = [] {
        FieldType t;
        t.name = "material";
        t.kind = FieldKind::String;
        t.get = [](const void* p) { return Value(formatMaterial(*static_cast<const Material*>(p))); };
        t.set = [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<std::string>()) return "expected a material \"shader=...; color=(r, g, b, a); ...\"";
            // The parser's error text is passed on as the field's own, empty on success.
            return parseMaterial(v.as<std::string>(), *static_cast<Material*>(p));
        };
        copiedByValue<Material>(t);
        return t;
    }();
    return t;
}

} // namespace wendra
