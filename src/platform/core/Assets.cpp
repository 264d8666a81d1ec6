#include "platform/core/Assets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wendra {

using Json = nlohmann::ordered_json;

std::filesystem::path defaultAssetsRoot() {
    if (const char* env = std::getenv("WENDRA_ASSETS"); env && *env) return env;
#ifdef WENDRA_DEFAULT_ASSETS
    return WENDRA_DEFAULT_ASSETS;
#else
    return "assets";
#endif
}

Vec3 AnimationCurve::sample(float t) const {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            float u = span > 0 ? (t - keys[i - 1].first) / span : 1;
            return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * u;
        }
    }
    return keys.back().second;
}

Assets::Assets() : root_(defaultAssetsRoot()) {}

void Assets::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    cataloguesLoaded_ = false;
    audio_.clear();
    animation_.clear();
}

AudioClipRef Assets::audioClip(const std::string& name) {
    if (!cataloguesLoaded_) loadCatalogues();
    auto it = audio_.find(name);
    return it == audio_.end() ? nullptr : it->second;
}

void Assets::addAudioClip(AudioClip clip) {
    std::string name = clip.name;
    audio_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

AnimationClipRef Assets::animationClip(const std::string& name) {
    if (!cataloguesLoaded_) loadCatalogues();
    auto it = animation_.find(name);
    return it == animation_.end() ? nullptr : it->second;
}

void Assets::addAnimationClip(AnimationClip clip) {
    std::string name = clip.name;
    animation_[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

std::filesystem::path Assets::prefabFile(const std::string& name) const {
    return root_ / "prefabs" / (name + ".json");
}

GameObject* Assets::prefab(World& world, const std::string& name, std::vector<std::string>* errors) {
    auto it = prefabs_.find(name);
    if (it != prefabs_.end()) return it->second;
    auto path = prefabFile(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> faults;
    prefabs_[name] = nullptr; // a prefab that includes itself fails instead of recursing
    GameObject* root = loadPrefabTemplate(world, ss.str(), path.string(), faults);
    if (!root) {
        prefabs_.erase(name);
        if (errors) errors->insert(errors->end(), faults.begin(), faults.end());
        return nullptr;
    }
    prefabs_[name] = root;
    return root;
}

namespace {

bool readVec3(const Json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!j[i].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

} // namespace

// One animation clip from JSON: {"length": 1, "wrap": "once", "curves": [...], "events": [...]}.
std::string parseAnimationClip(const std::string& name, const Json& j, AnimationClip& clip) {
    clip.name = name;
    if (!j.is_object()) return "expected an object";
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        if (k == "length") {
            if (!v.is_number() || v.get<float>() < 0) return "length: expected seconds";
            clip.length = v.get<float>();
        } else if (k == "wrap") {
            std::string w = v.is_string() ? v.get<std::string>() : "";
            if (w == "once")
                clip.wrap = WrapMode::Once;
            else if (w == "loop")
                clip.wrap = WrapMode::Loop;
            else if (w == "pingpong")
                clip.wrap = WrapMode::PingPong;
            else if (w == "clamp")
                clip.wrap = WrapMode::ClampForever;
            else
                return "wrap: expected once, loop, pingpong or clamp";
        } else if (k == "curves") {
            if (!v.is_array()) return "curves: expected a list";
            for (auto& c : v) {
                AnimationCurve curve;
                if (!c.is_object()) return "curves: each curve is an object";
                curve.path = c.value("path", "");
                std::string prop = c.value("property", "");
                if (prop == "localPosition")
                    curve.property = AnimationCurve::Property::LocalPosition;
                else if (prop == "localEulerAngles")
                    curve.property = AnimationCurve::Property::LocalEulerAngles;
                else if (prop == "localScale")
                    curve.property = AnimationCurve::Property::LocalScale;
                else
                    return "curves: property must be localPosition, localEulerAngles or localScale";
                if (!c.contains("keys") || !c["keys"].is_array())
                    return "curves: keys: expected [[time, [x, y, z]], ...]";
                for (auto& key : c["keys"]) {
                    Vec3 val;
                    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !readVec3(key[1], val))
                        return "curves: keys: expected [[time, [x, y, z]], ...]";
                    curve.keys.push_back({key[0].get<float>(), val});
                }
                std::sort(curve.keys.begin(), curve.keys.end(),
                          [](auto& a, auto& b) { return a.first < b.first; });
                clip.curves.push_back(std::move(curve));
            }
        } else if (k == "events") {
            if (!v.is_array()) return "events: expected a list";
            for (auto& e : v) {
                if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                    !e.contains("function") || !e["function"].is_string())
                    return "events: expected {\"time\": seconds, \"function\": name}";
                clip.events.push_back({e["time"].get<float>(), e["function"].get<std::string>()});
            }
            std::sort(clip.events.begin(), clip.events.end(),
                      [](auto& a, auto& b) { return a.time < b.time; });
        } else if (k != "comment") {
            return "unknown key \"" + k + "\"";
        }
    }
    return {};
}

std::vector<std::string> Assets::loadCatalogues() {
    if (cataloguesLoaded_) return catalogueErrors_;
    std::vector<std::string> errors;
    cataloguesLoaded_ = true;
    auto readJson = [&](const std::filesystem::path& p, Json& out) {
        std::ifstream in(p, std::ios::binary);
        if (!in) return false;
        std::stringstream ss;
        ss << in.rdbuf();
        try {
            out = Json::parse(ss.str());
        } catch (const std::exception& e) {
            errors.push_back(p.string() + ": bad JSON: " + e.what());
            return false;
        }
        return true;
    };
    // Every catalogue under audio/ (one per part of the game, so they can grow apart), in name order.
    std::error_code ec;
    std::vector<std::filesystem::path> audioFiles;
    if (std::filesystem::is_directory(root_ / "audio", ec))
        for (auto& e : std::filesystem::directory_iterator(root_ / "audio", ec))
            if (e.path().extension() == ".json") audioFiles.push_back(e.path());
    std::sort(audioFiles.begin(), audioFiles.end());
    for (auto& audioFile : audioFiles) {
        Json j;
        if (!readJson(audioFile, j)) continue;
        if (!j.is_object()) {
            errors.push_back(audioFile.string() + ": expected an object of clip names");
            continue;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            AudioClip c;
            c.name = it.key();
            const Json& v = it.value();
            if (v.is_number()) {
                c.length = v.get<float>();
            } else if (v.is_object() && v.contains("length") && v["length"].is_number()) {
                c.length = v["length"].get<float>();
                c.kind = v.value("kind", "");
                c.file = v.value("file", "");
            } else {
                errors.push_back(audioFile.string() + ": " + it.key() +
                                 ": expected a length or {\"length\": ...}");
                continue;
            }
            if (audio_.count(c.name)) {
                errors.push_back(audioFile.string() + ": " + it.key() +
                                 ": a clip of that name is declared twice");
                continue;
            }
            addAudioClip(std::move(c));
        }
    }
    auto animDir = root_ / "animation";
    if (std::filesystem::is_directory(animDir, ec)) {
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(animDir, ec))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            Json doc;
            if (!readJson(f, doc)) continue;
            if (!doc.is_object()) {
                errors.push_back(f.string() + ": expected an object of clip names");
                continue;
            }
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                AnimationClip clip;
                std::string err = parseAnimationClip(it.key(), it.value(), clip);
                if (!err.empty())
                    errors.push_back(f.string() + ": " + it.key() + ": " + err);
                else
                    addAnimationClip(std::move(clip));
            }
        }
    }
    catalogueErrors_ = errors;
    return errors;
}

} // namespace wendra

namespace wendra {
std::string parseAnimationClipJson(const std::string& name, const std::string& json, AnimationClip& clip) {
    try {
        return parseAnimationClip(name, Json::parse(json), clip);
    } catch (const std::exception& e) {
        return std::string("bad JSON: ") + e.what();
    }
}
} // namespace wendra
