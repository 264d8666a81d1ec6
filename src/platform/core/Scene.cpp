#include "platform/core/Scene.h"

#include "platform/core/Assets.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wendra {

using Json = nlohmann::ordered_json;

SceneError::SceneError(std::vector<std::string> faults)
    : std::runtime_error([&] {
          std::string msg;
          for (auto& f : faults)
              msg += f + "\n";
          return msg;
      }()),
      faults_(std::move(faults)) {}

namespace {

std::string readFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = bool(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Line and column of a byte offset, for JSON syntax errors.
std::string where(const std::string& text, std::size_t byte) {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

struct Loader {
    Loader(World& w, std::string f, bool isPrefab = false) : world(w), file(std::move(f)), prefab(isPrefab) {}
    World& world;
    std::string file;
    bool prefab = false;
    GameObject* prefabRoot = nullptr;
    std::vector<std::string> faults;
    std::vector<GameObject*> roots;

    struct Pending {
        Component* component;
        const Json* entry;
        std::string objectPath;
    };
    std::vector<Pending> pending;
    std::vector<Component*> created;

    void fault(const std::string& objectPath, const std::string& what) {
        faults.push_back(file + ": " + (objectPath.empty() ? "" : objectPath + ": ") + what);
    }

    static bool readVec(const Json& j, std::size_t n, float* out) {
        if (!j.is_array() || j.size() != n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }

    GameObject* resolvePath(const std::string& path, std::string& err) {
        if (path.rfind("prefab:", 0) == 0) {
            std::string name = path.substr(7);
            GameObject* t = world.assets().prefab(world, name, &faults);
            if (!t) err = "no prefab named \"" + name + "\"";
            return t;
        }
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
        if (!o) err = "no object at path \"" + path + "\"";
        return o;
    }

    Value toValue(const Json& j, const FieldType& t, std::string& err) {
        auto bad = [&](const char* want) {
            err = std::string("expected ") + want + ", got " + j.dump();
            return Value();
        };
        float v[4];
        switch (t.kind) {
        case FieldKind::Bool:
            return j.is_boolean() ? Value(j.get<bool>()) : bad("true or false");
        case FieldKind::Int:
            if (j.is_number_integer()) return Value(j.get<std::int64_t>());
            return bad("an integer");
        case FieldKind::Float:
            return j.is_number() ? Value(j.get<double>()) : bad("a number");
        case FieldKind::String:
            return j.is_string() ? Value(j.get<std::string>()) : bad("a string");
        case FieldKind::Vec2:
            return readVec(j, 2, v) ? Value(Vec2(v[0], v[1])) : bad("[x, y]");
        case FieldKind::Vec3:
            return readVec(j, 3, v) ? Value(Vec3(v[0], v[1], v[2])) : bad("[x, y, z]");
        case FieldKind::Quat:
            return readVec(j, 3, v) ? Value(Vec3(v[0], v[1], v[2])) : bad("Euler angles [x, y, z]");
        case FieldKind::Rect:
            return readVec(j, 4, v) ? Value(Rect{v[0], v[1], v[2], v[3]}) : bad("[x, y, width, height]");
        case FieldKind::Color:
            if (readVec(j, 4, v)) return Value(Color{v[0], v[1], v[2], v[3]});
            if (readVec(j, 3, v)) return Value(Color{v[0], v[1], v[2], 1});
            return bad("[r, g, b] or [r, g, b, a]");
        case FieldKind::Clip:
            if (j.is_null()) return Value();
            return j.is_string() ? Value(j.get<std::string>()) : bad("an audio clip name");
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return Value();
            if (!j.is_string()) return bad("an object path");
            GameObject* o = resolvePath(j.get<std::string>(), err);
            return o ? Value(RefValue{o, nullptr}) : Value();
        }
        case FieldKind::Action: {
            // "Path/To/Object -> Type.operation"
            if (!j.is_string()) return bad("\"object path -> Component.operation\"");
            std::string s = j.get<std::string>();
            auto arrow = s.find("->");
            if (arrow == std::string::npos) return bad("\"object path -> Component.operation\"");
            auto trim = [](std::string x) {
                while (!x.empty() && x.back() == ' ')
                    x.pop_back();
                while (!x.empty() && x.front() == ' ')
                    x.erase(0, 1);
                return x;
            };
            std::string path = trim(s.substr(0, arrow)), call = trim(s.substr(arrow + 2));
            GameObject* o = resolvePath(path, err);
            if (!o) return Value();
            return Value(ValueList{Value(RefValue{o, nullptr}), Value(call)});
        }
        case FieldKind::List: {
            if (!j.is_array()) return bad("a list");
            ValueList out;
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

    void applyTransform(GameObject& o, const Json& j, const std::string& path) {
        float v[3];
        if (j.contains("position")) {
            if (readVec(j["position"], 3, v))
                o.transform().setLocalPosition({v[0], v[1], v[2]});
            else
                fault(path, "position: expected [x, y, z]");
        }
        if (j.contains("rotation")) {
            if (readVec(j["rotation"], 3, v))
                o.transform().setLocalEulerAngles({v[0], v[1], v[2]});
            else
                fault(path, "rotation: expected Euler angles [x, y, z]");
        }
        if (j.contains("scale")) {
            if (readVec(j["scale"], 3, v))
                o.transform().setLocalScale({v[0], v[1], v[2]});
            else
                fault(path, "scale: expected [x, y, z]");
        }
    }

    void applyBasics(GameObject& o, const Json& j, const std::string& path) {
        if (j.contains("tag")) {
            if (j["tag"].is_string())
                o.setTag(j["tag"].get<std::string>());
            else
                fault(path, "tag: expected a string");
        }
        if (j.contains("layer")) {
            if (j["layer"].is_number_integer() && j["layer"].get<int>() >= 0 && j["layer"].get<int>() < 32)
                o.setLayer(j["layer"].get<int>());
            else
                fault(path, "layer: expected an integer 0..31");
        }
        if (j.contains("active")) {
            if (j["active"].is_boolean())
                o.setActive(j["active"].get<bool>());
            else
                fault(path, "active: expected true or false");
        }
        applyTransform(o, j, path);
    }

    void addComponents(GameObject& o, const Json& comps, const std::string& path, bool merge) {
        if (!comps.is_object()) {
            fault(path, "components: expected an object of component types");
            return;
        }
        for (auto it = comps.begin(); it != comps.end(); ++it) {
            const std::string& type = it.key();
            const ComponentInfo* info = ComponentRegistry::instance().find(type);
            if (!info || !info->make) {
                fault(path, "unknown component type \"" + type + "\"");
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
                if (!c) {
                    c = &o.addComponent(info->make());
                    created.push_back(c);
                }
                pending.push_back({c, &entry, path});
            };
            if (it.value().is_array()) {
                for (auto& entry : it.value())
                    one(entry, false);
            } else {
                one(it.value(), merge);
            }
        }
    }

    GameObject* build(const Json& j, Transform* parent, const std::string& parentPath) {
        if (!j.is_object()) {
            fault(parentPath, "an object entry must be a JSON object");
            return nullptr;
        }
        static const char* known[] = {"name",  "tag",        "layer",    "active", "position", "rotation",
                                      "scale", "components", "children", "prefab", "patch",    "comment"};
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* k : known)
                ok = ok || it.key() == k;
            if (!ok)
                fault(parentPath.empty() ? name : parentPath + "/" + name,
                      "unknown key \"" + it.key() + "\"");
        }
        GameObject* o = nullptr;
        bool fromPrefab = j.contains("prefab");
        if (fromPrefab) {
            if (!j["prefab"].is_string()) {
                fault(parentPath, "prefab: expected a prefab name");
                return nullptr;
            }
            std::string pname = j["prefab"].get<std::string>();
            GameObject* tpl = world.assets().prefab(world, pname, &faults);
            if (!tpl) {
                fault(parentPath.empty() ? name : parentPath + "/" + name,
                      "no prefab named \"" + pname + "\"");
                return nullptr;
            }
            o = &world.instantiate(*tpl, tpl->transform().localPosition(), tpl->transform().localRotation(),
                                   parent);
            o->transform().setLocalPosition(tpl->transform().localPosition());
            o->transform().setLocalRotation(tpl->transform().localRotation());
            o->setName(name.empty() ? pname : name);
        } else {
            if (name.empty()) {
                fault(parentPath, "an object needs a \"name\"");
                name = "(unnamed)";
            }
            if (prefab && !parent) {
                o = &world.createTemplate(name);
                prefabRoot = o;
            } else {
                o = &world.createObject(name, parent);
            }
        }
        if (!parent) roots.push_back(o);
        std::string path = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
        applyBasics(*o, j, path);
        if (j.contains("components")) addComponents(*o, j["components"], path, fromPrefab);
        if (j.contains("children")) {
            if (!j["children"].is_array())
                fault(path, "children: expected a list of objects");
            else
                for (auto& c : j["children"])
                    build(c, &o->transform(), path);
        }
        if (j.contains("patch")) {
            if (!fromPrefab || !j["patch"].is_object()) {
                fault(path, "patch: only a prefab instance can patch its parts, as an object of paths");
            } else {
                for (auto it = j["patch"].begin(); it != j["patch"].end(); ++it) {
                    Transform* t = o->transform().find(it.key());
                    std::string ppath = path + "/" + it.key();
                    if (!t || !it.value().is_object()) {
                        fault(path, "patch: no part \"" + it.key() + "\" in the prefab");
                        continue;
                    }
                    applyBasics(t->gameObject(), it.value(), ppath);
                    if (it.value().contains("components"))
                        addComponents(t->gameObject(), it.value()["components"], ppath, true);
                }
            }
        }
        return o;
    }

    void assignFields() {
        for (auto& p : pending) {
            Component& c = *p.component;
            Fields f;
            c.describe(f);
            for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
                const std::string& key = it.key();
                std::string at = std::string(c.typeName()) + "." + key;
                if (key == "enabled") {
                    if (it.value().is_boolean())
                        c.setEnabled(it.value().get<bool>());
                    else
                        fault(p.objectPath, at + ": expected true or false");
                    continue;
                }
                const FieldSlot* slot = f.findField(key);
                if (!slot) {
                    std::string names;
                    for (auto& s : f.fields())
                        names += (names.empty() ? "" : ", ") + std::string(s.name);
                    fault(p.objectPath,
                          at + ": unknown field" + (names.empty() ? "" : " (fields: " + names + ")"));
                    continue;
                }
                std::string err;
                Value v = toValue(it.value(), *slot->type, err);
                if (err.empty()) err = slot->type->set(slot->ptr, v, &world);
                if (!err.empty()) fault(p.objectPath, at + ": " + err);
            }
        }
        for (Component* c : created)
            attachSites(world, *c);
    }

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

    void rollback() {
        for (GameObject* r : roots)
            world.destroyImmediate(*r);
    }
};

void parseWorldBlock(World& world, const Json& j, Loader& L) {
    if (!j.is_object()) {
        L.fault("", "world: expected an object");
        return;
    }
    RenderSettings& r = world.render();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        float f[4];
        if (k == "fog" && v.is_boolean())
            r.fog = v.get<bool>();
        else if (k == "fogEndDistance" && v.is_number())
            r.fogEndDistance = v.get<float>();
        else if (k == "fogStartDistance" && v.is_number())
            r.fogStartDistance = v.get<float>();
        else if (k == "fogColor" && Loader::readVec(v, 3, f))
            r.fogColor = {f[0], f[1], f[2], 1};
        else if (k == "ambientLight" && Loader::readVec(v, 3, f))
            r.ambientLight = {f[0], f[1], f[2], 1};
        else if (k == "gravity" && Loader::readVec(v, 3, f))
            world.physicsSettings.gravity = {f[0], f[1], f[2]};
        else if (k == "navigation" && v.is_object()) {
            auto& n = world.navigationSettings;
            for (auto nt = v.begin(); nt != v.end(); ++nt) {
                if (!nt.value().is_number()) {
                    L.fault("", "world.navigation." + nt.key() + ": expected a number");
                    continue;
                }
                float x = nt.value().get<float>();
                if (nt.key() == "agentRadius")
                    n.agentRadius = x;
                else if (nt.key() == "agentHeight")
                    n.agentHeight = x;
                else if (nt.key() == "agentClimb")
                    n.agentClimb = x;
                else if (nt.key() == "agentSlope")
                    n.agentSlope = x;
                else
                    L.fault("", "world.navigation: unknown setting \"" + nt.key() + "\"");
            }
        } else
            L.fault("", "world." + k + ": unknown setting or wrong kind of value " + v.dump());
    }
}

void parseAudioClips(World& world, const Json& j, Loader& L) {
    if (!j.is_object()) {
        L.fault("", "audioClips: expected an object of clip names");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        AudioClip c;
        c.name = it.key();
        if (it.value().is_number()) {
            c.length = it.value().get<float>();
        } else if (it.value().is_object() && it.value().contains("length") &&
                   it.value()["length"].is_number()) {
            c.length = it.value()["length"].get<float>();
            if (it.value().contains("kind") && it.value()["kind"].is_string())
                c.kind = it.value()["kind"].get<std::string>();
            if (it.value().contains("file") && it.value()["file"].is_string())
                c.file = it.value()["file"].get<std::string>();
        } else {
            L.fault("", "audioClips." + it.key() + ": expected a length in seconds or {\"length\": ...}");
            continue;
        }
        if (c.length <= 0) L.fault("", "audioClips." + it.key() + ": length must be positive");
        world.assets().addAudioClip(std::move(c));
    }
}

} // namespace

std::vector<GameObject*> loadSceneObjects(World& world, const std::string& text, const std::string& file) {
    Loader L(world, file);
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneError({file + ": bad JSON at " + where(text, e.byte ? e.byte - 1 : 0) + ": " + e.what()});
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw SceneError({file + ": a scene is an object with an \"objects\" list"});
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "world" && it.key() != "audioClips" && it.key() != "comment")
            L.fault("", "unknown top-level key \"" + it.key() + "\"");
    for (auto& f : world.assets().loadCatalogues())
        L.faults.push_back(f);
    if (doc.contains("audioClips")) parseAudioClips(world, doc["audioClips"], L);
    if (doc.contains("world")) parseWorldBlock(world, doc["world"], L);

