/*
 * Turns the text of scenes and prefabs into objects of a world, and carries out scene changes. A
 * load has two passes: Loader::build makes the tree and notes each component's entry, then
 * assignFields fills the fields, so a reference may name an object that stands later in the text.
 * Faults in the content are gathered rather than stopping the load at the first, and a scene with
 * any is taken down again and thrown as one SceneError. SceneManager keeps a requested scene in
 * pending_ until processPendingLoad runs. Replacing a scene clears the world and resets its
 * settings before the load, and wakes the new objects only after it.
 */
#include "platform/core/Scene.h"

#include "platform/core/Assets.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <unordered_set>

namespace wendra {

namespace {

// A file of many faults is told by its first ones; the rest are counted.
constexpr std::size_t kListedFaults = 100;

// Cutting starts at 102 faults, not 101, so the last line always stands for at least two: 101 are
// listed whole, 102 become 100 and "... and 2 faults more". A cut list has 101 entries, so passing
// it through again changes nothing.
std::vector<std::string> listed(std::vector<std::string> faults) {
    if (faults.size() > kListedFaults + 1) {
        std::size_t more = faults.size() - kListedFaults;
        faults.resize(kListedFaults);
        faults.push_back("... and " + std::to_string(more) + " faults more");
    }
    return faults;
}

} // namespace

// The base is built before faults_, so the message works on a copy of the list and only the member
// initialiser after it may move the argument away. Swapping that would leave what() empty. Both
// hold the same shortened list, the message with one fault to a line.
SceneError::SceneError(std::vector<std::string> faults)
    : std::runtime_error([&] {
          std::string msg;
          for (auto& f : listed(faults))
              msg += f + "\n";
          return msg;
      }()),
      faults_(listed(std::move(faults))) {}

namespace {

// ok is taken right after opening, which tells a file that cannot be opened from one that is
// empty: both give an empty string. Binary mode keeps the bytes as they are on disk.
std::string readFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = bool(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The deepest an object may stand in a hierarchy, counting the parts of prefabs inside it. The
// house is 7 deep; the engine walks hierarchies recursively. A scene file's own nesting reaches
// this well before the reader's limit on lists and objects, so a chain of children is told as one.
constexpr int kMaxObjectDepth = 48;
// Longer names than this are a mistake, and would be repeated in every fault under them.
constexpr std::size_t kMaxNameLength = 256;
// Where a message names a value or a name, it shows this much of it.
constexpr std::size_t kMaxFaultLength = 400;

// An integer of the document that fits 64 bits, whichever way the reader stored it.
std::optional<std::int64_t> integerOf(const Json& j) {
    // The library counts an unsigned number as an integer too, so this case has to come first:
    // 9223372036854775808 read straight as a signed value would turn negative. Here
    // 9223372036854775807 passes and one more gives nullopt. A number stored as a float, such as
    // 2.0, is no integer and gives nullopt as well.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return std::int64_t(u);
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    return std::nullopt;
}

// Counts the transform itself and its ancestors; null gives 0, so depthOf(parent) + 1 is the depth
// of a new child and 1 for a root.
int depthOf(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent())
        ++depth;
    return depth;
}

// How many levels an object's hierarchy has, itself included. Templates were held to the limit
// when they loaded, so this recursion is bounded by it.
int heightOf(const Transform& t) {
    // A transform without children has height 1, one with a single row of children 2.
    int below = 0;
    for (const Transform* c : t.children())
        below = std::max(below, heightOf(*c));
    return below + 1;
}

// The state of one load, of a scene or of a prefab. Entries are held by pointer into the parsed
// document, so the document must outlive assignFields, and a Loader is used for one document only.
struct Loader {
    Loader(World& w, std::string f, bool isPrefab = false) : world(w), file(std::move(f)), prefab(isPrefab) {}
    World& world;
    std::string file;
    bool prefab = false;
    // Set when build makes the template's root; paths in a prefab's fields are looked up from
    // here. Stays null in a scene.
    GameObject* prefabRoot = nullptr;
    std::vector<std::string> faults;
    std::unordered_set<std::string> listedFaults; // a failed prefab used twice is listed once
    // The objects without a parent, in file order. Destroying these takes back the objects of the
    // load, and callers hand the same list on to be activated.
    std::vector<GameObject*> roots;

    // A component whose fields wait for the second pass. The path is kept as text for the
    // messages, as it was when the entry was read.
    struct Pending {
        Component* component;
        const Json* entry;
        std::string objectPath;
    };
    std::vector<Pending> pending;
    // Components this load added itself, as against those it merged into on a prefab instance;
    // assignFields gives their references a site.
    std::vector<Component*> created;

