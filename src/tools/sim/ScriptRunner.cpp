/*
 * Runs a text script against a World, one command a line, and turns the first failure into a
 * status. run splits a line with tokenize and hands it to Impl::exec, which checks the words and
 * calls the matching helper. Commands that name something in the game go through resolve, which
 * walks a dotted path to an object, a component or a value; set, get and expect build on it.
 * Frames are run by step alone. Impl keeps what lasts between commands: the track and its trail,
 * the stick's finger and the time of the last log command.
 */
#include "tools/sim/ScriptRunner.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsKey.h"
#include "platform/settings/SettingsStore.h"
#include "platform/system/Application.h"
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
#include <limits>
#include <sstream>

namespace wendra {

namespace {

// A mistake in the script itself, such as an unknown name or a number out of range. It is kept
// apart from ExpectFailed because run gives the two different statuses, and because a ScriptError
// ends a wait at once.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A check that was understood and did not hold, which may still come true in a later frame. Throw
// it for the state of the game and call fail for the wording of the script, or a wait would go on
// over a mistake that no frame can mend.
struct ExpectFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets functions that end in fail, such as worldValue and target, do without a
// return after it.
[[noreturn]] void fail(const std::string& what) {
    throw ScriptError(what);
}

// A script line in words. Quotes group what has spaces, also as a part of a word:
// "Main Camera".Camera.fieldOfView is one word, the path Main Camera.Camera.fieldOfView.
struct Line {
    // Runs in step with quoted, one flag for each word. tokenize pushes to both and resize cuts
    // both; code that changes one has to change the other.
    std::vector<std::string> words;
    // The word was one quoted string and nothing else: "3" is the text 3, not a number.
    std::vector<bool> quoted;

    // What a command takes from its `from`th word on: one word as it is, several joined by one
    // space, so a vector may be written (1, 2, 3).
    struct Rest {
        std::string text;
        bool quoted = false;
    };
    Rest from(std::size_t first) const {
        // A single word keeps its quoted flag. Joined words lose it, so "1" "2" reads as the plain
        // text 1 2. Callers check the word count first, since a start past the end gives empty
        // text.
        if (first + 1 == words.size()) return {words[first], quoted[first]};
        Rest r;
        for (std::size_t i = first; i < words.size(); ++i)
            r.text += (i > first ? " " : "") + words[i];
        return r;
    }
    void resize(std::size_t n) {
        words.resize(n);
        quoted.resize(n);
    }
};

// Goes through the characters once, with cur as the word so far. have says that a word has begun,
// plain that some of it stood outside quotes. A blank line or a mere comment gives no words, and
// run skips it.
Line tokenize(const std::string& text) {
    Line out;
    std::string cur;
    bool inQuote = false, have = false, plain = false;
    auto end = [&] {
        if (have) {
            out.words.push_back(cur);
            out.quoted.push_back(!plain);
        }
        cur.clear();
        have = plain = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inQuote) {
            if (c == '\\' && i + 1 < text.size()) {
                // The backslash is dropped and the next character taken as it stands, so a quote
                // or a backslash can be part of a string. There are no other escapes: \n gives the
                // letter n.
                cur += text[++i];
            } else if (c == '"') {
                inQuote = false;
            } else {
                cur += c;
            }
            continue;
        }
        if (c == '"') {
            inQuote = true;
            // Text before the quote makes the word a path, not a quoted string.
            plain = plain || have;
            // Set at the opening quote and not at the first character, so that "" still makes a
            // word, an empty one.
            have = true;
        } else if (c == '#') {
            // Outside quotes a # ends the line even in the middle of a word: door#2 reads as door.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            end();
        } else {
            cur += c;
            have = plain = true;
        }
    }
    // A string has to close on its own line, because run passes one line at a time.
    if (inQuote) fail("unterminated quote");
    end();
    return out;
}

// Takes the text only if the whole of it is a number, so 3m is refused. from_chars does not depend
// on the locale. It reads inf and nan as well, and refusing those is left to the callers.
bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    // from_chars takes no plus sign; one before a minus is no number either.
    if (*b == '+' && s.size() > 1 && s[1] != '-') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The result can be infinite or NaN. Callers bound it with comparisons written so that a NaN fails
// them; a new caller has to do the same.
double number(const std::string& s, const char* what) {
    double d;
    if (!parseDouble(s, d)) fail(std::string("expected a number for ") + what + ", got \"" + s + "\"");
    return d;
}

// The numbers a script gives the game, read by kind, so that none reaches a conversion it does not
// fit: every count, integer, float and screen point of a script goes through one of these.

std::int64_t wholeNumber(const std::string& s, const char* what, std::int64_t lo, std::int64_t hi) {
    // Exact where it is written as an integer; "1e3" is a whole number too.
    const char* b = s.data() + (s.size() > 1 && s[0] == '+' && s[1] != '-' ? 1 : 0);
    const char* e = s.data() + s.size();
    std::int64_t i = 0;
    // The integer reading comes first because a double would round large values above 2^53. For
    // 1e3 it stops at the e, the whole-text test fails, and the text is read as the double 1000
    // and converted.
    auto r = std::from_chars(b, e, i);
    bool ok = r.ec == std::errc() && r.ptr == e;
    if (!ok) {
        const double d = number(s, what);
        // The bounds are tested before the cast, since converting a double outside the range of
        // int64 is undefined. 2^63 is one more than the largest int64, hence the strict upper
        // comparison. 2.5 fails at floor.
        ok = std::floor(d) == d && d >= -0x1p63 && d < 0x1p63;
        if (ok) i = std::int64_t(d);
    }
    if (!ok || i < lo || i > hi)
        fail("expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + " for " +
             what + ", got \"" + s + "\"");
    return i;
}

// Frames, dropdown entries, taps, screen sizes.
int count(const std::string& s, const char* what) {
    // Zero is allowed, and the upper limit fits an int, so the narrowing loses nothing.
    return int(wholeNumber(s, what, 0, std::numeric_limits<std::int32_t>::max()));
}

// Settings, fingers, quality levels, integer fields.
std::int32_t int32(const std::string& s, const char* what) {
    return std::int32_t(wholeNumber(s, what, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()));
}

// Every number the game keeps is a float: times, speeds, axes, positions, slider values. Kept as a
// double, so that an expect compares against exactly what was written.
double finite(const std::string& s, const char* what) {
    const double d = number(s, what);
    // Written as a negation so that NaN is refused too: it compares false with everything. The
    // limit is that of float because many callers narrow the result to one.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        fail(std::string("expected a finite number (at most 3.4e38 either way) for ") + what + ", got \"" +
             s + "\"");
    return d;
}

