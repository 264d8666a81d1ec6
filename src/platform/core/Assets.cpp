/*
 * Finds audio clips, animation clips and prefabs by name under one root folder and keeps what it
 * has loaded. The first clip lookup reads the catalogues, and they are not read again until
 * setRoot() clears the flag. Prefabs load one at a time on request; loadingPrefabs_ holds the
 * chain in progress, which is how a cycle or too deep a nesting is noticed. Faults are collected
 * as text rather than thrown, so one bad entry does not stop the others from loading.
 */
#include "platform/core/Assets.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wendra {

// A variable that is set but empty counts as unset. The last fallback is a relative path, so it
// depends on the working directory.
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
            // Two keys at one time make the span 0; u is then 1, the later key, instead of a
            // division by zero.
            float u = span > 0 ? (t - keys[i - 1].first) / span : 1;
            return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * u;
        }
    }
    // With sorted keys a NaN t ends up here, since it fails each comparison above.
    return keys.back().second;
}

Assets::Assets() : root_(defaultAssetsRoot()) {}

// Clearing the flag makes the next clip lookup read the catalogues under the new root. Clips added
// by hand are dropped along with the loaded ones, and prefab names that failed under the old root
// get another try.
void Assets::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    cataloguesLoaded_ = false;
    failedPrefabs_.clear();
    audio_.clear();
    animation_.clear();
}

// Null means no such clip. Catalogue faults met during this lazy load are not reported here; a
// later loadCatalogues() call still returns them.
AudioClipRef Assets::audioClip(const std::string& name) {
    if (!cataloguesLoaded_) loadCatalogues();
    auto it = audio_.find(name);
    return it == audio_.end() ? nullptr : it->second;
}