    // The cut comes before the duplicate test, so long messages that agree in their first 400
    // characters count as one. Cutting is stable: a message cut earlier has 403 characters, and
    // cutting it again yields the same text, so faults handed on from a prefab still match.
    void add(std::string f) {
        if (f.size() > kMaxFaultLength) f = f.substr(0, kMaxFaultLength) + "...";
        if (listedFaults.insert(f).second) faults.push_back(std::move(f));
    }
    // Builds "file: object path: what"; an empty path leaves the middle out, for faults that
    // belong to the document as a whole.
    void fault(const std::string& objectPath, const std::string& what) {
        add(file + ": " + (objectPath.empty() ? "" : objectPath + ": ") + what);
    }
    void addAll(const std::vector<std::string>& more) {
        for (auto& f : more)
            add(f);
    }

    // Faults from inside the prefab go into this load's list with their own file name, while err
    // tells the caller why there is no template, so that it can add the place where the prefab was
    // named.
    GameObject* prefabTemplate(const std::string& name, std::string& err) {
        std::vector<std::string> inner;
        GameObject* t = world.assets().prefab(world, name, &inner, &err);
        addAll(inner);
        return t;
    }

    // What a path means depends on the document: "prefab:Lamp" names a template in either kind,
    // "." is the root of the prefab being loaded, other paths in a prefab are looked up under that
    // root, and paths in a scene go through the whole world. Null always comes with err set,
    // provided the template lookup sets it.
    GameObject* resolvePath(const std::string& path, std::string& err) {
        if (path.rfind("prefab:", 0) == 0) return prefabTemplate(path.substr(7), err);
        GameObject* o = nullptr;
        if (prefab) {
            if (path == ".") {
                o = prefabRoot;
            } else if (prefabRoot) {
                Transform* t = prefabRoot->transform().find(path);
                o = t ? &t->gameObject() : nullptr;
            }
        } else {
            o = world.findByPath(path);
        }
        if (!o) err = "no object at path " + quotedExcerpt(path);
        return o;
    }

    // Converts by the kind of the field, not by the kind of the JSON value. Failure is told by err
    // alone: an empty Value is also the proper result for a null reference or clip, so callers
    // must test err and never the value. References are resolved here, which is why this may run
    // only after the objects are built.
    Value toValue(const Json& j, const FieldType& t, std::string& err) {
        auto bad = [&](const char* want) {
            err = std::string("expected ") + want + ", got " + excerpt(j);
            return Value();
        };
        auto floats = [&](std::size_t n, float* v, const char* want) {
            err = readFloats(j, n, v, want);
            return err.empty();
        };
        float v[4];
        switch (t.kind) {
        case FieldKind::Bool:
            return j.is_boolean() ? Value(j.get<bool>()) : bad("true or false");
        case FieldKind::Int:
            if (auto i = integerOf(j)) return Value(*i);
            // integerOf has already refused the value, so an integer that gets here is one beyond
            // 64 signed bits; it deserves a clearer message than "expected an integer".
            if (j.is_number_integer()) {
                err = "an integer too large: " + excerpt(j);
                return Value();
            }
            return bad("an integer");
        case FieldKind::Float:
            return j.is_number() ? Value(j.get<double>()) : bad("a number");
        case FieldKind::String:
            return j.is_string() ? Value(j.get<std::string>()) : bad("a string");
        case FieldKind::Vec2:
            return floats(2, v, "[x, y]") ? Value(Vec2(v[0], v[1])) : Value();
        case FieldKind::Vec3:
            return floats(3, v, "[x, y, z]") ? Value(Vec3(v[0], v[1], v[2])) : Value();
        case FieldKind::Quat:
            // Stays as three Euler angles in a Vec3; no quaternion is made here.
            return floats(3, v, "Euler angles [x, y, z]") ? Value(Vec3(v[0], v[1], v[2])) : Value();
        case FieldKind::Rect:
            return floats(4, v, "[x, y, width, height]") ? Value(Rect{v[0], v[1], v[2], v[3]}) : Value();
        case FieldKind::Color:
            // Four entries are read as four, any other shape is held to the three-number form.
            // v[3] is filled only in the first case, so the alpha below must test the size again:
            // [1, 0, 0] gives alpha 1.
            if (!floats(j.is_array() && j.size() == 4 ? 4 : 3, v, "[r, g, b] or [r, g, b, a]"))
                return Value();
            return Value(Color{v[0], v[1], v[2], j.size() == 4 ? v[3] : 1.0f});
        case FieldKind::Clip:
            if (j.is_null()) return Value();
            return j.is_string() ? Value(j.get<std::string>()) : bad("an audio clip name");
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            // Null and an empty string both mean "no object" and are no fault: err stays empty and
            // the field is assigned an empty value.
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return Value();
            if (!j.is_string()) return bad("an object path");
            GameObject* o = resolvePath(j.get<std::string>(), err);
            // Only the object is settled here, for component references too; the component half of
            // the pair stays null.
            return o ? Value(RefValue{o, nullptr}) : Value();
        }
        case FieldKind::Action: {
            // "Path/To/Object -> Type.operation"
            if (!j.is_string()) return bad("\"object path -> Component.operation\"");
            // For "Hall/Door -> Door.open" the path becomes "Hall/Door" and the call "Door.open".
            // The split is at the first arrow and only spaces are trimmed. The result is a list of
            // two, the object and the operation's text, which is not checked at this point.
            std::string s = j.get<std::string>();
            auto arrow = s.find("->");
            if (arrow == std::string::npos) return bad("\"object path -> Component.operation\"");
            auto trim = [](std::string x) {
                while (!x.empty() && x.back() == ' ')
                    x.pop_back();
                std::size_t front = x.find_first_not_of(' ');
                return front == std::string::npos ? std::string() : x.substr(front);
            };
            std::string path = trim(s.substr(0, arrow)), call = trim(s.substr(arrow + 2));
            GameObject* o = resolvePath(path, err);
            if (!o) return Value();
            return Value(ValueList{Value(RefValue{o, nullptr}), Value(call)});
        }
        // Stops at the first bad entry and returns no partial list. The prefix grows with nesting,
        // so a fault in a list of lists reads "entry 2: entry 0: ...", counted from 0.
        case FieldKind::List: {
            if (!j.is_array()) return bad("a list");
            ValueList out;
            out.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                std::string e;
                out.push_back(toValue(j[i], *t.element, e));
                if (!e.empty()) {
                    err = "entry " + std::to_string(i) + ": " + e;
                    return Value();
                }
            }
            return Value(std::move(out));
        }
        }
        return bad("a value");
    }

