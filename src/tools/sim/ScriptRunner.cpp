#include "tools/sim/ScriptRunner.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/PlayerControl.h"
#include "platform/ui/ScreenTexture.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>

namespace wendra {

namespace {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct ExpectFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& what) {
    throw ScriptError(what);
}

std::vector<std::string> tokenize(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool inQuote = false, have = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuote) {
            if (c == '\\' && i + 1 < line.size()) {
                cur += line[++i];
            } else if (c == '"') {
                inQuote = false;
            } else {
                cur += c;
            }
            continue;
        }
        if (c == '"') {
            inQuote = true;
            have = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (inQuote) fail("unterminated quote");
    if (have) out.push_back(cur);
    return out;
}

bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

double number(const std::string& s, const char* what) {
    double d;
    if (!parseDouble(s, d)) fail(std::string("expected a number for ") + what + ", got \"" + s + "\"");
    return d;
}

// "(1, 2, 3)", "1 2 3" or "1,2,3"
std::vector<double> numbers(std::string s) {
    for (char& c : s)
        if (c == '(' || c == ')' || c == ',') c = ' ';
    std::istringstream in(s);
    std::vector<double> out;
    std::string t;
    while (in >> t)
        out.push_back(number(t, "a vector"));
    return out;
}

const char* kEulerFields[] = {"eulerAngles", "localEulerAngles"};

} // namespace

struct ScriptRunner::Impl {
    World& world;
    std::ostream& out;
    bool trace;
    double frameTime;

    // One step along a path.
    struct Node {
        enum Kind { Object, Comp, Val, WorldNode } kind = Object;
        GameObject* obj = nullptr;
        Component* comp = nullptr;
        Value value;
        // Where a value came from, to write it back.
        Component* owner = nullptr;
        std::string field;
        const FieldType* type = nullptr;
        int sub = -1;
        bool euler = false;
        std::string worldKey;
    };

    std::vector<GameObject*> inFileOrder() {
        std::vector<GameObject*> scene, kept;
        for (GameObject* o : world.allObjects())
            (o->keptAcrossLoads() ? kept : scene).push_back(o);
        scene.insert(scene.end(), kept.begin(), kept.end());
        return scene;
    }

    GameObject* objectNamed(const std::string& name) {
        GameObject* o = name.find('/') != std::string::npos ? world.findByPath(name) : nullptr;
        if (!o) {
            for (GameObject* x : inFileOrder())
                if (x->name() == name) return x;
        }
        return o;
    }

    Node head(const std::string& h) {
        Node n;
        if (h == "World") {
            n.kind = Node::WorldNode;
            return n;
        }
        if (!h.empty() && h[0] == '@') {
            std::string type = h.substr(1);
            const ComponentInfo* info = ComponentRegistry::instance().find(type);
            if (!info) fail("unknown component type " + type);
            for (GameObject* o : inFileOrder())
                for (auto& c : o->components())
                    if (!c->destroyed() && info->isInstance(c.get())) {
                        n.kind = Node::Comp;
                        n.comp = c.get();
                        n.obj = o;
                        return n;
                    }
            fail("no object carries a " + type);
        }
        GameObject* o = objectNamed(h);
        if (!o) fail("no object named " + h);
        n.kind = Node::Object;
        n.obj = o;
        return n;
    }

