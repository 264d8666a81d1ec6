#pragma once
// The running engine: every object of the loaded scenes, the loop and its clocks, the
// routines, and the services game code reaches through its components.
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace wendra {

class Assets;
class SettingsStore;
class SceneManager;
class Input;
class AudioSystem;
struct RenderSettings;
class UiSystem;
class AdService;
class Application;

// A facility that runs inside the loop: physics and triggers after each fixed step, animation,
// audio and interface fades once per frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void fixedStep(World& world, float dt) { (void)world, (void)dt; }
    virtual void frame(World& world, float dt, float realDt) { (void)world, (void)dt, (void)realDt; }
    virtual void objectDeactivated(GameObject& object) { (void)object; }
    virtual void componentAdded(Component& component) { (void)component; }
    virtual void componentRemoved(Component& component) { (void)component; }
    virtual void objectRelayered(GameObject& object) { (void)object; }
    // A scene about to come in, built and wired but not yet woken: the system names what of it
    // it could never run (a navigation mesh larger than it can build), so that the file is
    // rejected whole instead of failing once it has started. The object is null for the scene
    // as a whole.
    using LoadFault = std::function<void(const GameObject* object, const std::string& what)>;
    virtual void checkLoad(World& world, const std::vector<GameObject*>& roots, const LoadFault& fault) {
        (void)world, (void)roots, (void)fault;
    }
};

// A system that keeps the live components of one type, in creation order.
template <class T> class TrackingSystem : public WorldSystem {
public:
    void componentAdded(Component& c) override {
        if (auto* t = dynamic_cast<T*>(&c)) tracked_.push_back(t);
    }
    void componentRemoved(Component& c) override {
        if (auto* t = dynamic_cast<T*>(&c)) std::erase(tracked_, t);
    }
    const std::vector<T*>& tracked() const { return tracked_; }

protected:
    std::vector<T*> tracked_;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose loop is running (there is one per process in the game, a few in tests).
    static World* current();
    void makeCurrent();

    // ---- objects ----
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A copy of the whole hierarchy with field values, references inside it pointing into the
    // copy, named "<name>(Clone)"; awake and enable run at once for what is active.
    GameObject& instantiate(GameObject& source, Vec3 position, Quat rotation, Transform* parent = nullptr);
    GameObject& instantiate(GameObject& source);
    void destroy(GameObject& object, float delaySeconds = 0); // at the end of the frame
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);
    void destroyImmediate(GameObject& object); // tools and failed loads only: no end-of-frame wait
    // The same for many roots at once, in time proportional to what goes (a failed load's objects).
    void destroyImmediate(const std::vector<GameObject*>& roots);

    GameObject* find(std::string_view name) const;       // active objects only; "A/B" paths too
    GameObject* findWithTag(std::string_view tag) const; // active objects only
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* findAny(std::string_view name) const;             // active or not, scene objects only
    GameObject* findByPath(std::string_view path) const;          // "Root/Child/Leaf", active or not
    template <class T> std::vector<T*> findObjectsOfType() const; // on active objects
    template <class T> T* findObjectOfType() const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::vector<GameObject*> allObjects() const; // scene objects in hierarchy order

    // Prefab assets: hidden templates that instantiate copies; never updated or found.
    GameObject& createTemplate(std::string name);

    // ---- loop ----
    void step(double realDt); // one frame
    void runFrames(int frames, double realDt);
    void runSeconds(double seconds, double realDt);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    void addSystem(std::unique_ptr<WorldSystem> system);
    // Every system's checkLoad of a scene's new roots (the scene loader asks, before waking them).
    void checkLoad(const std::vector<GameObject*>& roots, const WorldSystem::LoadFault& fault);
    template <class T> T* system() const;
    // The transforms changed since the last call, each once: only those with followers at or
    // below them (Transform::addFollowers), in the order they first changed. The physics takes
    // them at each sync.
    void takeMovedTransforms(std::vector<Transform*>& out);

    // Scene-wide settings from the scene file's "world" block.
    struct PhysicsSettings {
        Vec3 gravity{0, -9.81f, 0};
    } physicsSettings;
    struct NavigationSettings {
        float agentRadius = 0.4f, agentHeight = 2.0f, agentClimb = 0.4f, agentSlope = 45.0f;
    } navigationSettings;

    // ---- services ----
    EventLog& log() { return log_; }
    Random& random() { return random_; }
    Assets& assets() { return *assets_; }
    SettingsStore& settings() { return *settings_; }
    void setSettings(std::shared_ptr<SettingsStore> store);
    // A write by whoever drives the run (a script's own `pref`), not by the game: stored and
    // saved like any other, but kept out of the event log, which shows what the game wrote.
    void setSettingUnlogged(std::string_view key, std::int32_t value);
    SceneManager& scenes() { return *scenes_; }
    Input& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    RenderSettings& render() { return *render_; }
    UiSystem& ui() { return *ui_; }
    AdService& ads() { return *ads_; }
    void setAds(std::unique_ptr<AdService> ads);
    Application& app() { return *app_; }

    // A scene fault found while running: reported once per site, never fatal.
    void reportFault(const std::string& message);
    // The name a reference's null use is reported under ("Object.Type.field"), kept for the
    // world's lifetime.
    const FieldSite* internSite(std::string description);

    // True while a scene or a copy is being built: fields are stored as given and nothing wakes
    // until the whole of it is wired.
    bool isLoading() const { return loading_; }