    // Where an object stands, its turn and its size: floats that fit, within the reach of a scene,
    // and a scale that keeps its shapes solid (a zero part flattens every collider under it).
    void applyTransform(GameObject& o, const Json& j, const std::string& path) {
        static const FieldRange kReach = FieldRange::between(-kMaxLength, kMaxLength);
        // The lower bound is the float nearest to 0.0001, which lies slightly below it (about
        // 0.0000999999975). A file's 0.0001 is read into that same float, so a bound written as
        // the double 1e-4 could refuse the very value the message allows.
        static const FieldRange kScale = FieldRange::between(double(1e-4f), 1e4);
        float v[3];
        // False covers both a missing key and a faulty one. Either way the transform is left
        // alone, so a prefab instance keeps what it had for the parts its entry does not mention.
        auto read = [&](const char* key, const char* want) {
            auto it = j.find(key);
            if (it == j.end()) return false;
            if (std::string e = readFloats(*it, 3, v, want); !e.empty()) {
                fault(path, std::string(key) + ": " + e);
                return false;
            }
            return true;
        };
        if (read("position", "[x, y, z]")) {
            if (std::string e = kReach.check(Value(Vec3(v[0], v[1], v[2]))); !e.empty())
                fault(path, "position: " + e);
            else
                o.transform().setLocalPosition({v[0], v[1], v[2]});
        }
        if (read("rotation", "Euler angles [x, y, z]")) o.transform().setLocalEulerAngles({v[0], v[1], v[2]});
        if (read("scale", "[x, y, z]")) {
            // The range is tested on magnitudes, so a mirrored object with a scale of -1 passes,
            // while the signed numbers are what is set and what the message shows.
            Vec3 size = glm::abs(Vec3(v[0], v[1], v[2]));
            if (std::string e = kScale.check(Value(size)); !e.empty())
                fault(path, "scale: each part must be from 0.0001 to 10000 either way, got " +
                                formatValue(Value(Vec3(v[0], v[1], v[2]))));
            else
                o.transform().setLocalScale({v[0], v[1], v[2]});
        }
    }

    // Touches just the keys that are present, which lets the same code serve new objects, prefab
    // instances and patched parts. The name is not among them; build deals with it.
    void applyBasics(GameObject& o, const Json& j, const std::string& path) {
        if (auto it = j.find("tag"); it != j.end()) {
            if (it->is_string() && it->get_ref<const std::string&>().size() <= kMaxNameLength)
                o.setTag(it->get<std::string>());
            else
                fault(path, "tag: expected a string of at most " + std::to_string(kMaxNameLength) +
                                " characters, got " + excerpt(*it));
        }
        // integerOf turns down 3.0 as well as 32 or -1. The range is tested on 64 bits before
        // narrowing to int, so a huge number cannot wrap into 0..31.
        if (auto it = j.find("layer"); it != j.end()) {
            auto layer = integerOf(*it);
            if (layer && *layer >= 0 && *layer < 32)
                o.setLayer(int(*layer));
            else
                fault(path, "layer: expected an integer 0..31, got " + excerpt(*it));
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (it->is_boolean())
                o.setActive(it->get<bool>());
            else
                fault(path, "active: expected true or false");
        }
        applyTransform(o, j, path);
    }