    bool wasLoading = world.isLoading();
    world.setLoading(true);
    for (auto& o : doc["objects"])
        L.build(o, nullptr, "");
    L.assignFields();
    world.setLoading(wasLoading);
    if (!L.faults.empty()) {
        L.rollback();
        throw SceneError(L.faults);
    }
    return L.roots;
}

GameObject* loadPrefabTemplate(World& world, const std::string& text, const std::string& file,
                               std::vector<std::string>& faults) {
    Loader L(world, file, true);
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        faults.push_back(file + ": bad JSON at " + where(text, e.byte ? e.byte - 1 : 0) + ": " + e.what());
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
        try {
            Json j = Json::parse(text);
            for (auto& s : j.at("scenes"))
                build_.push_back(s.get<std::string>());
        } catch (const std::exception& e) {
            throw SceneError({path.string() + ": expected {\"scenes\": [names]}: " + e.what()});
        }
    }
    return build_;
}

int SceneManager::buildIndex(const std::string& name) {
    auto& b = buildList();
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] == name) return int(i);
    return -1;
}

void SceneManager::loadScene(const std::string& name) {
    pending_ = name;
}

void SceneManager::loadScene(int index) {
    auto& b = buildList();
    if (index < 0 || std::size_t(index) >= b.size()) {
        world_.reportFault("no scene at build index " + std::to_string(index));
        return;
    }
    pending_ = b[std::size_t(index)];
}

