/*
 * Turns scene text into animation clip references and plugs that reading into the field system.
 * Text with a brace is parsed on the spot as an inline clip; any other text is a name looked up in
 * the world's assets. Errors travel back as text, with an empty string meaning success, and the
 * target is written only on success.
 */
#include "platform/animation/AnimationClipField.h"

#include "platform/core/World.h"

namespace wendra {

namespace {
std::string trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
} // namespace

std::string readAnimationClip(const std::string& text, World* world, AnimationClipRef& out) {
    std::size_t brace = text.find('{');
    if (brace != std::string::npos) {
        // For "FlapOpen {...}" the brace is at index 9, so the name is "FlapOpen" and the JSON
        // starts at the brace itself.
        std::string name = trimmed(text.substr(0, brace));
        if (name.empty()) return "an inline animation clip needs a name before its {...}";
        AnimationClip clip;
        std::string err = parseAnimationClipJson(name, text.substr(brace), clip);
        if (!err.empty()) return "inline animation clip \"" + name + "\": " + err;
        out = std::make_shared<const AnimationClip>(std::move(clip));
        return {};
    }
    std::string name = trimmed(text);
    // Only a catalogue name needs the world; an inline clip has already returned above without
    // one.
    if (!world) return "no world to look the animation clip up in";
    AnimationClipRef found = world->assets().animationClip(name);
    if (!found) return "no animation clip named \"" + name + "\"";
    out = std::move(found);
    return {};
}

const FieldType& FieldTypeOf<AnimationClipRef>::get() {
    static const FieldType t = [] {
        FieldType t;
        t.name = "animation clip";
        t.kind = FieldKind::Clip;
        t.get = [](const void* p) {
            auto& c = *static_cast<const AnimationClipRef*>(p);
            return c ? Value(c->name) : Value();
        };
        t.set = [](void* p, const Value& v, World* w) -> std::string {
            auto& c = *static_cast<AnimationClipRef*>(p);
            // Null or blank text clears the field, so it never reaches the catalogue as an empty
            // name.
            if (v.isNull() || (v.is<std::string>() && trimmed(v.as<std::string>()).empty())) {
                c.reset();
                return {};
            }
            if (!v.is<std::string>()) return "expected an animation clip name";
            // Reading into a local keeps the field's old clip when the text is refused.
            AnimationClipRef read;
            std::string err = readAnimationClip(v.as<std::string>(), w, read);
            if (!err.empty()) return err;
            c = std::move(read);
            return {};
        };
        copiedByValue<AnimationClipRef>(t);
        return t;
    }();
    return t;
}

} // namespace wendra