    // merge decides what a single entry means: on a prefab instance or a patched part it edits the
    // component already there, on a new object it adds one. Nothing is assigned yet; the entries
    // are queued for assignFields.
    void addComponents(GameObject& o, const Json& comps, const std::string& path, bool merge) {
        if (!comps.is_object()) {
            fault(path, "components: expected an object of component types");
            return;
        }
        for (auto it = comps.begin(); it != comps.end(); ++it) {
            const std::string& type = it.key();
            const ComponentInfo* info = ComponentRegistry::instance().find(type);
            // A type that is registered but has no factory cannot be added from a file, and is
            // reported like one that does not exist.
            if (!info || !info->make) {
                fault(path, "unknown component type " + quotedExcerpt(type));
                continue;
            }
            auto one = [&](const Json& entry, bool mergeThis) {
                if (!entry.is_object()) {
                    fault(path, type + ": expected an object of field values");
                    return;
                }
                Component* c = nullptr;
                if (type == "Transform") {
                    fault(path, "Transform: set position, rotation and scale on the object itself");
                    return;
                }
                if (mergeThis) c = o.getComponent(type);
                // Also reached when merging finds no such component: the instance then gains one
                // its prefab lacks.
                if (!c) {
                    c = &o.addComponent(info->make());
                    created.push_back(c);
                }
                pending.push_back({c, &entry, path});
            };
            // A list always adds, even on a prefab instance. {"Light": {...}} changes the
            // instance's Light, {"Light": [{...}]} gives it another one.
            if (it.value().is_array()) {
                for (auto& entry : it.value())
                    one(entry, false);
            } else {
                one(it.value(), merge);
            }
        }
    }