// A point on the screen in pixels: far off the screen is a fair test of a touch, but the distances
// the controls work out from it must stay finite.
constexpr double kMaxCoordinate = 1e6;
float coordinate(const std::string& s, const char* what) {
    const double d = number(s, what);
    if (!(std::fabs(d) <= kMaxCoordinate))
        fail(std::string("expected a screen coordinate from -1000000 to 1000000 for ") + what + ", got \"" +
             s + "\"");
    return float(d);
}

// "(1, 2, 3)", "1 2 3" or "1,2,3"
std::vector<double> numbers(std::string s) {
    // Brackets and commas simply become blanks, so the notation itself is not checked and (1, 2, 3
    // reads like 1 2 3. How many numbers there should be is for the caller to test.
    for (char& c : s)
        if (c == '(' || c == ')' || c == ',') c = ' ';
    std::istringstream in(s);
    std::vector<double> out;
    std::string t;
    while (in >> t)
        out.push_back(finite(t, "a vector"));
    return out;
}

// Names of fields that hold angles. resolve marks their values as euler, and near then compares
// them around the circle.
const char* kEulerFields[] = {"eulerAngles", "localEulerAngles"};

} // namespace

// Has no constructor: run fills the first six data members by position. A member added before
// trail would shift what those initialisers mean.
struct ScriptRunner::Impl {
    World& world;
    std::ostream& out;
    bool trace;
    double frameTime;

    // One step along a path.
    struct Node {
        // Tells which members count. Object uses obj, Comp uses comp and obj, and Val uses value
        // and its origin below. WorldNode is the bare word World, which has no value until a key
        // follows.
        enum Kind { Object, Comp, Val, WorldNode } kind = Object;
        GameObject* obj = nullptr;
        Component* comp = nullptr;
        Value value;
        // Where a value came from, to write it back.
        Component* owner = nullptr;
        std::string field;
        const FieldType* type = nullptr;
        // Index of the part taken, or -1 for a whole value. After .y it is 1: value then holds
        // that one number, while owner, field and type still describe the whole vector.
        int sub = -1;
        bool euler = false;
        // Set for values of World, which have no owning component; it makes write go to setWorld
        // instead of store.
        std::string worldKey;
    };

    // Puts the objects kept across loads after those of the scene and leaves the order within both
    // groups alone. Lookups take the first match, so a scene object wins over a kept one of the
    // same name.
    std::vector<GameObject*> inFileOrder() {
        std::vector<GameObject*> scene, kept;
        for (GameObject* o : world.allObjects())
            (o->keptAcrossLoads() ? kept : scene).push_back(o);
        scene.insert(scene.end(), kept.begin(), kept.end());
        return scene;
    }

    GameObject* objectNamed(const std::string& name) {
        // A name with a slash is tried as a path first. If that finds nothing it is compared as a
        // plain name, since the slash may belong to the name.
        GameObject* o = name.find('/') != std::string::npos ? world.findByPath(name) : nullptr;
        if (!o) {
            for (GameObject* x : inFileOrder())
                if (x->name() == name) return x;
        }
        return o;
    }

    // Reads the first segment of a path: the word World, @Type for the first component of that
    // type not yet destroyed, or an object's name. World is tested first, so an object called
    // World is not reached by its name here.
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

    // Splits at every dot and keeps empty segments. Quotes are gone by this time, so a dot inside
    // a quoted name separates as well. Even an empty path gives one part, which is why resolve may
    // use parts[0] unchecked.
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