void SceneManager::processPendingLoad() {
    if (pending_.empty()) return;
    std::string name = std::move(pending_);
    pending_.clear();
    loadSceneNow(name);
}

void SceneManager::loadSceneNow(const std::string& name) {
    int index = buildIndex(name);
    if (index < 0) throw SceneError({"no scene named \"" + name + "\" in the build list"});
    loadSceneFile(world_.assets().root() / "scenes" / (name + ".json"), name);
}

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
    world_.clearScene();
    const RenderSettings was = world_.render();
    world_.render() = RenderSettings{};
    world_.render().qualityLevel = was.qualityLevel;
    world_.render().brightness = was.brightness;
    world_.physicsSettings = {};
    world_.navigationSettings = {};
    auto roots = loadSceneObjects(world_, text, file);
    int index = -1;
    for (std::size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) index = int(i);
    finishLoad(name, index, roots);
}

std::vector<GameObject*> SceneManager::addObjects(const std::string& text, const std::string& file) {
    auto roots = loadSceneObjects(world_, text, file);
    world_.activateLoaded(roots);
    return roots;
}

void SceneManager::finishLoad(const std::string& name, int index, const std::vector<GameObject*>& roots) {
    current_ = name;
    currentIndex_ = index;
    ++loads_;
    world_.time().timeSinceSceneLoad = 0;
    world_.log().add(world_.time().time, "scene " + name);
    world_.activateLoaded(roots);
    for (GameObject* o : world_.allObjects())
        if (o->activeInHierarchy())
            for (auto& c : o->components())
                if (!c->destroyed()) c->onSceneLoaded(index);
}

} // namespace wendra