    // Makes one object and, through its children, everything below it. Null means nothing was made
    // for this entry; callers can ignore it, since a fault has been recorded and that alone fails
    // the load. The parent must already stand in its hierarchy, because the depth is counted from
    // it.
    GameObject* build(const Json& j, Transform* parent, const std::string& parentPath) {
        if (!j.is_object()) {
            fault(parentPath, "an object entry must be a JSON object");
            return nullptr;
        }
        // A new key read anywhere below must be added here too, or files that use it are refused.
        // "comment" is let through and read by nothing.
        static const std::unordered_set<std::string_view> known = {
            "name",  "tag",        "layer",    "active", "position", "rotation",
            "scale", "components", "children", "prefab", "patch",    "comment"};
        std::string name;
        if (auto it = j.find("name"); it != j.end()) {
            if (it->is_string() && it->get_ref<const std::string&>().size() <= kMaxNameLength)
                name = it->get<std::string>();
            else
                fault(parentPath, "name: expected a string of at most " + std::to_string(kMaxNameLength) +
                                      " characters, got " + excerpt(*it));
        }
        std::string here = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!known.count(it.key())) fault(here, "unknown key " + quotedExcerpt(it.key()));
        // Checked before anything of it is made: the engine walks hierarchies recursively, and a
        // chain of children as long as a file can hold would run it out of stack.
        int depth = depthOf(parent) + 1;
        // A root is at depth 1, so an object at 48 is accepted and its child at 49 is refused
        // together with everything under it.
        if (depth > kMaxObjectDepth) {
            fault(here, "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
            return nullptr;
        }
        GameObject* o = nullptr;
        // Asked with contains first, because on a const document the library's operator[] requires
        // the key to be there.
        bool fromPrefab = j.contains("prefab");
        if (fromPrefab) {
            if (!j["prefab"].is_string()) {
                fault(here, "prefab: expected a prefab name, got " + excerpt(j["prefab"]));
                return nullptr;
            }
            std::string pname = j["prefab"].get<std::string>(), why;
            GameObject* tpl = prefabTemplate(pname, why);
            if (!tpl) {
                fault(here, why);
                return nullptr;
            }
            // The instance's root takes the place at depth itself, hence the - 1. A prefab of 3
            // levels fits at depth 46 (45 + 3 = 48) and is refused at 47 (46 + 3 = 49). Testing
            // before instantiate means that no oversized copy is ever made.
            if (depth - 1 + heightOf(tpl->transform()) > kMaxObjectDepth) {
                fault(here, "objects nested more than " + std::to_string(kMaxObjectDepth) +
                                " deep with the parts of prefab " + quotedExcerpt(pname));
                return nullptr;
            }
            o = &world.instantiate(*tpl, tpl->transform().localPosition(), tpl->transform().localRotation(),
                                   parent);
            // Set again as local values, so the instance starts from the template's own place and
            // turn relative to its parent, wherever the parent stands. Position or rotation in the
            // entry replace them in applyBasics below.
            o->transform().setLocalPosition(tpl->transform().localPosition());
            o->transform().setLocalRotation(tpl->transform().localRotation());
            o->setName(name.empty() ? pname : name);
        } else {
            // The fault already fails the load; going on under a placeholder name lets the faults
            // of its components and children be told in the same run.
            if (name.empty()) {
                fault(parentPath, "an object needs a \"name\"");
                name = "(unnamed)";
            }
            // Only the root of a prefab file is made as a template; objects below it are created
            // as ordinary children of it.
            if (prefab && !parent) {
                o = &world.createTemplate(name);
                prefabRoot = o;
            } else {
                o = &world.createObject(name, parent);
            }
        }
        if (!parent) roots.push_back(o);
        // Taken from the object rather than from the entry: an unnamed instance has been given its
        // prefab's name by now, and faults below should show that.
        std::string path = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
        applyBasics(*o, j, path);
        // Components on an instance merge with those copied from the prefab; on a plain object
        // they are all new.
        if (auto it = j.find("components"); it != j.end()) addComponents(*o, *it, path, fromPrefab);
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                fault(path, "children: expected a list of objects");
            else
                for (auto& c : *it)
                    build(c, &o->transform(), path);
        }
        // A patch changes parts the prefab already has, by their path below the instance:
        // "Arm/Hand" is a grandchild. It comes after the instance's own basics and children.
        // Component entries for a part always merge, and they are queued after the instance's own,
        // so they are assigned later.
        if (auto it = j.find("patch"); it != j.end()) {
            if (!fromPrefab || !it->is_object()) {
                fault(path, "patch: only a prefab instance can patch its parts, as an object of paths");
            } else {
                for (auto part = it->begin(); part != it->end(); ++part) {
                    Transform* t = o->transform().find(part.key());
                    std::string ppath = path + "/" + part.key();
                    if (!t || !part.value().is_object()) {
                        fault(path, "patch: no part " + quotedExcerpt(part.key()) + " in the prefab");
                        continue;
                    }
                    applyBasics(t->gameObject(), part.value(), ppath);
                    if (auto comps = part.value().find("components"); comps != part.value().end())
                        addComponents(t->gameObject(), *comps, ppath, true);
                }
            }
        }
        return o;
    }

    // The second pass; it needs the tree complete, since toValue looks objects up by path. It runs
    // even after faults in build, so that one load tells as many faults as it can. Entries are
    // assigned in the order they were queued.
    void assignFields() {
        for (auto& p : pending) {
            Component& c = *p.component;
            Fields f;
            c.describe(f);
            for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
                const std::string& key = it.key();
                std::string at = std::string(c.typeName()) + "." + key;
                // Handled before the lookup because it belongs to the component and not to its
                // described fields; a field called "enabled" could therefore not be set from a
                // file.
                if (key == "enabled") {
                    if (it.value().is_boolean())
                        c.setEnabled(it.value().get<bool>());
                    else
                        fault(p.objectPath, at + ": expected true or false");
                    continue;
                }
                const FieldSlot* slot = f.findField(key);
                if (!slot) {
                    // The message lists the names the component does have, so a misspelt field can
                    // be put right from the message alone.
                    std::string names;
                    for (auto& s : f.fields())
                        names += (names.empty() ? "" : ", ") + std::string(s.name);
                    fault(p.objectPath, std::string(c.typeName()) + "." + std::string(cut(key)) +
                                            ": unknown field" +
                                            (names.empty() ? "" : " (fields: " + names + ")"));
                    continue;
                }
                std::string err;
                Value v = toValue(it.value(), *slot->type, err);
                // Assign runs only on a converted value and can refuse it with a message of its
                // own; both kinds of fault are reported from the same place.
                if (err.empty()) err = slot->assign(v, &world);
                if (!err.empty()) fault(p.objectPath, at + ": " + err);
            }
        }
        // Comes after all assignments: a list's references exist only once the list has been
        // filled, and before that there would be nothing to mark with a site.
        for (Component* c : created)
            attachSites(world, *c);
    }

    // Returns a view into key, so the result must be copied before key goes away. It keeps keys of
    // any length from filling a message.
    static std::string_view cut(std::string_view key) { return key.substr(0, 60); }

    // Gives each reference field the text shown when it is used while null, made of object path,
    // type and field: "Hall/Door.Lock.key" for field key of a Lock on Hall/Door. A list of
    // references shares one site for the whole field.
    static void attachSites(World& world, Component& c) {
        Fields f;
        c.describe(f);
        for (auto& s : f.fields()) {
            FieldKind k = s.type->kind == FieldKind::List ? s.type->element->kind : s.type->kind;
            if (k == FieldKind::ObjectRef || k == FieldKind::ComponentRef)
                s.type->setSite(s.ptr,
                                world.internSite(objectPath(&c.gameObject()) + "." +
                                                 std::string(c.typeName()) + "." + std::string(s.name)));
        }
    }

    void rollback() { world.destroyImmediate(roots); }
};