private:
    // The engine's own bookkeeping, kept by the classes that change what it tracks.
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class UiSystem;
    friend std::vector<GameObject*> loadSceneObjects(World& world, const std::string& text,
                                                     const std::string& file);
    friend GameObject* loadPrefabTemplate(World& world, const std::string& text, const std::string& file,
                                          std::vector<std::string>& faults);
    friend GameObject* detail::nullObjectUse(const FieldSite* site);
    friend Component* detail::nullComponentUse(const FieldSite* site, const void* typeKey,
                                               Component* (*make)(GameObject&));

    void registerComponent(Component& c);
    void objectRenamed(GameObject& o, const std::string& oldName);
    void objectRetagged(GameObject& o, const std::string& oldTag);
    void refreshActive(GameObject& o);
    void componentEnabledChanged(Component& c, bool enabled);
    void reparented(GameObject& o);
    void relayered(GameObject& o);
    void clearScene(); // every object not kept across loads
    std::uint64_t nextObjectId() { return ++objectIds_; }
    void setLoading(bool l) { loading_ = l; }
    // The one live, found object of a name under parent (null: the roots), told by the index of
    // names when that is quicker than walking `walk` siblings; sure is false when the walk must
    // decide (siblings sharing the name, or a name too common to be worth the index).
    const GameObject* onlyNamed(const Transform* parent, std::string_view name, std::size_t walk,
                                bool& sure) const;
    void activateLoaded(const std::vector<GameObject*>& roots);
    const std::vector<Component*>& guiComponents() const { return guiComponents_; }
    // What a null reference's use lands on: a hidden object and one component of each type.
    GameObject& standInObject();
    Component* standIn(const void* typeKey, Component* (*make)(GameObject&));

    void setActiveInHierarchy(GameObject& o, bool active);
    void runPendingStarts();
    void processDestroys();
    void destroyNow(GameObject& o);
    void removeComponentNow(Component& c);
    void indexAdd(GameObject& o);
    void indexRemove(GameObject& o);
    void compactLists();

    Time time_;
    Scheduler::Clock clock_;
    Scheduler scheduler_;
    EventLog log_;
    Random random_;
    std::unique_ptr<Assets> assets_;
    std::shared_ptr<SettingsStore> settings_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<RenderSettings> render_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Application> app_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;

    std::vector<std::unique_ptr<GameObject>> objects_; // creation order
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
    // The components whose type overrides the hook (every hook for a type the registry does not
    // know), in creation order; transforms never.
    std::vector<Component*> updateList_, fixedList_, lateList_;
    std::vector<std::unique_ptr<Component>> graveyard_; // removed components, freed after compaction
    std::vector<Component*> pendingStart_;
    std::vector<Component*> guiComponents_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Transform*> moved_;
    std::vector<detail::LifelinePtr> componentDestroyQueue_;
    struct DelayedDestroy {
        detail::LifelinePtr target;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    std::deque<FieldSite> sites_;
    std::vector<std::string> reportedFaults_;
    GameObject* standInObject_ = nullptr;
    std::unordered_map<const void*, Component*> standIns_;
    std::uint64_t objectIds_ = 0;
    bool loading_ = false;
    bool batch_ = false; // destroying many: the lists are compacted once, after
    bool muteSettingsLog_ = false;
    bool behavioursDirty_ = false;
};

template <class T> std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyed())
            for (T* t : o->getComponents<T>())
                out.push_back(t);
    return out;
}

template <class T> T* World::findObjectOfType() const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyed())
            if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T> T* World::system() const {
    for (auto& s : systems_)
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
}

} // namespace wendra
