#pragma once
// What scenes refer to by name: audio clips, animation clips and prefabs, found under the
// assets folder. Clips are declared once with their length, so a misspelt name in a scene is
// a load error rather than a silent sound that never plays.
#include "platform/core/Math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class GameObject;
class World;

struct AudioClip {
    std::string name;
    float length = 1; // seconds
    std::string kind; // what the desktop mixer synthesises when no recording is shipped
    std::string file; // a recording under assets/audio, when there is one
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationCurve {
    std::string path; // child path from the animated object; "" is the object itself
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale } property = Property::LocalPosition;
    std::vector<std::pair<float, Vec3>> keys; // time, value; linear between keys
    Vec3 sample(float t) const;
};

struct AnimationEvent {
    float time = 0;
    std::string function; // a no-argument operation of a component on the animated object
};

struct AnimationClip;
// Reads one clip of a catalogue or an inline clip; returns an error text or "".
std::string parseAnimationClipJson(const std::string& name, const std::string& json, AnimationClip& clip);

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

class Assets {
public:
    Assets();
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    AudioClipRef audioClip(const std::string& name);
    void addAudioClip(AudioClip clip);
    const std::map<std::string, AudioClipRef>& audioClips() const { return audio_; }

    AnimationClipRef animationClip(const std::string& name);
    void addAnimationClip(AnimationClip clip);

    // The prefab's template (loaded from assets/prefabs/<name>.json the first time), or null with
    // why saying what stands in the way: no file of that name, a name that leaves the prefabs
    // folder, a prefab that contains itself (naming the chain), prefabs nested too deep, or a
    // file with faults, which are added to errors (every time it is asked for, so that each scene
    // that uses it lists them).
    GameObject* prefab(World& world, const std::string& name, std::vector<std::string>* errors = nullptr,
                       std::string* why = nullptr);
    void addPrefab(const std::string& name, GameObject& root) { prefabs_[name] = &root; }
    std::filesystem::path prefabFile(const std::string& name) const;

    // The catalogues under the root: audio/clips.json and animation/*.json. Errors name the file.
    std::vector<std::string> loadCatalogues();

private:
    std::filesystem::path root_;
    bool cataloguesLoaded_ = false;
    std::vector<std::string> catalogueErrors_;
    std::map<std::string, AudioClipRef> audio_;
    std::map<std::string, AnimationClipRef> animation_;
    std::map<std::string, GameObject*> prefabs_;
    std::map<std::string, std::vector<std::string>> failedPrefabs_; // and their faults
    std::vector<std::string> loadingPrefabs_;                       // the chain being loaded, outermost first
};

// Prefabs inside prefabs, counting the scene's own instance: well past any that a house needs,
// and a bound on how deep loading one recurses.
constexpr int kMaxPrefabDepth = 16;

// Whether a name from a file ("house/InnerDoor") names a file under its folder: no "..", "." or
// empty part, no leading "/", no backslash, nothing that is not printable.
bool namesFileInFolder(std::string_view name);

// The assets folder: $WENDRA_ASSETS, else the one the build was made from.
std::filesystem::path defaultAssetsRoot();

} // namespace wendra