    // Keys found here but not in setWorld, such as time and frameCount, can be read and compared
    // but not set.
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
        if (key == "device") return Value(std::string(enumName(world.app().device)));
        fail("World has no " + key);
    }

    // Numbers pass the reader for their kind before they are narrowed. Brightness is clamped
    // afterwards, so 3 is stored as 1 without complaint, whereas a negative screen width ends the
    // script.
    void setWorld(const std::string& key, const std::string& text) {
        auto& r = world.render();
        if (key == "fog")
            r.fog = parseBool(text);
        else if (key == "fogEndDistance")
            r.fogEndDistance = float(finite(text, key.c_str()));
        else if (key == "timeScale")
            world.time().timeScale = float(finite(text, key.c_str()));
        else if (key == "qualityLevel")
            r.setQualityLevel(int32(text, key.c_str()));
        else if (key == "brightness")
            r.brightness = std::clamp(float(finite(text, key.c_str())), -1.0f, 1.0f);
        else if (key == "screenWidth")
            world.ui().screenWidth = count(text, key.c_str());
        else if (key == "screenHeight")
            world.ui().screenHeight = count(text, key.c_str());
        else if (key == "device") {
            std::string name = text.size() >= 2 && text.front() == '"' && text.back() == '"'
                                   ? text.substr(1, text.size() - 2)
                                   : text;
            if (!parseEnum(name, world.app().device))
                fail("World.device is one of " + enumChoices<DeviceKind>() + ", not " + text);
        } else
            fail("World." + key + " cannot be written");
    }

    // Walks the path a segment at a time. n is the place reached so far, and its kind decides how
    // the next segment is read: a component type after an object, a field after a component, a
    // part or a reference's target after a value. The result describes this moment, so commands
    // resolve again instead of keeping a Node.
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
                // Asked before the lookup, so that a misspelt type and a type this object lacks
                // give different messages.
                if (!ComponentRegistry::instance().find(seg))
                    fail("unknown component type " + seg + " in " + path);
                Component* c = n.obj->getComponent(seg);
                if (!c) fail(objectPath(n.obj) + " has no " + seg);
                n.kind = Node::Comp;
                n.comp = c;
                break;
            }
            case Node::Comp: {
                // The component is asked for its fields anew at each visit. Names are tried as
                // enabled, then field, property and component type, so a field hides a type of the
                // same name. store tries the first three in the same order; if the two differed, a
                // write could land elsewhere than the read.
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
                    // If the component reached is already of the type named, it stays.
                    // getComponent might give another one when the object carries several.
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
                // A property leaves v.type unset, so angle properties are recognised by their
                // names.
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
                    // This segment has not been used yet. Stepping back makes the loop read it
                    // again, now against the object or component referred to. That round either
                    // uses it up or fails, so the walk cannot go in circles.
                    --i;
                    continue;
                }
                static const std::string axes = "xyzw", chans = "rgba";
                int idx = -1;
                // Colours take r, g, b and a, and also x to w for the same places. Vectors take x,
                // y and z; a letter past the vector's length, such as z on a Vec2, fails further
                // down.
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

    // Takes an object, a component, which stands for its object, or a field that refers to either.
    // A null reference fails.
    GameObject* target(const std::string& t) {
        Node n = resolve(t);
        if (n.kind == Node::Object || n.kind == Node::Comp) return n.obj;
        if (n.kind == Node::Val && n.value.is<RefValue>() && n.value.as<RefValue>().object)
            return n.value.as<RefValue>().object;
        fail(t + " is not an object");
    }

    // Stricter than target: an object, or a reference to just an object, fails because it does not
    // say which of its components is meant.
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

    // Reads text as a value of the same kind as `like`; quoted text is never a number or null.
    Value parseLike(const Value& like, const std::string& text, const FieldType* type, bool quoted = false) {
        // For a reference, null without quotes clears it, while "null" in quotes is looked up as
        // an object of that name.
        if (text == "null" && !quoted && (like.is<RefValue>() || like.isNull())) return Value();
        if (quoted && (like.is<bool>() || like.isNumber() || like.is<Vec3>() || like.is<Vec2>() ||
                       like.is<Color>() || like.is<Rect>()))
            fail("\"" + text + "\" is quoted, so it is text, not a value of this field");
        if (like.is<bool>()) return Value(parseBool(text));
        if (like.is<std::int64_t>()) return Value(std::int64_t(int32(text, "an integer")));
        if (like.is<double>()) return Value(finite(text, "a number"));
        // A clip is written by its name, so the declared type decides here, whatever the field
        // holds at present.
        if (like.is<std::string>() || (type && type->kind == FieldKind::Clip)) return Value(text);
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
            // Three numbers leave the alpha at 1: (1, 0, 0) becomes (1, 0, 0, 1).
            if (v.size() == 3) v.push_back(1);
            if (v.size() != 4) fail("expected a colour (r, g, b, a), got \"" + text + "\"");
            return Value(Color{float(v[0]), float(v[1]), float(v[2]), float(v[3])});
        }
        if (like.is<Rect>()) {
            auto v = nums(4);
            return Value(Rect{float(v[0]), float(v[1]), float(v[2]), float(v[3])});
        }
        // The declared type is asked as well, for a field whose present value does not show that
        // it takes a reference.
        if (like.is<RefValue>() ||
            (type && (type->kind == FieldKind::ObjectRef || type->kind == FieldKind::ComponentRef))) {
            Node n = resolve(text);
            // A path that ends on a component refers to that component. Others go through target,
            // which gives just the object, even if the path ends on a field that refers to a
            // component.
            if (n.kind == Node::Comp) return Value(RefValue{n.obj, n.comp});
            return Value(RefValue{target(text), nullptr});
        }
        if (like.is<ValueList>() && type && type->element) {
            std::string inner = text;
            if (!inner.empty() && inner.front() == '[') inner.erase(0, 1);
            if (!inner.empty() && inner.back() == ']') inner.pop_back();
            ValueList list;
            std::string item;
            std::istringstream in(inner);
            // The list may be empty at the moment, so the sample is made from the element type and
            // not taken from a first entry.
            Value elemLike = elementSample(*type->element);
            // Commas part the entries, so vectors in a list are written with blanks: [1 2 3, 4 5
            // 6] gives two of them. Blank entries are dropped, and [] gives an empty list.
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
            // Nothing tells the kind here, so the text decides: a number, then true or false, then
            // plain text. Text that reads as a number but not a finite one, such as inf, is
            // refused and not kept as text.
            if (!quoted && parseDouble(text, d)) return Value(finite(text, "a number"));
            if (!quoted && (text == "true" || text == "false")) return Value(text == "true");
            return Value(text);
        }
        fail("cannot read \"" + text + "\" as this kind of value");
    }

    // Makes a value whose kind steers parseLike; its content is not used. Kinds without a case of
    // their own are taken for references.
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
            // Rotations are written as three angles, so they share the sample of a vector.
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

    // Resolves first, because the present value tells parseLike how to read the text. World keys
    // skip that step, since setWorld reads the text itself. A path that ends on an object or a
    // component is refused.
    void write(const std::string& path, const Line::Rest& value) {
        const std::string& text = value.text;
        Node n = resolve(path);
        if (n.kind != Node::Val) fail(path + " is not a field");
        if (!n.worldKey.empty()) {
            setWorld(n.worldKey, text);
            return;
        }
        Value v = parseLike(n.value, text, n.type, value.quoted);
        if (n.sub >= 0) {
            // Write one part of a vector or colour: read the whole, change the part, write it back.
            auto parts = splitPath(path);
            // Values are stored whole. To set .y to 2 on (1, 0, 5), the path without .y is
            // resolved, index 1 of the vector is replaced and (1, 2, 5) is stored.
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

    // Writes v to the component the node came from. enabled and the properties go through their
    // setters, so whatever those do on a change happens here too. The field and property setters
    // answer with an error text, empty if the value was taken.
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

    // Angles are compared by their difference around the circle: 359.9995 and 0 are 0.0005 apart
    // and count as equal. The tolerance is 0.001 for angles and 0.0001 for other numbers.
    static bool near(double a, double b, bool euler) {
        if (euler) return std::fabs(math::deltaAngle(float(a), float(b))) <= 1e-3;
        return std::fabs(a - b) <= 1e-4;
    }

    // Compares numbers within the tolerance of near, text and booleans exactly, and lists entry by
    // entry once their lengths agree. euler reaches whole vectors and lists of them, so angles
    // wrap there as well.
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
        // Just the objects are compared here, with null as a reference to nothing. A reference to
        // a button therefore equals one to the object that carries it.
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

    // Reads the wanted text as the kind of value found at PATH, so the same word may be a number,
    // a text or an object, depending on the field.
    void expect(const Line& line) {
        const auto& t = line.words;
        if (t.size() < 4) fail("usage: expect PATH OP VALUE");
        const std::string& path = t[1];
        const std::string& op = t[2];
        const Line::Rest value = line.from(3);
        const std::string& text = value.text;
        Node n = resolve(path);
        if (n.kind != Node::Val) {
            // A path that ends on an object or a component compares as a reference.
            n.value = Value(RefValue{n.obj, n.kind == Node::Comp ? n.comp : nullptr});
        }
        Value want;
        // The longer prefix has to be tested first, as =pref:KEY also begins with the = that
        // introduces a second path. The one compares with a stored setting, the other with what
        // the second path holds now. Quotes turn both off: "=x" is the text =x.
        if (!value.quoted && text.rfind("=pref:", 0) == 0) {
            want = Value(std::int64_t(world.settings().getInt(settingsKey(text.substr(6)))));
        } else if (!value.quoted && text.rfind("=", 0) == 0) {
            Node other = resolve(text.substr(1));
            want = other.kind == Node::Val ? other.value : Value(RefValue{other.obj, nullptr});
        } else {
            want = parseLike(n.value, text, n.type, value.quoted);
        }
        bool ok;
        if (op == "==")
            ok = equal(n.value, want, n.euler);
        else if (op == "!=")
            ok = !equal(n.value, want, n.euler);
        else {
            if (!n.value.isNumber() || !want.isNumber()) fail(op + " compares numbers only");
            // <= and >= allow the 0.0001 that near grants plain numbers, so 1.00005 passes <= 1
            // just as it passes == 1. < and > are exact.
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

    // The wanted word is parsed before the comparison, so a misspelt true is reported as a script
    // mistake and not as a failed check.
    void expectBool(bool actual, const std::string& text, const std::string& what) {
        bool want = parseBool(text);
        if (actual != want)
            throw ExpectFailed("expected " + what + " to be " + (want ? "true" : "false") + ", it is " +
                               (actual ? "true" : "false"));
    }

    // The object a `track` follows, and where it stood after each frame since.
    std::string tracked;
    // One position for each frame since the track command, oldest first and frameTime apart. The
    // place where the object stood at the command itself is not in it.
    std::vector<Vec3> trail;

    // The tracked path is resolved again after each frame, so a track goes on through a scene
    // change if the path still leads to an object, and ends the script if it does not. Frames run
    // past this function would be missing from the trail.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.step(frameTime);
            if (!tracked.empty()) trail.push_back(target(tracked)->transform().position());
        }
    }

    // Without this test an empty trail would let expectKeptMoving pass although not one position
    // had been looked at.
    void needTrail(const std::string& c) {
        if (tracked.empty()) fail(c + " needs a track first");
        if (trail.empty()) fail(c + ": no frame has run since the track");
    }

    // expect-came-near COUNT RADIUS DEST... : at least COUNT of the places were come within RADIUS of.
    void expectCameNear(const std::vector<std::string>& t) {
        if (t.size() < 4) fail("usage: expect-came-near COUNT RADIUS DEST...");
        needTrail(t[0]);
        // The places are the words after the first three, and COUNT may not exceed their number,
        // since such a check could not be met.
        const auto want = wholeNumber(t[1], "a count", 0, std::int64_t(t.size() - 3));
        const double radius = number(t[2], "a radius");
        if (!(radius > 0) || !std::isfinite(radius)) fail("expect-came-near takes a positive, finite radius");
        std::string reached;
        std::int64_t n = 0;
        for (std::size_t i = 3; i < t.size(); ++i) {
            // The place is taken where it stands now, while the trail tells where the tracked
            // object was in the frames before. For a place that moves, its earlier positions do
            // not count.
            const Vec3 at = target(t[i])->transform().position();
            for (const Vec3& p : trail)
                if (math::distance(p, at) <= radius) {
                    ++n;
                    reached += " " + t[i];
                    // One near position is enough. Without the break a place would be counted once
                    // for each frame spent near it.
                    break;
                }
        }
        if (n < want)
            throw ExpectFailed("expected " + tracked + " within " + t[2] + " of " + std::to_string(want) +
                               " of the places, it came to " + std::to_string(n) + ":" + reached);
    }

    // expect-kept-moving RADIUS SECONDS: no stretch of SECONDS spent within RADIUS of where it began.
    void expectKeptMoving(const std::vector<std::string>& t) {
        if (t.size() != 3) fail("usage: expect-kept-moving RADIUS SECONDS");
        needTrail(t[0]);
        const double radius = number(t[1], "a radius"), seconds = number(t[2], "seconds");
        if (!(radius > 0) || !std::isfinite(radius) || !(seconds > 0) || !(seconds <= maxSeconds()))
            fail("expect-kept-moving takes a positive, finite radius and time");
        // At least one frame: a time below half a frame rounds to 0, and then a single position
        // would already fail the check.
        const std::size_t span = std::size_t(std::max(framesIn(seconds), 1));
        std::size_t from = 0;
        // A stretch of span frames has span + 1 positions, so a shorter trail passes. With frames
        // of 0.1 s and 0.5 s asked, span is 5; if positions 0 to 5 are all near position 0, to
        // reaches at least 6, and 6 - 0 > 5 fails the check. Distances are taken from the start of
        // the stretch, so walking in a small circle counts as staying.
        while (from + span < trail.size()) {
            std::size_t to = from + 1;
            while (to < trail.size() && math::distance(trail[to], trail[from]) <= radius)
                ++to;
            if (to - from > span) {
                char at[64];
                std::snprintf(at, sizeof at, "%.2f s from %.2f s", (to - from) * frameTime, from * frameTime);
                throw ExpectFailed("expected " + tracked + " never to stay " + t[2] + " s within " + t[1] +
                                   " of one place, it stayed " + at + " of the track");
            }
            ++from;
        }
    }

    // Searches by the base class, so a component of a type derived from ClipPlayer serves as well.
    static ClipPlayer* clips(GameObject* o) {
        for (auto& c : o->components())
            if (auto* p = dynamic_cast<ClipPlayer*>(c.get()); p && !c->destroyed()) return p;
        return nullptr;
    }

    // Logs an input that the game did not take. The script goes on; one that cares can look for
    // the text with expect-log or expect-no-log.
    void ignored(const std::string& t) { world.log().add(world.time().time, "ignored " + t); }

    Vec2 centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    // A button is tapped by a direct call and no frame is run. A screen texture gets a touch that
    // begins and ends with a frame after each, so a script that counts frames has to allow for
    // two.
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
            // Taps use finger 7 and the stick finger 8, so a tap while the stick is held comes
            // from a second finger.
            world.input().feedTouch(7, TouchPhase::Began, p, 1);
            step(1);
            world.input().feedTouch(7, TouchPhase::Ended, p, 1);
            step(1);
            return;
        }
        fail(t + " is neither a button nor a screen texture");
    }

    // Gives null for an unregistered type, for an object without such a component and for a
    // component that is no PlayerControl, so callers have one pointer to test.
    static PlayerControl* control(GameObject* o, const char* type) {
        Component* c = ComponentRegistry::instance().find(type) ? o->getComponent(type) : nullptr;
        return dynamic_cast<PlayerControl*>(c);
    }

    void pointer(const std::string& t, bool down) {
        if (!Button::sendPointer(*target(t), down)) ignored(t);
    }

    // True from the first stick X Y until stick off, however many commands lie between. It decides
    // whether the finger begins or moves.
    bool stickDown = false;
    void stick(const std::vector<std::string>& t) {
        auto& in = world.input();
        if (t.size() == 2 && t[1] == "off") {
            // Without a finger down there is nothing to lift, so a second stick off does nothing.
            if (stickDown) in.feedTouch(8, TouchPhase::Ended, in.stickArea.centre);
            stickDown = false;
            return;
        }
        if (t.size() != 3) fail("usage: stick X Y | stick off");
        if (!in.stickArea.present) fail("this scene has no movement stick");
        // X and Y count in radii from the stick's centre: 0 0 is the middle and 1 0 lies on the
        // rim. Larger values are not cut here. No frame is run, so the script has to run some for
        // the player to move.
        Vec2 p = in.stickArea.centre +
                 Vec2(float(finite(t[1], "x")), float(finite(t[2], "y"))) * in.stickArea.radius;
        in.feedTouch(8, stickDown ? TouchPhase::Moved : TouchPhase::Began, p);
        stickDown = true;
    }

    void place(const std::vector<std::string>& t) {
        if (t.size() < 3) fail("usage: place TARGET DEST [dx dy dz] | place TARGET x y z");
        GameObject* o = target(t[1]);
        Vec3 p;
        double d;
        // The word count and a number in third place tell the forms apart. Five words with a
        // number there are world coordinates; three or six name a destination. Five words with a
        // name there end in the usage message.
        if (t.size() == 5 && parseDouble(t[2], d)) {
            p = Vec3(float(finite(t[2], "x")), float(finite(t[3], "y")), float(finite(t[4], "z")));
        } else if (t.size() == 3 || t.size() == 6) {
            Transform& dest = target(t[2])->transform();
            p = dest.position();
            if (t.size() == 6) {
                Vec3 off(float(finite(t[3], "dx")), float(finite(t[4], "dy")), float(finite(t[5], "dz")));
                // The offset follows the destination's own axes, so 0 0 2 is two units ahead of it
                // whichever way it is turned.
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
        // The body turns about the vertical alone, so the height is taken out of the direction. If
        // the point lies straight above or below, no direction is left and the body keeps its
        // rotation.
        flat.y = 0;
        if (glm::length(flat) > 1e-4f) tr.setRotation(math::lookRotation(flat));
        // A camera below the body tilts to look at the point, as a player's head would.
        for (Transform* child : o->transform().children()) {
            GameObject* cam = nullptr;
            // A std::function because the search calls itself, which a plain lambda cannot do by
            // name. It goes depth first and keeps the first object that has a Camera.
            std::function<void(GameObject*)> seek = [&](GameObject* g) {
                if (cam) return;
                if (g->getComponent("Camera")) cam = g;
                for (Transform* c : g->transform().children())
                    seek(&c->gameObject());
            };
            seek(&child->gameObject());
            if (cam) {
                Transform& head = cam->transform();
                // Measured from the camera itself, and after the body has turned, because that
                // turn carries the camera along. The height stays in, which gives the tilt.
                head.setRotation(math::lookRotation(to - head.position()));
                break;
            }
        }
    }

    // One event in two forms: the checks search entry, while line is what gets printed. entry
    // points into the log itself, so events are used up within the command that took them.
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
        // Read before takeLines, which moves this cursor on. Line i then belongs to entry from +
        // i, which relies on takeLines giving one line for each entry, in order.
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
    // Called once a log command has passed, so that the next one can say from what time on its
    // events count.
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
        // Several texts widen the choice: an event is shown if it contains at least one of them.
        // Without texts all are shown.
        for (const Event& e : takeEvents()) {
            bool shown = filters.empty();
            for (const std::string& f : filters)
                shown = shown || contains(e, f);
            if (shown) out << e.line << "\n";
        }
        markLogRead();
    }

    // The texts have to turn up in the order given, though other events may lie between. One pass
    // is enough, since at does not go back.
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
            // The next text needs a later event, so a text given twice needs two. With the events
            // B, A, B the texts A B match the second and the third.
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

    // wait-until[-X] ARGS [within SECONDS] runs frames until expect[-X] ARGS would pass.
    void waitUntil(const Line& line) {
        const auto& t = line.words;
        // A wait tries its check once a frame, so a check listed here must leave the state as it
        // found it. expect-log and expect-no-log are not in the list: they take the events they
        // look at, and a second try would miss what the first had seen.
        static const char* kWaitable[] = {
            "expect",      "expect-active", "expect-visible", "expect-enabled", "expect-tag",
            "expect-name", "expect-exists", "expect-scene",   "expect-playing", "expect-pref"};
        // Makes expect-active of wait-until-active and expect of a bare wait-until.
        const std::string check = "expect" + t[0].substr(std::strlen("wait-until"));
        bool waitable = false;
        for (const char* w : kWaitable)
            waitable = waitable || check == w;
        if (!waitable) fail("unknown command " + t[0]);

        Line cond = line;
        int frames = framesIn(kDefaultWait);
        // An unquoted within at the very end lacks its seconds. In quotes the word is a value to
        // compare with and stays in the condition.
        if (t.back() == "within" && !line.quoted.back()) fail("usage: " + t[0] + " ... within SECONDS");
        if (t.size() >= 3 && t[t.size() - 2] == "within" && !line.quoted[t.size() - 2]) {
            const double limit = number(t.back(), "seconds");
            if (!(limit > 0) || !std::isfinite(limit) || limit > maxSeconds())
                fail("within takes a positive, finite time" + upTo(t.back()));
            frames = std::max(framesIn(limit), 1);
            cond.resize(t.size() - 2);
        }
        cond.words[0] = check;

        // The check comes before the frame, so a condition that already holds costs no time, and a
        // limit of n frames gives n + 1 tries. A ScriptError is not retried: a path to an object
        // that is not there yet ends the wait, so use wait-until-exists for that.
        for (int f = 0;; ++f) {
            try {
                exec(cond);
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
                // Other mistakes pass on unchanged. In a usage text the command is swapped:
                // "usage: expect-active TARGET true|false" becomes "usage: wait-until-active
                // TARGET true|false [within SECONDS]".
                if (what.rfind(usage, 0) != 0) throw;
                fail("usage: " + t[0] + what.substr(usage.size()) + " [within SECONDS]");
            }
            step(1);
        }
    }
    static constexpr double kDefaultWait = 30;

    // The longest a run or a wait may be: as many frames as a count holds.
    double maxSeconds() const { return std::numeric_limits<std::int32_t>::max() * frameTime; }
    // Rounds to the nearest frame: with frames of 0.1 s, 0.24 s gives 2 and 0.04 s gives none.
    // Callers that need a frame raise the result to 1 themselves.
    int framesIn(double seconds) const {
        return int(
            std::min<long long>(std::llround(seconds / frameTime), std::numeric_limits<std::int32_t>::max()));
    }
    std::string upTo(const std::string& given) const {
        return " of at most " + std::to_string(std::llround(std::floor(maxSeconds()))) + " s, got \"" +
               given + "\"";
    }

    // A key the store would refuse is the script's mistake, told with its line like any other.
    static const std::string& settingsKey(const std::string& key) {
        // Only the text of the exception is used; nothing of that type is thrown. The key is
        // returned by reference, so one made from a temporary, as in expect, has to be used within
        // the same expression.
        if (!isValidSettingsKey(key)) fail(InvalidSettingsKey(key).what());
        return key;
    }

    // Compares the first word with the commands in turn; run has made sure that there is one.
    // waitUntil calls back into this with the expect form of its line, so a check has to report by
    // throwing and must not print or stop by itself.
    void exec(const Line& line) {
        const auto& t = line.words;
        const std::string& c = t[0];
        // n includes the command word, so a command with one argument needs 2.
        auto need = [&](std::size_t n, const char* usage) {
            if (t.size() != n) fail(std::string("usage: ") + usage);
        };
        if (c == "seed") {
            need(2, "seed N");
            world.random().setSeed(
                std::uint64_t(wholeNumber(t[1], "a seed", 0, std::numeric_limits<std::int64_t>::max())));
        } else if (c == "pref") {
            need(3, "pref KEY VALUE");
            world.setSettingUnlogged(settingsKey(t[1]), int32(t[2], "a setting"));
        } else if (c == "expect-pref") {
            need(3, "expect-pref KEY VALUE");
            int have = world.settings().getInt(settingsKey(t[1]));
            int want = int32(t[2], "a setting");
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
            // Zero passes and runs no frame, as does a time below half a frame.
            if (!(s >= 0) || !(s <= maxSeconds())) fail("run takes a positive time" + upTo(t[1]));
            step(framesIn(s));
        } else if (c == "frames") {
            need(2, "frames N");
            step(count(t[1], "frames"));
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
            if (!d->playerChoose(int32(t[2], "an entry"))) ignored(t[1]);
        } else if (c == "toggle") {
            need(3, "toggle TARGET on|off");
            GameObject* o = target(t[1]);
            auto* g = control(o, "Toggle");
            if (!g) fail(t[1] + " is not a toggle");
            if (!g->playerToggle(parseBool(t[2]))) ignored(t[1]);
        } else if (c == "slide") {
            need(3, "slide TARGET VALUE");
            GameObject* o = target(t[1]);
            // A hidden slider is noted as ignored and costs no frame. A shown one gets the value
            // and one frame in which to take it.
            if (!o->activeInHierarchy()) {
                ignored(t[1]);
                return;
            }
            world.ui().pushSliderValue(objectPath(o), float(finite(t[2], "a slider value")));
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
            // Feeds a single phase and runs no frame, so the script itself decides how many frames
            // lie between began and ended.
            world.input().feedTouch(int32(t[4], "a finger"), ph,
                                    {coordinate(t[2], "x"), coordinate(t[3], "y")},
                                    t.size() == 6 ? count(t[5], "taps") : 1);
        } else if (c == "stick") {
            stick(t);
        } else if (c == "look") {
            need(3, "look X Y");
            world.input().setAxis("Horizontal", float(finite(t[1], "x")));
            world.input().setAxis("Vertical", float(finite(t[2], "y")));
        } else if (c == "tilt") {
            need(4, "tilt X Y Z");
            world.input().setAcceleration(
                {float(finite(t[1], "x")), float(finite(t[2], "y")), float(finite(t[3], "z"))});
        } else if (c == "place") {
            place(t);
        } else if (c == "face") {
            face(t);
        } else if (c == "set") {
            if (t.size() < 3) fail("usage: set PATH VALUE");
            write(t[1], line.from(2));
        } else if (c == "call") {
            need(2, "call PATH");
            // The last dot parts the operation from its component: X.playerCrawl.standUp calls
            // standUp on whatever X.playerCrawl leads to.
            auto dot = t[1].rfind('.');
            if (dot == std::string::npos) fail("usage: call TARGET.Component.operation");
            Component* comp = componentAt(t[1].substr(0, dot));
            if (!comp->callOperation(t[1].substr(dot + 1)))
                fail(std::string(comp->typeName()) + " has no operation " + t[1].substr(dot + 1));
        } else if (c == "play") {
            need(3, "play TARGET CLIP");
            auto* a = clips(target(t[1]));
            if (!a) fail(t[1] + " has no Animation");
            // Tested here so that a misspelt clip is reported as the script's mistake, before
            // playClip is asked for it.
            if (!a->hasClip(t[2])) fail(t[1] + " has no clip " + t[2]);
            a->playClip(t[2]);
        } else if (c == "enable") {
            need(3, "enable PATH on|off");
            componentAt(t[1])->setEnabled(parseBool(t[2]));
        } else if (c == "get") {
            need(2, "get PATH");
            Node n = resolve(t[1]);
            // A path that ends on an object or a component is printed as a reference to the
            // object.
            Value v = n.kind == Node::Val ? n.value : Value(RefValue{n.obj, nullptr});
            out << t[1] << " = " << formatValue(v) << "\n";
        } else if (c == "expect") {
            expect(line);
        } else if (c == "expect-active") {
            need(3, "expect-active TARGET true|false");
            // Asks for the object's own switch, where expect-visible takes its parents into
            // account. An active child of a hidden parent passes here and fails there.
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
            // Throws when the two agree: the texts are equal though != was asked, or they differ
            // though it was not.
            if ((have == want) == neg)
                throw ExpectFailed("expected " + c.substr(7) + " of " + t[1] + (neg ? " != " : " == ") +
                                   want + ", actual " + have);
        } else if (c == "expect-exists") {
            need(3, "expect-exists NAME true|false");
            // Uses find and not target, which would end the script over a missing object; here a
            // missing one is a proper answer.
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
        } else if (c == "track") {
            need(2, "track TARGET");
            // Resolved for its failure alone, so a wrong path is reported at this line and not at
            // the next frame. The path is kept rather than the object, as step looks it up again.
            target(t[1]);
            tracked = t[1];
            trail.clear();
        } else if (c == "expect-came-near") {
            expectCameNear(t);
        } else if (c == "expect-kept-moving") {
            expectKeptMoving(t);
        } else if (c == "log") {
            logEvents(t);
        } else if (c == "expect-log") {
            expectLog(t);
        } else if (c == "expect-no-log") {
            expectNoLog(t);
        } else if (c.rfind("wait-until", 0) == 0) {
            // Matched by its beginning and after the others, so a new command that starts with
            // wait-until has to be placed before this branch.
            waitUntil(line);
        } else {
            fail("unknown command " + c);
        }
    }
};