// A scene-wide number: a float that fits, within its range.
bool readSetting(Loader& L, const std::string& name, const Json& v, const FieldRange& range, float& out) {
    // x is meaningful only when readFloat reports nothing, so the range is tested after that. out
    // is written on success alone and otherwise keeps the value it had.
    float x;
    std::string e = readFloat(v, x);
    if (e.empty()) e = range.check(double(x));
    if (!e.empty()) {
        L.fault("", name + ": " + e);
        return false;
    }
    out = x;
    return true;
}

// Driven by the table: a setting is one row with its key, the member it is stored in and its
// range. The rows point at members of NavigationSettings, not at one world's values, so the table
// can be static and shared.
void parseNavigation(World& world, const Json& v, Loader& L) {
    // What a walker of the mesh can be; the navigation checks the rest (how they fit its voxels)
    // as the scene comes in.
    struct Setting {
        const char* name;
        float World::NavigationSettings::*field;
        FieldRange range;
    };
    static const Setting settings[] = {
        {"agentRadius", &World::NavigationSettings::agentRadius, FieldRange::above(0, 10)},
        {"agentHeight", &World::NavigationSettings::agentHeight, FieldRange::above(0, 100)},
        {"agentClimb", &World::NavigationSettings::agentClimb, FieldRange::atLeast(0, 100)},
        {"agentSlope", &World::NavigationSettings::agentSlope, FieldRange::strictlyBetween(0, 90)},
    };
    auto& n = world.navigationSettings;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const Setting* s = nullptr;
        for (auto& candidate : settings)
            if (it.key() == candidate.name) s = &candidate;
        if (!s)
            L.fault("", "world.navigation: unknown setting " + quotedExcerpt(it.key()));
        else
            readSetting(L, "world.navigation." + it.key(), it.value(), s->range, n.*(s->field));
    }
}

// Each branch tests the key and the kind of value together, so a known key with the wrong kind
// falls through to the last branch and shares its message with unknown keys. Settings not
// mentioned stay as they were when the load began.
void parseWorldBlock(World& world, const Json& j, Loader& L) {
    if (!j.is_object()) {
        L.fault("", "world: expected an object");
        return;
    }
    RenderSettings& r = world.render();
    static const FieldRange kDistance = FieldRange::atLeast(0, kMaxLength);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        float f[3];
        auto vec = [&](const char* want) {
            std::string e = readFloats(v, 3, f, want);
            if (!e.empty()) L.fault("", "world." + k + ": " + e);
            return e.empty();
        };
        if (k == "fog" && v.is_boolean())
            r.fog = v.get<bool>();
        else if (k == "fogEndDistance" && v.is_number())
            readSetting(L, "world." + k, v, kDistance, r.fogEndDistance);
        else if (k == "fogStartDistance" && v.is_number())
            readSetting(L, "world." + k, v, kDistance, r.fogStartDistance);
        else if (k == "fogColor" && v.is_array()) {
            // The file gives three parts; alpha is always set to 1 for this colour and for the
            // ambient light.
            if (vec("[r, g, b]")) r.fogColor = {f[0], f[1], f[2], 1};
        } else if (k == "ambientLight" && v.is_array()) {
            if (vec("[r, g, b]")) r.ambientLight = {f[0], f[1], f[2], 1};
        } else if (k == "gravity" && v.is_array()) {
            if (vec("[x, y, z]")) world.physicsSettings.gravity = {f[0], f[1], f[2]};
        } else if (k == "navigation" && v.is_object())
            parseNavigation(world, v, L);
        else
            L.fault("", "world." + std::string(Loader::cut(k)) + ": unknown setting or wrong kind of value " +
                            excerpt(v));
    }
}

// A clip is either a bare length in seconds, {"door": 1.5}, or an object whose "length" is
// required and whose "kind" and "file" may be left out.
void parseAudioClips(World& world, const Json& j, Loader& L) {
    if (!j.is_object()) {
        L.fault("", "audioClips: expected an object of clip names");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        AudioClip c;
        c.name = it.key();
        const Json& v = it.value();
        std::string at = "audioClips." + std::string(Loader::cut(it.key()));
        std::string e;
        if (v.is_number()) {
            e = readFloat(v, c.length);
        } else if (v.is_object() && v.contains("length") && v["length"].is_number()) {
            e = readFloat(v["length"], c.length);
            if (v.contains("kind") && v["kind"].is_string()) c.kind = v["kind"].get<std::string>();
            if (v.contains("file") && v["file"].is_string()) c.file = v["file"].get<std::string>();
        } else {
            e = "expected a length in seconds or {\"length\": ...}";
        }
        if (!e.empty()) {
            L.fault("", at + ": " + e);
            continue;
        }
        if (c.length <= 0) L.fault("", at + ": length must be positive");
        world.assets().addAudioClip(std::move(c));
    }
}