void Assets::addAudioClip(AudioClip clip) {
    // Copied first, because clip has been moved from by the time the map entry is assigned.
    std::string name = clip.name;
    audio_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

AnimationClipRef Assets::animationClip(const std::string& name) {
    if (!cataloguesLoaded_) loadCatalogues();
    auto it = animation_.find(name);
    return it == animation_.end() ? nullptr : it->second;
}

// Replaces any entry of the same name. Holders of the earlier shared pointer keep the clip they
// already have.
void Assets::addAnimationClip(AnimationClip clip) {
    std::string name = clip.name;
    animation_[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

std::filesystem::path Assets::prefabFile(const std::string& name) const {
    return root_ / "prefabs" / (name + ".json");
}

// Checks the name one part at a time between slashes. For "house/InnerDoor" (15 characters) the
// parts are "house" and "InnerDoor", after which start is 16 and the loop ends.
bool namesFileInFolder(std::string_view name) {
    if (name.empty() || name.size() > 256 || name.front() == '/') return false;
    std::size_t start = 0;
    // The comparison includes size() so that a trailing slash is caught: "house/" comes round with
    // start = 6 = size(), finds an empty part and is refused.
    while (start <= name.size()) {
        std::size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    // A backslash separates folders on Windows, so it would slip past the split above. The cast
    // keeps UTF-8 bytes from 0x80 up from reading as negative and being taken for control
    // characters.
    for (char c : name)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// Looks in the loaded templates first, so a name given to addPrefab() needs no file and is not
// checked as a path. After that come known failures, the name check, the cycle and depth checks,
// and only then the disk.
GameObject* Assets::prefab(World& world, const std::string& name, std::vector<std::string>* errors,
                           std::string* why) {
    auto say = [&](std::string text) {
        if (why) *why = std::move(text);
        return nullptr;
    };
    auto it = prefabs_.find(name);
    if (it != prefabs_.end()) return it->second;
    // A file that failed once is not parsed again; its stored faults are copied out for each
    // caller.
    if (auto failed = failedPrefabs_.find(name); failed != failedPrefabs_.end()) {
        if (errors) errors->insert(errors->end(), failed->second.begin(), failed->second.end());
        return say("prefab " + quotedExcerpt(name) + " could not be loaded");
    }
    if (!namesFileInFolder(name))
        return say("prefab " + quotedExcerpt(name) +
                   " is no name of a file under the prefabs folder (no \"..\", \".\" or leading \"/\")");
    // If a is loading b and b asks for a, this reads a -> b -> a, each name quoted.
    auto chain = [&] {
        std::string text;
        for (auto& n : loadingPrefabs_)
            text += quotedExcerpt(n) + " -> ";
        return text + quotedExcerpt(name);
    };
    // Tested before the depth, so a prefab that contains itself is reported as that and not as
    // nested too deep.
    if (std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), name) != loadingPrefabs_.end())
        return say("prefab " + quotedExcerpt(name) + " contains itself: " + chain());
    // The extra 1 stands for the scene's own instance. With a limit of 16, a fifteenth prefab may
    // start while 14 are loading, but a sixteenth is refused.
    if (loadingPrefabs_.size() + 1 >= std::size_t(kMaxPrefabDepth))
        return say("prefabs nested more than " + std::to_string(kMaxPrefabDepth) + " deep: " + chain());
    auto path = prefabFile(name);
    std::ifstream in(path, std::ios::binary);
    // A missing file is not stored as a failure, so a later request looks on disk again.
    if (!in) return say("no prefab named " + quotedExcerpt(name));
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> faults;
    // The name must be on the chain before loading starts, as nested prefabs are checked against
    // it. It has to come off on every way out, exceptions included, or later requests for this
    // name would be reported as cycles.
    loadingPrefabs_.push_back(name);
    GameObject* root = nullptr;
    try {
        root = loadPrefabTemplate(world, ss.str(), path.string(), faults);
    } catch (...) {
        loadingPrefabs_.pop_back();
        throw;
    }
    loadingPrefabs_.pop_back();
    if (!root) {
        // Copied to the caller before the next line moves the list into failedPrefabs_.
        if (errors) errors->insert(errors->end(), faults.begin(), faults.end());
        failedPrefabs_[name] = std::move(faults);
        return say("prefab " + quotedExcerpt(name) + " could not be loaded");
    }
    // Stored only after a successful load. The map holds a bare pointer and nothing here deletes
    // the object.
    prefabs_[name] = root;
    return root;
}

// One animation clip from JSON: {"length": 1, "wrap": "once", "curves": [...], "events": [...]}.
std::string parseAnimationClip(const std::string& name, const Json& j, AnimationClip& clip) {
    // Stops at the first fault and returns its text, which can leave clip partly filled; callers
    // should use it only when the result is empty.
    clip.name = name;
    if (!j.is_object()) return "expected an object";
    // A missing key reads as "". For path that means the animated object itself; for property it
    // matches no choice and gives the error below.
    auto text = [](const Json& o, const char* key) -> std::string {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : "";
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        if (k == "length") {
            if (std::string e = readFloat(v, clip.length); !e.empty()) return "length: " + e;
            // Zero passes; only a negative length is refused.
            if (clip.length < 0) return "length: expected seconds, not a negative number";
        } else if (k == "wrap") {
            // A value that is not a string becomes "" and so gets the same error as an unknown
            // word.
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
                curve.path = text(c, "path");
                std::string prop = text(c, "property");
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
                    float time = 0, val[3];
                    if (!key.is_array() || key.size() != 2 || !key[0].is_number())
                        return "curves: keys: expected [[time, [x, y, z]], ...]";
                    if (std::string e = readFloat(key[0], time); !e.empty()) return "curves: keys: " + e;
                    if (std::string e = readFloats(key[1], 3, val, "[time, [x, y, z]]"); !e.empty())
                        return "curves: keys: " + e;
                    curve.keys.push_back({time, Vec3(val[0], val[1], val[2])});
                }
                // sample() takes the first and last keys as the ends of the curve and walks
                // between them, so file order must not matter.
                std::sort(curve.keys.begin(), curve.keys.end(),
                          [](auto& a, auto& b) { return a.first < b.first; });
                clip.curves.push_back(std::move(curve));
            }
        } else if (k == "events") {
            if (!v.is_array()) return "events: expected a list";
            for (auto& e : v) {
                float time = 0;
                if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                    !e.contains("function") || !e["function"].is_string())
                    return "events: expected {\"time\": seconds, \"function\": name}";
                if (std::string err = readFloat(e["time"], time); !err.empty()) return "events: time: " + err;
                clip.events.push_back({time, e["function"].get<std::string>()});
            }
            // Sorted by time, so the file may list events in any order.
            std::sort(clip.events.begin(), clip.events.end(),
                      [](auto& a, auto& b) { return a.time < b.time; });
        } else if (k != "comment") {
            // A misspelt key is reported instead of being ignored. "comment" is the one extra key
            // let through.
            return "unknown key " + quotedExcerpt(k);
        }
    }
    return {};
}