ScriptRunner::ScriptRunner(World& world, std::ostream& out, std::ostream& err)
    : world_(world), out_(out), err_(err) {}

// Stops at the first failure. The status is 0 if all lines passed, 1 for a failed expect, 2 for a
// script mistake, 3 for a scene that did not load and 4 for another exception. Line numbers count
// from 1 and include blank lines and comments.
int ScriptRunner::run(std::istream& script, const std::string& name) {
    // Made anew for each script, so a track, a held stick and the log time do not pass on to the
    // next one, although the world does.
    Impl impl{world_, out_, trace_, frameTime, {}, {}};
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string where = name + ":" + std::to_string(number);
        try {
            Line words = tokenize(line);
            if (words.words.empty()) continue;
            // Comes after tokenizing, so blank lines, comments and a line with an open quote are
            // not traced.
            if (trace_) out_ << "> " << line << "\n";
            impl.exec(words);
        } catch (const ExpectFailed& e) {
            // Sends out what the script has printed before the error is written, so the two read
            // in order where both streams share a terminal.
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
            // This handler has to stay last: ScriptError and ExpectFailed are std::exceptions too
            // and would otherwise end here with the wrong status.
            out_.flush();
            err_ << where << ": the game failed: " << e.what() << "\n  " << line << "\n";
            return 4;
        }
    }
    return 0;
}

} // namespace wendra