// Asks the world's systems about what they will have to run, before anything of it wakes.
void checkWithSystems(World& world, Loader& L) {
    // The object may be null, when what is wrong concerns the scene as a whole; the fault then
    // carries only the file name.
    world.checkLoad(L.roots, [&](const GameObject* object, const std::string& what) {
        L.fault(object ? objectPath(object) : "", what);
    });
}

} // namespace

// The returned roots are built and filled but not yet activated; that is left to the caller. On
// any fault this throws, so a normal return means none was found.
std::vector<GameObject*> loadSceneObjects(World& world, const std::string& text, const std::string& file) {
    Loader L(world, file);
    Json doc;
    // Faults of the document's form are thrown at once: nothing has been made in the world yet, so
    // there is nothing to take down, and without an "objects" list there is nothing more to check.
    if (std::string e = readJson(text, doc); !e.empty()) throw SceneError({file + ": " + e});
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw SceneError({file + ": a scene is an object with an \"objects\" list"});
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "world" && it.key() != "audioClips" && it.key() != "comment")
            L.fault("", "unknown top-level key " + quotedExcerpt(it.key()));
    L.addAll(world.assets().loadCatalogues());
    // operator[] on a document that is not const inserts a missing key, hence the contains before
    // it.
    if (doc.contains("audioClips")) parseAudioClips(world, doc["audioClips"], L);
    if (doc.contains("world")) parseWorldBlock(world, doc["world"], L);

    bool wasLoading = world.isLoading();
    // The earlier state is restored below instead of a plain false, so a load that happens inside
    // another does not end the outer one's loading state.
    world.setLoading(true);
    for (auto& o : doc["objects"])
        L.build(o, nullptr, "");
    L.assignFields();
    // The systems are asked only about a scene without faults; half-filled objects would draw
    // complaints that merely follow from faults already listed.
    if (L.faults.empty()) checkWithSystems(world, L);
    world.setLoading(wasLoading);
    if (!L.faults.empty()) {
        // The objects go before the throw, because the caller never gets the roots and could not
        // remove them itself.
        L.rollback();
        throw SceneError(L.faults);
    }
    return L.roots;
}

// Like loading a scene, but the document itself is the root object, and faults are appended to the
// caller's list instead of thrown; null tells that there were some. The checks by the world's
// systems are not run on a template.
GameObject* loadPrefabTemplate(World& world, const std::string& text, const std::string& file,
                               std::vector<std::string>& faults) {
    Loader L(world, file, true);
    Json doc;
    if (std::string e = readJson(text, doc); !e.empty()) {
        faults.push_back(file + ": " + e);
        return nullptr;
    }
    bool wasLoading = world.isLoading();
    world.setLoading(true);
    GameObject* root = L.build(doc, nullptr, "");
    L.assignFields();
    world.setLoading(wasLoading);
    if (!L.faults.empty()) {
        for (auto& f : L.faults)
            faults.push_back(f);
        return nullptr;
    }
    return root;
}

// ---------------------------------------------------------------- scene manager

const std::vector<std::string>& SceneManager::buildList() {
    if (!buildLoaded_) {
        buildLoaded_ = true;
        bool ok = false;
        auto path = world_.assets().root() / "scenes" / "build.json";
        std::string text = readFile(path, ok);
        if (!ok) throw SceneError({path.string() + ": the build list is missing"});
        Json j;
        if (std::string e = readJson(text, j); !e.empty()) throw SceneError({path.string() + ": " + e});
        // find is asked only of an object; other documents get end() so that both arms have one
        // type. The test below therefore has to ask is_object first, before the iterator is used.
        auto scenes = j.is_object() ? j.find("scenes") : j.end();
        if (!j.is_object() || scenes == j.end() || !scenes->is_array())
            throw SceneError({path.string() + ": expected {\"scenes\": [names]}"});
        std::vector<std::string> faults;
        for (auto& s : *scenes) {
            // loadSceneNow joins these names to the scenes folder to make a path, so a name is
            // checked here before it can get into the list. Bad entries are collected so that all
            // of them are told at once.
            if (s.is_string() && namesFileInFolder(s.get_ref<const std::string&>()))
                build_.push_back(s.get<std::string>());
            else
                faults.push_back(path.string() + ": scenes: " + excerpt(s) +
                                 " is no name of a scene file under the scenes folder");
        }
        // The game starts on the first, so a list without one is as broken as a missing list.
        if (faults.empty() && build_.empty())
            faults.push_back(path.string() +
                             ": the build list names no scene (the splash scene comes first)");
        if (!faults.empty()) {
            // Without this a later call would return the names gathered before the fault as if the
            // list were whole; cleared and unmarked, it is read from the file anew.
            build_.clear();
            buildLoaded_ = false;
            throw SceneError(faults);
        }
    }
    return build_;
}