    static std::vector<std::string> splitPath(const std::string& path) {
        std::vector<std::string> parts;
        std::string cur;
        for (char c : path) {
            if (c == '.') {
                parts.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        parts.push_back(cur);
        return parts;
    }

    Value worldValue(const std::string& key) {
        auto& r = world.render();
        auto& t = world.time();
        if (key == "fog") return Value(r.fog);
        if (key == "fogEndDistance") return Value(r.fogEndDistance);
        if (key == "timeScale") return Value(t.timeScale);
        if (key == "qualityLevel") return Value(r.qualityLevel);
        if (key == "brightness") return Value(r.brightness);
        if (key == "time") return Value(t.time);
        if (key == "realTime") return Value(t.realTime);
        if (key == "frameCount") return Value(std::int64_t(t.frameCount));
        if (key == "screenWidth") return Value(world.ui().screenWidth);
        if (key == "screenHeight") return Value(world.ui().screenHeight);
        fail("World has no " + key);
    }

    void setWorld(const std::string& key, const std::string& text) {
        auto& r = world.render();
        if (key == "fog")
            r.fog = parseBool(text);
        else if (key == "fogEndDistance")
            r.fogEndDistance = float(number(text, key.c_str()));
        else if (key == "timeScale")
            world.time().timeScale = float(number(text, key.c_str()));
        else if (key == "qualityLevel")
            r.setQualityLevel(int(number(text, key.c_str())));
        else if (key == "brightness")
            r.brightness = std::clamp(float(number(text, key.c_str())), -1.0f, 1.0f);
        else if (key == "screenWidth")
            world.ui().screenWidth = int(number(text, key.c_str()));
        else if (key == "screenHeight")
            world.ui().screenHeight = int(number(text, key.c_str()));
        else
            fail("World." + key + " cannot be written");
    }

    Node resolve(const std::string& path) {
        auto parts = splitPath(path);
        Node n = head(parts[0]);
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string& seg = parts[i];
            std::string so_far;
            for (std::size_t k = 0; k < i; ++k)
                so_far += (k ? "." : "") + parts[k];
            switch (n.kind) {
            case Node::WorldNode:
                n.value = worldValue(seg);
                n.worldKey = seg;
                n.kind = Node::Val;
                break;
            case Node::Object: {
                if (!ComponentRegistry::instance().find(seg))
                    fail("unknown component type " + seg + " in " + path);
                Component* c = n.obj->getComponent(seg);
                if (!c) fail(objectPath(n.obj) + " has no " + seg);
                n.kind = Node::Comp;
                n.comp = c;
                break;
            }
            case Node::Comp: {
                Fields f(true);
                n.comp->describe(f);
                Node v;
                v.kind = Node::Val;
                v.owner = n.comp;
                v.field = seg;
                if (seg == "enabled") {
                    v.value = Value(n.comp->enabled());
                } else if (const FieldSlot* s = f.findField(seg)) {
                    v.value = s->type->get(s->ptr);
                    v.type = s->type;
                    v.euler = s->type->kind == FieldKind::Quat;
                } else if (const PropSlot* p = f.findProp(seg)) {
                    v.value = p->get();
                } else if (const ComponentInfo* info = ComponentRegistry::instance().find(seg)) {
                    // Another component of the same object: a path then reads alike whether a
                    // reference on the way names an object or one of its components.
                    Node m;
                    m.kind = Node::Comp;
                    m.obj = n.obj;
                    m.comp = info->isInstance(n.comp) ? n.comp : n.obj->getComponent(seg);
                    if (!m.comp) fail(objectPath(n.obj) + " has no " + seg + " (in " + path + ")");
                    n = m;
                    break;
                } else {
                    std::string names;
                    for (auto& s : f.fields())
                        names += " " + std::string(s.name);
                    for (auto& s : f.props())
                        names += " " + std::string(s.name);
                    fail(std::string(n.comp->typeName()) + " has no field " + seg + " (has:" + names + ")");
                }
                for (const char* e : kEulerFields)
                    v.euler = v.euler || seg == e;
                v.obj = n.obj;
                n = v;
                break;
            }
            case Node::Val: {
                if (n.value.is<RefValue>()) {
                    RefValue r = n.value.as<RefValue>();
                    if (!r.object) fail(so_far + " is null");
                    // A reference to a component continues with that component's fields, one to an
                    // object with a component type.
                    Node m;
                    if (r.component) {
                        m.kind = Node::Comp;
                        m.comp = r.component;
                    } else {
                        m.kind = Node::Object;
                    }
                    m.obj = r.object;
                    n = m;
                    --i;
                    continue;
                }
                static const std::string axes = "xyzw", chans = "rgba";
                int idx = -1;
                if (seg.size() == 1) {
                    if (n.value.is<Color>() && chans.find(seg[0]) != std::string::npos)
                        idx = int(chans.find(seg[0]));
                    else if (axes.find(seg[0]) != std::string::npos)
                        idx = int(axes.find(seg[0]));
                }
                if (idx < 0 || n.sub >= 0) fail(so_far + " has no part " + seg);
                double part;
                if (n.value.is<Vec3>() && idx < 3)
                    part = n.value.as<Vec3>()[idx];
                else if (n.value.is<Vec2>() && idx < 2)
                    part = n.value.as<Vec2>()[idx];
                else if (n.value.is<Color>()) {
                    Color c = n.value.as<Color>();
                    part = idx == 0 ? c.r : idx == 1 ? c.g : idx == 2 ? c.b : c.a;
                } else
                    fail(so_far + " has no part " + seg);
                n.sub = idx;
                n.value = Value(part);
                break;
            }
            }
        }
        return n;
    }

    GameObject* target(const std::string& t) {
        Node n = resolve(t);
        if (n.kind == Node::Object || n.kind == Node::Comp) return n.obj;
        if (n.kind == Node::Val && n.value.is<RefValue>() && n.value.as<RefValue>().object)
            return n.value.as<RefValue>().object;
        fail(t + " is not an object");
    }

    Component* componentAt(const std::string& t) {
        Node n = resolve(t);
        if (n.kind == Node::Comp) return n.comp;
        if (n.kind == Node::Val && n.value.is<RefValue>() && n.value.as<RefValue>().component)
            return n.value.as<RefValue>().component;
        fail(t + " is not a component");
    }

    static bool parseBool(const std::string& s) {
        if (s == "true" || s == "on") return true;
        if (s == "false" || s == "off") return false;
        fail("expected true or false, got \"" + s + "\"");
    }

    static std::string unquote(std::string s) {
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
        return s;
    }

    // Reads text as a value of the same kind as `like`.
    Value parseLike(const Value& like, const std::string& raw, const FieldType* type) {
        std::string text = raw;
        if (text == "null" && (like.is<RefValue>() || like.isNull())) return Value();
        if (like.is<bool>()) return Value(parseBool(text));
        if (like.is<std::int64_t>()) {
            double d = number(text, "an integer");
            if (std::floor(d) != d) fail("expected an integer, got " + text);
            return Value(std::int64_t(d));
        }
        if (like.is<double>()) return Value(number(text, "a number"));
        if (like.is<std::string>() || (type && type->kind == FieldKind::Clip)) return Value(unquote(text));
        auto nums = [&](std::size_t n) {
            auto v = numbers(text);
            if (v.size() != n) fail("expected " + std::to_string(n) + " numbers, got \"" + text + "\"");
            return v;
        };
        if (like.is<Vec3>()) {
            auto v = nums(3);
            return Value(Vec3(float(v[0]), float(v[1]), float(v[2])));
        }
        if (like.is<Vec2>()) {
            auto v = nums(2);
            return Value(Vec2(float(v[0]), float(v[1])));
        }
        if (like.is<Color>()) {
            auto v = numbers(text);
            if (v.size() == 3) v.push_back(1);
            if (v.size() != 4) fail("expected a colour (r, g, b, a), got \"" + text + "\"");
            return Value(Color{float(v[0]), float(v[1]), float(v[2]), float(v[3])});
        }
        if (like.is<Rect>()) {
            auto v = nums(4);
            return Value(Rect{float(v[0]), float(v[1]), float(v[2]), float(v[3])});
        }
        if (like.is<RefValue>() ||
            (type && (type->kind == FieldKind::ObjectRef || type->kind == FieldKind::ComponentRef))) {
            Node n = resolve(unquote(text));
            if (n.kind == Node::Comp) return Value(RefValue{n.obj, n.comp});
            return Value(RefValue{target(unquote(text)), nullptr});
        }
        if (like.is<ValueList>() && type && type->element) {
            std::string inner = text;
            if (!inner.empty() && inner.front() == '[') inner.erase(0, 1);
            if (!inner.empty() && inner.back() == ']') inner.pop_back();
            ValueList list;
            std::string item;
            std::istringstream in(inner);
            Value elemLike = elementSample(*type->element);
            while (std::getline(in, item, ',')) {
                while (!item.empty() && item.front() == ' ')
                    item.erase(0, 1);
                while (!item.empty() && item.back() == ' ')
                    item.pop_back();
                if (!item.empty()) list.push_back(parseLike(elemLike, item, type->element));
            }
            return Value(std::move(list));
        }
        if (like.isNull()) {
            double d;
            if (parseDouble(text, d)) return Value(d);
            if (text == "true" || text == "false") return Value(text == "true");
            return Value(unquote(text));
        }
        fail("cannot read \"" + text + "\" as this kind of value");
    }

    static Value elementSample(const FieldType& t) {
        switch (t.kind) {
        case FieldKind::Bool:
            return Value(false);
        case FieldKind::Int:
            return Value(0);
        case FieldKind::Float:
            return Value(0.0);
        case FieldKind::String:
        case FieldKind::Clip:
            return Value(std::string());
        case FieldKind::Vec3:
        case FieldKind::Quat:
            return Value(Vec3(0));
        case FieldKind::Vec2:
            return Value(Vec2(0));
        case FieldKind::Color:
            return Value(Color{});
        case FieldKind::Rect:
            return Value(Rect{});
        default:
            return Value(RefValue{});
        }
    }

    void write(const std::string& path, const std::string& text) {
        Node n = resolve(path);
        if (n.kind != Node::Val) fail(path + " is not a field");
        if (!n.worldKey.empty()) {
            setWorld(n.worldKey, text);
            return;
        }
        Value v = parseLike(n.value, text, n.type);
        if (n.sub >= 0) {
            // Write one part of a vector or colour: read the whole, change the part, write it back.
            auto parts = splitPath(path);
            parts.pop_back();
            std::string parent;
            for (std::size_t i = 0; i < parts.size(); ++i)
                parent += (i ? "." : "") + parts[i];
            Node whole = resolve(parent);
            float x = float(v.number());
            Value w = whole.value;
            if (w.is<Vec3>()) {
                Vec3 t = w.as<Vec3>();
                t[n.sub] = x;
                w = Value(t);
            } else if (w.is<Vec2>()) {
                Vec2 t = w.as<Vec2>();
                t[n.sub] = x;
                w = Value(t);
            } else if (w.is<Color>()) {
                Color c = w.as<Color>();
                (n.sub == 0 ? c.r : n.sub == 1 ? c.g : n.sub == 2 ? c.b : c.a) = x;
                w = Value(c);
            }
            store(whole, w, path);
            return;
        }
        store(n, v, path);
    }

    void store(const Node& n, const Value& v, const std::string& path) {
        if (!n.owner) fail(path + " cannot be written");
        if (n.field == "enabled") {
            if (!v.is<bool>()) fail("enabled takes true or false");
            n.owner->setEnabled(v.as<bool>());
            return;
        }
        Fields f(true);
        n.owner->describe(f);
        std::string err;
        if (const FieldSlot* s = f.findField(n.field)) {
            Value vv = v;
            if (s->type->kind == FieldKind::Quat && v.is<Vec3>()) vv = Value(v.as<Vec3>());
            err = s->type->set(s->ptr, vv, &world);
        } else if (const PropSlot* p = f.findProp(n.field)) {
            if (!p->set) fail(path + " is read only");
            err = p->set(v);
        } else {
            fail(path + " cannot be written");
        }
        if (!err.empty()) fail(path + ": " + err);
    }

    static bool near(double a, double b, bool euler) {
        if (euler) return std::fabs(math::deltaAngle(float(a), float(b))) <= 1e-3;
        return std::fabs(a - b) <= 1e-4;
    }

    bool equal(const Value& a, const Value& b, bool euler) {
        if (a.isNumber() && b.isNumber()) return near(a.number(), b.number(), euler);
        if (a.is<Vec3>() && b.is<Vec3>()) {
            for (int i = 0; i < 3; ++i)
                if (!near(a.as<Vec3>()[i], b.as<Vec3>()[i], euler)) return false;
            return true;
        }
        if (a.is<Vec2>() && b.is<Vec2>())
            return near(a.as<Vec2>().x, b.as<Vec2>().x, false) && near(a.as<Vec2>().y, b.as<Vec2>().y, false);
        if (a.is<Color>() && b.is<Color>()) {
            Color x = a.as<Color>(), y = b.as<Color>();
            return near(x.r, y.r, false) && near(x.g, y.g, false) && near(x.b, y.b, false) &&
                   near(x.a, y.a, false);
        }
        if (a.is<RefValue>() || b.is<RefValue>() || a.isNull() || b.isNull()) {
            GameObject* x = a.is<RefValue>() ? a.as<RefValue>().object : nullptr;
            GameObject* y = b.is<RefValue>() ? b.as<RefValue>().object : nullptr;
            return x == y;
        }
        if (a.is<ValueList>() && b.is<ValueList>()) {
            auto& x = a.as<ValueList>();
            auto& y = b.as<ValueList>();
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (!equal(x[i], y[i], euler)) return false;
            return true;
        }
        if (a.is<std::string>() && b.is<std::string>()) return a.as<std::string>() == b.as<std::string>();
        if (a.is<bool>() && b.is<bool>()) return a.as<bool>() == b.as<bool>();
        if (a.is<Rect>() && b.is<Rect>()) {
            Rect x = a.as<Rect>(), y = b.as<Rect>();
            return near(x.x, y.x, false) && near(x.y, y.y, false) && near(x.width, y.width, false) &&
                   near(x.height, y.height, false);
        }
        return false;
    }

    void expect(const std::vector<std::string>& t, const std::string& line) {
        if (t.size() < 4) fail("usage: expect PATH OP VALUE");
        const std::string& path = t[1];
        const std::string& op = t[2];
        // The value is the rest of the line after the operator, so vectors may contain spaces.
        std::size_t at = line.find(" " + op + " ");
        std::string text = at == std::string::npos ? t[3] : line.substr(at + op.size() + 2);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
            text.pop_back();
        if (auto hash = text.find(" #"); hash != std::string::npos && text.find('"') == std::string::npos)
            text = text.substr(0, hash);
        Node n = resolve(path);
        if (n.kind != Node::Val) {
            // A path that ends on an object or a component compares as a reference.
            n.value = Value(RefValue{n.obj, n.kind == Node::Comp ? n.comp : nullptr});
        }
        Value want;
        if (text.rfind("=pref:", 0) == 0) {
            want = Value(std::int64_t(world.settings().getInt(text.substr(6))));
        } else if (text.rfind("=", 0) == 0) {
            Node other = resolve(text.substr(1));
            want = other.kind == Node::Val ? other.value : Value(RefValue{other.obj, nullptr});
        } else {
            want = parseLike(n.value, text, n.type);
        }
        bool ok;
        if (op == "==")
            ok = equal(n.value, want, n.euler);
        else if (op == "!=")
            ok = !equal(n.value, want, n.euler);
        else {
            if (!n.value.isNumber() || !want.isNumber()) fail(op + " compares numbers only");
            double a = n.value.number(), b = want.number();
            if (op == "<")
                ok = a < b;
            else if (op == "<=")
                ok = a <= b + 1e-4;
            else if (op == ">")
                ok = a > b;
            else if (op == ">=")
                ok = a >= b - 1e-4;
            else
                fail("unknown comparison " + op);
        }
        if (!ok)
            throw ExpectFailed("expected " + path + " " + op + " " + formatValue(want) + ", actual " +
                               formatValue(n.value));
    }

    void expectBool(bool actual, const std::string& text, const std::string& what) {
        bool want = parseBool(text);
        if (actual != want)
            throw ExpectFailed("expected " + what + " to be " + (want ? "true" : "false") + ", it is " +
                               (actual ? "true" : "false"));
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.step(frameTime);
    }

    static ClipPlayer* clips(GameObject* o) {
        for (auto& c : o->components())
            if (auto* p = dynamic_cast<ClipPlayer*>(c.get()); p && !c->destroyed()) return p;
        return nullptr;
    }

    void ignored(const std::string& t) { world.log().add(world.time().time, "ignored " + t); }

    Vec2 centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    void tap(const std::string& t) {
        GameObject* o = target(t);
        if (auto* b = control(o, "Button")) {
            if (!b->playerTap()) ignored(t);
            return;
        }
        if (auto* s = o->getComponent<ScreenTexture>()) {
            if (!o->activeInHierarchy() || !s->enabled()) {
                ignored(t);
                return;
            }
            // Where the texture is drawn and hit, its object's screen position included.
            Vec2 p = centre(s->screenRect());
            world.input().feedTouch(7, TouchPhase::Began, p, 1);
            step(1);
            world.input().feedTouch(7, TouchPhase::Ended, p, 1);
            step(1);
            return;
        }
        fail(t + " is neither a button nor a screen texture");
    }

    static PlayerControl* control(GameObject* o, const char* type) {
        Component* c = ComponentRegistry::instance().find(type) ? o->getComponent(type) : nullptr;
        return dynamic_cast<PlayerControl*>(c);
    }

    void pointer(const std::string& t, bool down) {
        if (!Button::sendPointer(*target(t), down)) ignored(t);
    }

    bool stickDown = false;
    void stick(const std::vector<std::string>& t) {
        auto& in = world.input();
        if (t.size() == 2 && t[1] == "off") {
            if (stickDown) in.feedTouch(8, TouchPhase::Ended, in.stickArea.centre);
            stickDown = false;
            return;
        }
        if (t.size() != 3) fail("usage: stick X Y | stick off");
        if (!in.stickArea.present) fail("this scene has no movement stick");
        Vec2 p = in.stickArea.centre +
                 Vec2(float(number(t[1], "x")), float(number(t[2], "y"))) * in.stickArea.radius;
        in.feedTouch(8, stickDown ? TouchPhase::Moved : TouchPhase::Began, p);
        stickDown = true;
    }

    void place(const std::vector<std::string>& t) {
        if (t.size() < 3) fail("usage: place TARGET DEST [dx dy dz] | place TARGET x y z");
        GameObject* o = target(t[1]);
        Vec3 p;
        double d;
        if (t.size() == 5 && parseDouble(t[2], d)) {
            p = Vec3(float(number(t[2], "x")), float(number(t[3], "y")), float(number(t[4], "z")));
        } else if (t.size() == 3 || t.size() == 6) {
            Transform& dest = target(t[2])->transform();
            p = dest.position();
            if (t.size() == 6) {
                Vec3 off(float(number(t[3], "dx")), float(number(t[4], "dy")), float(number(t[5], "dz")));
                p += dest.right() * off.x + dest.up() * off.y + dest.forward() * off.z;
            }
        } else {
            fail("usage: place TARGET DEST [dx dy dz] | place TARGET x y z");
        }
        o->transform().setPosition(p);
    }

    void face(const std::vector<std::string>& t) {
        if (t.size() != 3) fail("usage: face TARGET DEST");
        GameObject* o = target(t[1]);
        Vec3 to = target(t[2])->transform().position();
        Transform& tr = o->transform();
        Vec3 flat = to - tr.position();
        flat.y = 0;
        if (glm::length(flat) > 1e-4f) tr.setRotation(math::lookRotation(flat));
        // A camera below the body tilts to look at the point, as a player's head would.
        for (Transform* child : o->transform().children()) {
            GameObject* cam = nullptr;
            std::function<void(GameObject*)> seek = [&](GameObject* g) {
                if (cam) return;
                if (g->getComponent("Camera")) cam = g;
                for (Transform* c : g->transform().children())
                    seek(&c->gameObject());
            };
            seek(&child->gameObject());
            if (cam) {
                Transform& head = cam->transform();
                head.setRotation(math::lookRotation(to - head.position()));
                break;
            }
        }
    }

    struct Event {
        const EventLog::Entry* entry;
        std::string line;
    };
    // When the last log command ran, for the failures of the checks.
    double logSince = 0;
    // The events every log command looks at: those after the last log command (or since the
    // script began). Taking them moves the cursor past all of them, shown or not.
    std::vector<Event> takeEvents() {
        EventLog& log = world.log();
        std::size_t from = log.taken();
        std::vector<std::string> lines = log.takeLines();
        std::vector<Event> events;
        for (std::size_t i = 0; i < lines.size(); ++i)
            events.push_back({&log.entries()[from + i], std::move(lines[i])});
        return events;
    }
    std::string sinceText() const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "t=%.2f", logSince);
        return buf;
    }
    void markLogRead() { logSince = world.time().time; }

    static std::vector<std::string> texts(const std::vector<std::string>& t, const char* usage) {
        if (t.size() < 2) fail(std::string("usage: ") + usage);
        for (std::size_t i = 1; i < t.size(); ++i)
            if (t[i].empty()) fail("an empty text would match every event");
        return {t.begin() + 1, t.end()};
    }

    static bool contains(const Event& e, const std::string& text) {
        return e.entry->text.find(text) != std::string::npos;
    }

    void logEvents(const std::vector<std::string>& t) {
        auto filters = t.size() > 1 ? texts(t, "log [TEXT...]") : std::vector<std::string>{};
        for (const Event& e : takeEvents()) {
            bool shown = filters.empty();
            for (const std::string& f : filters)
                shown = shown || contains(e, f);
            if (shown) out << e.line << "\n";
        }
        markLogRead();
    }

    void expectLog(const std::vector<std::string>& t) {
        auto wanted = texts(t, "expect-log TEXT...");
        auto events = takeEvents();
        std::size_t at = 0;
        std::string after = "since " + sinceText();
        for (const std::string& w : wanted) {
            while (at < events.size() && !contains(events[at], w))
                ++at;
            if (at == events.size())
                throw ExpectFailed("expected an event containing \"" + w + "\" " + after +
                                   ", none was logged");
            after = "after " + events[at].line;
            ++at;
        }
        markLogRead();
    }

    void expectNoLog(const std::vector<std::string>& t) {
        auto unwanted = texts(t, "expect-no-log TEXT...");
        for (const Event& e : takeEvents())
            for (const std::string& u : unwanted)
                if (contains(e, u))
                    throw ExpectFailed("expected no event containing \"" + u + "\" since " + sinceText() +
                                       ", logged: " + e.line);
        markLogRead();
    }

    // The line without its comment, quotes left as they are.
    static std::string withoutComment(const std::string& line) {
        bool inQuote = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (inQuote && line[i] == '\\') {
                ++i;
            } else if (line[i] == '"') {
                inQuote = !inQuote;
            } else if (line[i] == '#' && !inQuote) {
                return line.substr(0, i);
            }
        }
        return line;
    }

    // wait-until[-X] ARGS [within SECONDS] runs frames until expect[-X] ARGS would pass.
    void waitUntil(const std::vector<std::string>& t, const std::string& line) {
        static const char* kWaitable[] = {
            "expect",      "expect-active", "expect-visible", "expect-enabled", "expect-tag",
            "expect-name", "expect-exists", "expect-scene",   "expect-playing", "expect-pref"};
        const std::string check = "expect" + t[0].substr(std::strlen("wait-until"));
        bool waitable = false;
        for (const char* w : kWaitable)
            waitable = waitable || check == w;
        if (!waitable) fail("unknown command " + t[0]);

        std::vector<std::string> cond = t;
        std::string condLine = withoutComment(line);
        double limit = kDefaultWait;
        if (cond.back() == "within") fail("usage: " + t[0] + " ... within SECONDS");
        if (cond.size() >= 3 && cond[cond.size() - 2] == "within") {
            limit = number(cond.back(), "seconds");
            if (!(limit > 0) || !std::isfinite(limit)) fail("within takes a positive, finite time");
            cond.resize(cond.size() - 2);
            condLine.erase(condLine.rfind("within"));
        }
        cond[0] = check;
        condLine.replace(condLine.find(t[0]), t[0].size(), check);

        const int frames = int(std::clamp(std::round(limit / frameTime), 1.0, 1e9));
        for (int f = 0;; ++f) {
            try {
                exec(cond, condLine);
                return;
            } catch (const ExpectFailed& e) {
                if (f >= frames) {
                    char waited[32];
                    std::snprintf(waited, sizeof waited, "%.2f", f * frameTime);
                    throw ExpectFailed(std::string("waited ") + waited + " s: " + e.what());
                }
            } catch (const ScriptError& e) {
                // The expect's own usage, told as the wait's.
                std::string what = e.what(), usage = "usage: " + check;
                if (what.rfind(usage, 0) != 0) throw;
                fail("usage: " + t[0] + what.substr(usage.size()) + " [within SECONDS]");
            }
            step(1);
        }
    }
    static constexpr double kDefaultWait = 30;

    void exec(const std::vector<std::string>& t, const std::string& line) {
        const std::string& c = t[0];
        auto need = [&](std::size_t n, const char* usage) {
            if (t.size() != n) fail(std::string("usage: ") + usage);
        };
        if (c == "seed") {
            need(2, "seed N");
            world.random().setSeed(std::uint64_t(number(t[1], "seed")));
        } else if (c == "pref") {
            need(3, "pref KEY VALUE");
            world.setSettingUnlogged(t[1], std::int32_t(number(t[2], "a setting")));
        } else if (c == "expect-pref") {
            need(3, "expect-pref KEY VALUE");
            int have = world.settings().getInt(t[1]);
            int want = int(number(t[2], "a setting"));
            if (have != want)
                throw ExpectFailed("expected setting " + t[1] + " == " + std::to_string(want) + ", actual " +
                                   std::to_string(have));
        } else if (c == "start") {
            need(1, "start");
            world.scenes().loadSceneNow(world.scenes().buildList().at(0));
        } else if (c == "load") {
            need(2, "load SCENE");
            world.scenes().loadSceneNow(t[1]);
        } else if (c == "run") {
            need(2, "run SECONDS");
            double s = number(t[1], "seconds");
            if (!(s >= 0) || !std::isfinite(s)) fail("run takes a positive time");
            step(int(std::llround(s / frameTime)));
        } else if (c == "frames") {
            need(2, "frames N");
            step(int(number(t[1], "frames")));
        } else if (c == "tap") {
            need(2, "tap TARGET");
            tap(t[1]);
        } else if (c == "press" || c == "release") {
            need(2, "press TARGET | release TARGET");
            pointer(t[1], c == "press");
        } else if (c == "choose") {
            need(3, "choose TARGET N");
            GameObject* o = target(t[1]);
            auto* d = control(o, "Dropdown");
            if (!d) fail(t[1] + " is not a dropdown");
            if (!d->playerChoose(int(number(t[2], "an entry")))) ignored(t[1]);
        } else if (c == "toggle") {
            need(3, "toggle TARGET on|off");
            GameObject* o = target(t[1]);
            auto* g = control(o, "Toggle");
            if (!g) fail(t[1] + " is not a toggle");
            if (!g->playerToggle(parseBool(t[2]))) ignored(t[1]);
        } else if (c == "slide") {
            need(3, "slide TARGET VALUE");
            GameObject* o = target(t[1]);
            if (!o->activeInHierarchy()) {
                ignored(t[1]);
                return;
            }
            world.ui().pushSliderValue(objectPath(o), float(number(t[2], "a slider value")));
            step(1);
        } else if (c == "touch") {
            if (t.size() != 5 && t.size() != 6) fail("usage: touch PHASE X Y FINGER [TAPS]");
            static const std::pair<const char*, TouchPhase> phases[] = {
                {"began", TouchPhase::Began},           {"moved", TouchPhase::Moved},
                {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
                {"cancelled", TouchPhase::Canceled},    {"canceled", TouchPhase::Canceled}};
            TouchPhase ph{};
            bool found = false;
            for (auto& [n, p] : phases)
                if (t[1] == n) {
                    ph = p;
                    found = true;
                }
            if (!found) fail("unknown touch phase " + t[1]);
            world.input().feedTouch(int(number(t[4], "finger")), ph,
                                    {float(number(t[2], "x")), float(number(t[3], "y"))},
                                    t.size() == 6 ? int(number(t[5], "taps")) : 1);
        } else if (c == "stick") {
            stick(t);
        } else if (c == "look") {
            need(3, "look X Y");
            world.input().setAxis("Horizontal", float(number(t[1], "x")));
            world.input().setAxis("Vertical", float(number(t[2], "y")));
        } else if (c == "tilt") {
            need(4, "tilt X Y Z");
            world.input().setAcceleration(
                {float(number(t[1], "x")), float(number(t[2], "y")), float(number(t[3], "z"))});
        } else if (c == "place") {
            place(t);
        } else if (c == "face") {
            face(t);
        } else if (c == "set") {
            if (t.size() < 3) fail("usage: set PATH VALUE");
            std::size_t at = line.find(t[1]);
            std::string value =
                line.substr(line.find_first_not_of(' ', at + t[1].size() + (line[at - 1] == '"' ? 1 : 0)));
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r'))
                value.pop_back();
            write(t[1], value);
        } else if (c == "call") {
            need(2, "call PATH");
            auto dot = t[1].rfind('.');
            if (dot == std::string::npos) fail("usage: call TARGET.Component.operation");
            Component* comp = componentAt(t[1].substr(0, dot));
            if (!comp->callOperation(t[1].substr(dot + 1)))
                fail(std::string(comp->typeName()) + " has no operation " + t[1].substr(dot + 1));
        } else if (c == "play") {
            need(3, "play TARGET CLIP");
            auto* a = clips(target(t[1]));
            if (!a) fail(t[1] + " has no Animation");
            if (!a->hasClip(t[2])) fail(t[1] + " has no clip " + t[2]);
            a->playClip(t[2]);
        } else if (c == "enable") {
            need(3, "enable PATH on|off");
            componentAt(t[1])->setEnabled(parseBool(t[2]));
        } else if (c == "get") {
            need(2, "get PATH");
            Node n = resolve(t[1]);
            Value v = n.kind == Node::Val ? n.value : Value(RefValue{n.obj, nullptr});
            out << t[1] << " = " << formatValue(v) << "\n";
        } else if (c == "expect") {
            expect(t, line);
        } else if (c == "expect-active") {
            need(3, "expect-active TARGET true|false");
            expectBool(target(t[1])->activeSelf(), t[2], t[1] + " active");
        } else if (c == "expect-visible") {
            need(3, "expect-visible TARGET true|false");
            expectBool(target(t[1])->activeInHierarchy(), t[2], t[1] + " visible");
        } else if (c == "expect-enabled") {
            need(3, "expect-enabled PATH true|false");
            expectBool(componentAt(t[1])->enabled(), t[2], t[1] + " enabled");
        } else if (c == "expect-tag" || c == "expect-name") {
            bool neg = t.size() == 4 && t[2] == "!=";
            if (t.size() != 3 && !neg) fail("usage: " + c + " TARGET [!=] VALUE");
            GameObject* o = target(t[1]);
            const std::string& have = c == "expect-tag" ? o->tag() : o->name();
            const std::string& want = t.back();
            if ((have == want) == neg)
                throw ExpectFailed("expected " + c.substr(7) + " of " + t[1] + (neg ? " != " : " == ") +
                                   want + ", actual " + have);
        } else if (c == "expect-exists") {
            need(3, "expect-exists NAME true|false");
            expectBool(world.find(t[1]) != nullptr, t[2], "an active object named " + t[1]);
        } else if (c == "expect-scene") {
            need(2, "expect-scene NAME");
            if (world.scenes().currentName() != t[1])
                throw ExpectFailed("expected scene " + t[1] + ", actual " + world.scenes().currentName());
        } else if (c == "expect-playing") {
            need(4, "expect-playing TARGET CLIP true|false");
            auto* a = clips(target(t[1]));
            if (!a) fail(t[1] + " has no Animation");
            if (!a->hasClip(t[2])) fail(t[1] + " has no clip " + t[2]);
            expectBool(a->isClipPlaying(t[2]), t[3], t[1] + " playing " + t[2]);
        } else if (c == "log") {
            logEvents(t);
        } else if (c == "expect-log") {
            expectLog(t);
        } else if (c == "expect-no-log") {
            expectNoLog(t);
        } else if (c.rfind("wait-until", 0) == 0) {
            waitUntil(t, line);
        } else {
            fail("unknown command " + c);
        }
    }
};

ScriptRunner::ScriptRunner(World& world, std::ostream& out, std::ostream& err)
    : world_(world), out_(out), err_(err) {}

int ScriptRunner::run(std::istream& script, const std::string& name) {
    Impl impl{world_, out_, trace_, frameTime};
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string where = name + ":" + std::to_string(number);
        try {
            auto tokens = tokenize(line);
            if (tokens.empty()) continue;
            if (trace_) out_ << "> " << line << "\n";
            impl.exec(tokens, line);
        } catch (const ExpectFailed& e) {
            out_.flush();
            err_ << where << ": expect failed: " << e.what() << "\n  " << line << "\n";
            return 1;
        } catch (const ScriptError& e) {
            out_.flush();
            err_ << where << ": script error: " << e.what() << "\n  " << line << "\n";
            return 2;
        } catch (const SceneError& e) {
            out_.flush();
            err_ << where << ": the scene could not be loaded:\n";
            for (auto& f : e.faults())
                err_ << "  " << f << "\n";
            return 3;
        } catch (const std::exception& e) {
            out_.flush();
            err_ << where << ": the game failed: " << e.what() << "\n  " << line << "\n";
            return 4;
        }
    }
    return 0;
}

} // namespace wendra