// Reads the folders once and gives the same error list on each later call until setRoot() is
// called.
std::vector<std::string> Assets::loadCatalogues() {
    if (cataloguesLoaded_) return catalogueErrors_;
    std::vector<std::string> errors;
    cataloguesLoaded_ = true;
    // False means there is nothing to use. A file that cannot be opened adds no error, while one
    // that does not parse adds one with its path.
    auto readCatalogue = [&](const std::filesystem::path& p, Json& out) {
        std::ifstream in(p, std::ios::binary);
        if (!in) return false;
        std::stringstream ss;
        ss << in.rdbuf();
        if (std::string e = readJson(ss.str(), out); !e.empty()) {
            errors.push_back(p.string() + ": " + e);
            return false;
        }
        return true;
    };
    // Every catalogue under audio/ (one per part of the game, so they can grow apart), in name order.
    std::error_code ec;
    std::vector<std::filesystem::path> audioFiles;
    // With ec passed in, a missing folder simply tests as no directory instead of throwing, so a
    // root without audio has no clips and no error.
    if (std::filesystem::is_directory(root_ / "audio", ec))
        for (auto& e : std::filesystem::directory_iterator(root_ / "audio", ec))
            if (e.path().extension() == ".json") audioFiles.push_back(e.path());
    // Directory iteration has no set order. Sorting makes the same file win on each machine when
    // two declare one name.
    std::sort(audioFiles.begin(), audioFiles.end());
    for (auto& audioFile : audioFiles) {
        Json j;
        if (!readCatalogue(audioFile, j)) continue;
        if (!j.is_object()) {
            errors.push_back(audioFile.string() + ": expected an object of clip names");
            continue;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            AudioClip c;
            c.name = it.key();
            const Json& v = it.value();
            // Starts out as the error, so a value of neither form falls through to the report. A
            // readable length clears it, and kind and file are looked at only while it is still
            // empty, which keeps the first fault.
            std::string e = "expected a length or {\"length\": ...}";
            if (v.is_number()) {
                e = readFloat(v, c.length);
            } else if (v.is_object() && v.contains("length") && v["length"].is_number()) {
                e = readFloat(v["length"], c.length);
                if (e.empty() && v.contains("kind")) {
                    if (v["kind"].is_string())
                        c.kind = v["kind"].get<std::string>();
                    else
                        e = "kind: expected a string";
                }
                if (e.empty() && v.contains("file")) {
                    if (v["file"].is_string())
                        c.file = v["file"].get<std::string>();
                    else
                        e = "file: expected a string";
                }
            }
            if (!e.empty()) {
                errors.push_back(audioFile.string() + ": " + it.key() + ": " + e);
                continue;
            }
            // The clip already stored stays; the second declaration is reported and skipped.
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
            if (!readCatalogue(f, doc)) continue;
            if (!doc.is_object()) {
                errors.push_back(f.string() + ": expected an object of clip names");
                continue;
            }
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                // A fresh clip for each entry, so a half-read one is dropped with its error and
                // leaves nothing behind for the next.
                AnimationClip clip;
                std::string err = parseAnimationClip(it.key(), it.value(), clip);
                if (!err.empty())
                    errors.push_back(f.string() + ": " + it.key() + ": " + err);
                else
                    addAnimationClip(std::move(clip));
            }
        }
    }
    // Kept because audioClip() and animationClip() discard the result when they trigger the load.
    catalogueErrors_ = errors;
    return errors;
}

} // namespace wendra

namespace wendra {
// Parses the text and hands it to the same reader the catalogues use, so inline clips follow the
// same rules. Malformed JSON returns before clip is touched.
std::string parseAnimationClipJson(const std::string& name, const std::string& json, AnimationClip& clip) {
    Json doc;
    if (std::string e = readJson(json, doc); !e.empty()) return e;
    return parseAnimationClip(name, doc, clip);
}
} // namespace wendra