// -1 when the name is not in the list. The first call may read the build list from disk, and so
// may throw.
int SceneManager::buildIndex(const std::string& name) {
    auto& b = buildList();
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] == name) return int(i);
    return -1;
}

// Only notes the request; nothing changes until processPendingLoad, so code of the running scene
// can call this and finish its work. A later request replaces an earlier one, and an unknown name
// shows up only when the load runs.
void SceneManager::loadScene(const std::string& name) {
    pending_ = name;
}

void SceneManager::loadScene(int index) {
    auto& b = buildList();
    // Unlike a name, an index is checked at once. A bad one is reported without throwing, and a
    // request made earlier stays pending.
    if (index < 0 || std::size_t(index) >= b.size()) {
        world_.reportFault("no scene at build index " + std::to_string(index));
        return;
    }
    pending_ = b[std::size_t(index)];
}

void SceneManager::processPendingLoad() {
    if (pending_.empty()) return;
    // The request is taken out before the load starts. One made during the load, by a component in
    // onSceneLoaded for instance, is thus kept for the next call, and a load that throws is not
    // tried again each time. The clear is needed because a moved-from string has no promised
    // content.
    std::string name = std::move(pending_);
    pending_.clear();
    loadSceneNow(name);
}

void SceneManager::loadSceneNow(const std::string& name) {
    int index = buildIndex(name);
    // Only scenes in the build list can be loaded by name; loadSceneFile and loadSceneText do not
    // ask the list.
    if (index < 0) throw SceneError({"no scene named \"" + name + "\" in the build list"});
    loadSceneFile(world_.assets().root() / "scenes" / (name + ".json"), name);
}

// Without a given name the scene is called after its file: "scenes/house.json" becomes "house".
// The file is read before anything is cleared, so one that cannot be opened leaves the running
// scene standing.
void SceneManager::loadSceneFile(const std::filesystem::path& file, const std::string& givenName) {
    bool ok = false;
    std::string text = readFile(file, ok);
    if (!ok) throw SceneError({file.string() + ": cannot read the scene file"});
    replaceScene(text, givenName.empty() ? file.stem().string() : givenName, file.string());
}

void SceneManager::loadSceneText(const std::string& text, const std::string& name) {
    replaceScene(text, name, name); // faults name the scene where a file would be named
}

void SceneManager::replaceScene(const std::string& text, const std::string& name, const std::string& file) {
    // The old scene goes first, so the new one's paths cannot find its objects. It also means that
    // when the new text has faults, there is no old scene to fall back to.
    world_.clearScene();
    // A copy, not a reference: the next line overwrites the original. Quality level and brightness
    // are carried over because no scene file can set them; all other render settings, physics and
    // navigation start from their defaults, so nothing leaks from one scene into the next.
    const RenderSettings was = world_.render();
    world_.render() = RenderSettings{};
    world_.render().qualityLevel = was.qualityLevel;
    world_.render().brightness = was.brightness;
    world_.physicsSettings = {};
    world_.navigationSettings = {};
    auto roots = loadSceneObjects(world_, text, file);
    // Looks in build_ as it stands and does not call buildList, so a scene from a text or a loose
    // file loads even where there is no build list. Its index is then -1.
    int index = -1;
    for (std::size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) index = int(i);
    finishLoad(name, index, roots);
}

// Adds to the running scene: nothing is cleared, its name, index and load count stay, and
// onSceneLoaded is not called. A "world" block in the text still applies, since the same loader
// reads it.
std::vector<GameObject*> SceneManager::addObjects(const std::string& text, const std::string& file) {
    auto roots = loadSceneObjects(world_, text, file);
    world_.activateLoaded(roots);
    return roots;
}

// The name, index, count and time are set before the objects are activated, so code that runs on
// waking already sees the new scene.
void SceneManager::finishLoad(const std::string& name, int index, const std::vector<GameObject*>& roots) {
    current_ = name;
    currentIndex_ = index;
    ++loads_;
    world_.time().timeSinceSceneLoad = 0;
    world_.log().add(world_.time().time, "scene " + name);
    world_.activateLoaded(roots);
    // Comes after activation of all the roots, so a component told here finds the whole scene
    // awake. One callback may destroy components still to be told, which is why destroyed() is
    // asked right before each call. The index is -1 for a scene outside the build list.
    for (GameObject* o : world_.allObjects())
        if (o->activeInHierarchy())
            for (auto& c : o->components())
                if (!c->destroyed()) c->onSceneLoaded(index);
}

} // namespace wendra
