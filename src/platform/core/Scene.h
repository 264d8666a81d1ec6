#pragma once
// Scenes are data: JSON files under assets/scenes, with prefabs under assets/prefabs. A file
// with faults is rejected whole, every fault listed with its file, object and field, so that
// nothing half-wired ever starts.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra {

class World;
class GameObject;

class SceneError : public std::runtime_error {
public:
    explicit SceneError(std::vector<std::string> faults);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // The build list (assets/scenes/build.json): the splash scene first.
    const std::vector<std::string>& buildList();
    int buildIndex(const std::string& name);

    // Loads at the end of the current frame, as engines do; the last request wins.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    // Loads at once (between frames: app start, tests, the sim's "load").
    void loadSceneNow(const std::string& name);
    // Loads a scene file that is not in the build list (tests, tools).
    void loadSceneFile(const std::filesystem::path& file, const std::string& name = "");
    // The same for a scene document given as text: the current scene goes (kept objects stay)
    // and this one comes in, woken and told onSceneLoaded.
    void loadSceneText(const std::string& text, const std::string& name);
    // Builds the objects of a scene document given as text beside the current scene and wakes
    // them (awake and onEnable now, start with the next frame); the scene stays the one it was
    // and nobody is told of a load. Rejected whole on a fault, as a scene file is.
    std::vector<GameObject*> addObjects(const std::string& text, const std::string& file);
    void processPendingLoad();

    const std::string& currentName() const { return current_; }
    int currentIndex() const { return currentIndex_; }
    bool hasPendingLoad() const { return !pending_.empty(); }
    int loadCount() const { return loads_; } // scenes loaded so far; facilities rebuild per scene

private:
    void replaceScene(const std::string& text, const std::string& name, const std::string& file);
    void finishLoad(const std::string& name, int index, const std::vector<GameObject*>& roots);

    World& world_;
    std::vector<std::string> build_;
    bool buildLoaded_ = false;
    std::string pending_;
    std::string current_;
    int currentIndex_ = -1;
    int loads_ = 0;
};

// Builds the objects of a scene or prefab document. Scenes name references by absolute object
// path ("GameController", "Player/Head/Main Camera"); prefabs by paths relative to their root
// ("." is the root). "prefab:Door" names a prefab's template anywhere.
std::vector<GameObject*> loadSceneObjects(World& world, const std::string& text, const std::string& file);
GameObject* loadPrefabTemplate(World& world, const std::string& text, const std::string& file,
                               std::vector<std::string>& faults);

} // namespace wendra
