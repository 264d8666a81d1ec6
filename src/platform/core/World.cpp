/*
 * Keeps the live objects and their components, and drives them through each frame. Objects enter
 * through createObject, directly or from instantiate, and wake through registerComponent or
 * setActiveInHierarchy; step then starts them, runs fixed steps, updates, routines, systems, late
 * updates and GUI, and last the queued destroys and a pending scene load. Destroying has two
 * stages: destroyNow or removeComponentNow marks and unlinks, and compactLists frees the memory,
 * so pointers in the running lists stay valid until then. Templates share the object type but stay
 * out of the roots, the name and tag indexes and the update lists. Flags such as loading_ and
 * batch_ put off waking or index upkeep while many objects change at once.
 */
#include "platform/core/World.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Systems.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/system/Ads.h"
#include "platform/system/Application.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace wendra {

namespace {
// The world that null-reference handling reports to: the one last constructed, made current or
// stepped.
World* g_current = nullptr;
}

World* World::current() {
    return g_current;
}
void World::makeCurrent() {
    g_current = this;
}

World::World()
    : scheduler_(clock_), assets_(std::make_unique<Assets>()), settings_(std::make_shared<SettingsStore>()),
      scenes_(std::make_unique<SceneManager>(*this)), input_(std::make_unique<Input>()),
      audio_(std::make_unique<AudioSystem>(*this)), render_(std::make_unique<RenderSettings>()),
      ui_(std::make_unique<UiSystem>(*this)), ads_(std::make_unique<RecordingAdService>(*this)),
      app_(std::make_unique<Application>(*this)) {
    // Set before the systems are installed, so that code run from there on already finds this
    // world through current().
    g_current = this;
    installDefaultSystems(*this);
    // Passes the world its own store. Nothing is replaced, but this is what attaches the write
    // listener.
    setSettings(settings_);
}

World::~World() {
    scheduler_.stopAll();
    // Components may touch each other in onDestroy; tear down while everything still exists.
    for (auto& o : objects_)
        o->destroyed_ = true;
    // Systems go before the objects, so that a system taken down here can still reach the
    // components it tracks.
    systems_.clear();
    roots_.clear();
    objects_.clear();
    templates_.clear();
    // Another world may have become current since; its place must not be cleared.
    if (g_current == this) g_current = nullptr;
    // A store shared with a later world outlives this one: it must not call back into it.
    if (settings_) settings_->clearWriteListener(this);
}

// The store must not be null, as the listener is attached without a check. The listener captures
// this world, so it is registered under this as its key, and the old store is released from it
// before being swapped out.
void World::setSettings(std::shared_ptr<SettingsStore> store) {
    if (settings_ && settings_ != store) settings_->clearWriteListener(this);
    settings_ = std::move(store);
    // Every write by the game shows in the event log; a driver's own writes come through
    // setSettingUnlogged.
    settings_->setWriteListener(
        [this](std::string_view key, std::int32_t value) {
            if (!muteSettingsLog_)
                log_.add(time_.time, "pref " + std::string(key) + " " + std::to_string(value));
        },
        this);
}

void World::setSettingUnlogged(std::string_view key, std::int32_t value) {
    // Lifts the mute on leaving the function, also when setInt throws; otherwise the game's later
    // writes would be missing from the log.
    struct Unmute {
        bool& muted;
        ~Unmute() { muted = false; }
    } unmute{muteSettingsLog_};
    muteSettingsLog_ = true;
    settings_->setInt(key, value); // may throw for a key the file cannot hold
}

void World::setAds(std::unique_ptr<AdService> ads) {
    ads_ = std::move(ads);
}

void World::checkLoad(const std::vector<GameObject*>& roots, const WorldSystem::LoadFault& fault) {
    for (auto& s : systems_)
        s->checkLoad(*this, roots, fault);
}

void World::addSystem(std::unique_ptr<WorldSystem> system) {
    systems_.push_back(std::move(system));
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    GameObject& o = *obj;
    objects_.push_back(std::move(obj));
    if (parent) {
        o.transform().parent_ = parent;
        parent->children_.push_back(&o.transform());
        // A child made under a template is itself part of the template, which keeps it out of the
        // indexes and stops it from waking.
        o.template_ = parent->gameObject().template_;
    } else {
        roots_.push_back(&o);
    }
    if (!o.template_) indexAdd(o);
    // Objects made while a scene loads wake together once the scene is wired.
    if (!loading_ && !o.template_) refreshActive(o);
    return o;
}

// The result is owned by templates_ and is neither a root nor indexed, so find, findWithTag and
// allObjects do not return it.
GameObject& World::createTemplate(std::string name) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    obj->template_ = true;
    GameObject& o = *obj;
    templates_.push_back(std::move(obj));
    return o;
}

// Objects are appended, so among several of one name or tag the lookups prefer the one filed
// earliest.
void World::indexAdd(GameObject& o) {
    byName_[o.name_].push_back(&o);
    byTag_[o.tag_].push_back(&o);
}

// A bucket left empty is removed with its key, so a missing key means that nothing has that name
// or tag.
void World::indexRemove(GameObject& o) {
    if (batch_) return; // compacted after the batch
    auto drop = [&o](auto& map, const std::string& key) {
        auto it = map.find(key);
        if (it == map.end()) return;
        std::erase(it->second, &o);
        if (it->second.empty()) map.erase(it);
    };
    drop(byName_, o.name_);
    drop(byTag_, o.tag_);
}

// Expects name_ to hold the new name already; the old one is needed to find the bucket to leave.
// The object goes to the end of its new bucket, behind those that had the name before.
void World::objectRenamed(GameObject& o, const std::string& oldName) {
    if (o.template_ || o.destroyed_) return;
    auto it = byName_.find(oldName);
    if (it != byName_.end()) {
        std::erase(it->second, &o);
        if (it->second.empty()) byName_.erase(it);
    }
    byName_[o.name_].push_back(&o);
}

void World::objectRetagged(GameObject& o, const std::string& oldTag) {
    if (o.template_ || o.destroyed_) return;
    auto it = byTag_.find(oldTag);
    if (it != byTag_.end()) {
        std::erase(it->second, &o);
        if (it->second.empty()) byTag_.erase(it);
    }
    byTag_[o.tag_].push_back(&o);
}

// Finds active objects only. A name with a slash is taken as a path, and if the object at that
// path is inactive the answer is null, with no search for another match.
GameObject* World::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        GameObject* o = findByPath(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyed_) return o;
    return nullptr;
}

// Unlike find, this also returns inactive objects, and it does not read a slash as a path.
GameObject* World::findAny(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (!o->destroyed_) return o;
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyed_) return o;
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyed_) out.push_back(o);
    return out;
}

// Looks for the one child of parent with this name, where a null parent means the roots and walk
// is the number of siblings. With sure set, the result is final, null included; without it, the
// caller has to walk the siblings itself.
const GameObject* World::onlyNamed(const Transform* parent, std::string_view name, std::size_t walk,
                                   bool& sure) const {
    // A walk over siblings costs their number; the index costs the objects of that name. A scene
    // that refers to each of thousands of siblings by path would otherwise load in quadratic time.
    sure = false;
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) {
        sure = true;
        return nullptr;
    }
    // With 40 objects of this name and 10 siblings, the walk is the cheaper way, so the index
    // gives no answer.
    if (it->second.size() >= walk) return nullptr;
    const GameObject* found = nullptr;
    for (const GameObject* o : it->second) {
        if (o->destroyed_ || o->transform().parent_ != parent) continue;
        if (found) return nullptr; // siblings of one name: the first in their order, found by the walk
        found = o;
    }
    sure = true;
    return found;
}

// Splits off the first segment to pick a root and leaves the rest to Transform::find. For
// "/Head/Main Camera" the root is "Head" and the rest "Main Camera"; without a slash the whole
// path is the root's name.
GameObject* World::findByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    bool sure = false;
    // With a single root of that name, a failed search below it is the final answer, since no
    // other root could match.
    if (const GameObject* r = onlyNamed(nullptr, first, roots_.size(), sure); sure) {
        if (!r || slash == std::string_view::npos) return const_cast<GameObject*>(r);
        Transform* t = r->transform().find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    // Several roots may share the name, so each is tried until one holds the rest of the path.
    for (GameObject* r : roots_) {
        if (r->destroyed_ || r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// Goes depth first from the roots, each parent before its children, and includes inactive objects.
// A destroyed object is skipped with everything below it.
std::vector<GameObject*> World::allObjects() const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (o->destroyed_) return;
        out.push_back(o);
        for (Transform* c : o->transform().children())
            walk(&c->gameObject());
    };
    for (GameObject* r : roots_)
        walk(r);
    return out;
}

// Files the component under the hooks it uses and tells the systems, whether or not its object is
// active; the loops in step check activity on each call. While loading, or on an inactive object,
// waking is left to setActiveInHierarchy.
void World::registerComponent(Component& c) {
    if (dynamic_cast<Transform*>(&c)) return;
    if (c.object_->template_) return;
    if (c.hooks_ & Component::kUpdate) updateList_.push_back(&c);
    if (c.hooks_ & Component::kFixedUpdate) fixedList_.push_back(&c);
    if (c.hooks_ & Component::kLateUpdate) lateList_.push_back(&c);
    if (c.receivesGUI_) guiComponents_.push_back(&c);
    for (auto& s : systems_)
        s->componentAdded(c);
    if (loading_) return;
    if (c.object_->activeInHierarchy_) {
        // Added to a live object: it wakes at once, as a scene object would.
        c.awoken_ = true;
        c.awake();
        // Tested after awake, which may have disabled or destroyed the component.
        if (c.enabled_ && !c.destroyed_) {
            c.enabledCalled_ = true;
            c.onEnable();
        }
        // start does not run here but in the next runPendingStarts, so the caller can still set up
        // the new component first.
        pendingStart_.push_back(&c);
    }
}

void World::refreshActive(GameObject& o) {
    if (o.template_) return;
    bool parentActive = !o.transform().parent_ || o.transform().parent_->gameObject().activeInHierarchy_;
    setActiveInHierarchy(o, parentActive && o.activeSelf_);
}

// Hands over the list by swapping, so the caller's old buffer serves for the next batch. Each
// transform loses its queued mark as it leaves the list.
void World::takeMovedTransforms(std::vector<Transform*>& out) {
    out.clear();
    out.swap(moved_);
    for (Transform* t : out)
        t->queuedMoved_ = false;
}

void World::relayered(GameObject& o) {
    if (o.template_) return;
    for (auto& s : systems_)
        s->objectRelayered(o);
}

// Called once parent_ has changed; brings roots_ into line with it and then works out activity
// anew, since the new parent may be hidden. Comparing old and new state keeps an object from being
// listed as a root twice.
void World::reparented(GameObject& o) {
    if (o.template_) return;
    bool wasRoot = std::find(roots_.begin(), roots_.end(), &o) != roots_.end();
    bool isRoot = o.transform().parent_ == nullptr;
    if (wasRoot && !isRoot) std::erase(roots_, &o);
    if (!wasRoot && isRoot) roots_.push_back(&o);
    if (!loading_) refreshActive(o);
}

// Applies a computed state to an object and its subtree, parents before children. The flag changes
// before the callbacks run, so they already see the new state. A child with activeSelf_ false
// stays inactive under an active parent, and so does all below it.
void World::setActiveInHierarchy(GameObject& o, bool active) {
    if (o.destroyed_) return;
    if (o.activeInHierarchy_ != active) {
        o.activeInHierarchy_ = active;
        if (active) {
            // Goes by index because awake or onEnable may add components and move the array. One
            // added meanwhile has already been woken by registerComponent, and its flags keep it
            // from being woken twice.
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component& c = *o.components_[i];
                if (c.destroyed_ || dynamic_cast<Transform*>(&c)) continue;
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.awake();
                    pendingStart_.push_back(&c);
                }
                // The nested call that hid the object has dealt with its children too, so going on
                // would wake them under a hidden parent.
                if (!o.activeInHierarchy_) return; // awake hid the object again
                if (c.enabled_ && !c.enabledCalled_) {
                    c.enabledCalled_ = true;
                    c.onEnable();
                }
            }
        } else {
            for (auto& cp : o.components_) {
                Component& c = *cp;
                if (c.enabledCalled_) {
                    c.enabledCalled_ = false;
                    c.onDisable();
                }
            }
            // Routines end with their object's activity; disabling a component alone keeps them.
            scheduler_.stopIf(
                [&o](const RoutineState& s) { return s.owner && &s.owner->gameObject() == &o; });
            for (auto& s : systems_)
                s->objectDeactivated(o);
        }
    }
    // Works on a copy, because callbacks in the children may re-parent them and change the list
    // during the loop.
    auto children = o.transform().children_;
    for (Transform* t : children) {
        GameObject& c = t->gameObject();
        setActiveInHierarchy(c, active && c.activeSelf_);
    }
}

// enabledCalled_ keeps onEnable and onDisable strictly in pairs. On an inactive object nothing is
// called; setActiveInHierarchy reads enabled_ when the object is shown.
void World::componentEnabledChanged(Component& c, bool enabled) {
    if (!c.object_->activeInHierarchy_ || c.destroyed_ || loading_) return;
    if (enabled && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    } else if (!enabled && c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

void World::activateLoaded(const std::vector<GameObject*>& newRoots) {
    for (GameObject* r : newRoots) {
        // setActiveInHierarchy wakes components only when the flag changes, so it has to start
        // from false.
        r->activeInHierarchy_ = false;
        refreshActive(*r);
    }
}

GameObject& World::instantiate(GameObject& source) {
    return instantiate(source, source.transform().position(), source.transform().rotation(), nullptr);
}

// Works in two passes: first the whole tree is copied, then the references inside it are
// redirected. That needs the complete maps, since a field may refer to an object copied later.
// Nothing wakes until the copy is wired and placed.
GameObject& World::instantiate(GameObject& source, Vec3 position, Quat rotation, Transform* parent) {
    std::unordered_map<const GameObject*, GameObject*> objMap;
    std::unordered_map<const Component*, Component*> compMap;
    // Keeps the outer state, so that an instantiate during a scene load leaves the waking to that
    // load.
    bool wasLoading = loading_;
    loading_ = true;

    std::function<GameObject&(GameObject&, Transform*)> copy = [&](GameObject& src,
                                                                   Transform* dstParent) -> GameObject& {
        GameObject& dst = createObject(src.name(), dstParent);
        dst.template_ = false;
        dst.tag_ = src.tag_;
        // createObject has already filed the copy under its first tag, so it must move to the
        // right bucket.
        if (dst.tag_ != "Untagged") objectRetagged(dst, "Untagged");
        dst.layer_ = src.layer_;
        dst.activeSelf_ = src.activeSelf_;
        dst.transform().localPosition_ = src.transform().localPosition_;
        dst.transform().localRotation_ = src.transform().localRotation_;
        dst.transform().localScale_ = src.transform().localScale_;
        objMap[&src] = &dst;
        compMap[&src.transform()] = &dst.transform();
        for (auto& sc : src.components_) {
            if (sc->destroyed_ || dynamic_cast<Transform*>(sc.get())) continue;
            const ComponentInfo* info = ComponentRegistry::instance().find(sc->typeName());
            // A component whose type cannot be made from the registry is left out of the copy.
            if (!info || !info->make) continue;
            Component& dc = dst.addComponent(info->make());
            dc.enabled_ = sc->enabled_;
            Fields sf, df;
            sc->describe(sf);
            dc.describe(df);
            // Fields are paired by position, which relies on describe listing them in the same
            // order for both instances; the shorter list sets the limit.
            for (std::size_t i = 0; i < sf.fields().size() && i < df.fields().size(); ++i)
                sf.fields()[i].type->copy(df.fields()[i].ptr, sf.fields()[i].ptr);
            compMap[sc.get()] = &dc;
        }
        for (Transform* child : src.transform().children())
            copy(child->gameObject(), &dst.transform());
        return dst;
    };

    GameObject& root = copy(source, parent);
    root.setName(source.name() + "(Clone)");
    // References within the source tree turn to their copies; those to anything outside stay as
    // they are. A component reference has its object replaced along with it, so the two always
    // agree.
    RemapFn remap = [&](const RefValue& v) -> RefValue {
        RefValue out = v;
        if (v.component) {
            auto it = compMap.find(v.component);
            if (it != compMap.end()) {
                out.component = it->second;
                out.object = &it->second->gameObject();
            }
        } else if (v.object) {
            auto it = objMap.find(v.object);
            if (it != objMap.end()) out.object = it->second;
        }
        return out;
    };
    for (auto& [src, dst] : compMap) {
        Fields df;
        dst->describe(df);
        for (auto& slot : df.fields())
            if (slot.type->remap) slot.type->remap(slot.ptr, remap);
    }
    // Set as world values after parenting, and before waking, so that awake sees the final pose.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    loading_ = wasLoading;
    if (!loading_) refreshActive(root);
    return root;
}

void World::destroy(GameObject& object, float delaySeconds) {
    if (object.template_) {
        reportFault("destroy of a template asset " + object.name() + " ignored");
        return;
    }
    if (delaySeconds > 0) {
        // Holds the lifeline instead of the object, which may be destroyed by other means before
        // the time comes. Asked at time 10 with a delay of 2.5, it falls due once time_.time
        // reaches 12.5.
        delayed_.push_back({object.lifeline(), time_.time + delaySeconds});
        return;
    }
    // A second request for the same object has no effect.
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(&object);
}

void World::destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        reportFault("a transform cannot be removed from " + objectPath(&component.gameObject()));
        return;
    }
    componentDestroyQueue_.push_back(component.lifeline());
}

void World::destroyImmediate(GameObject& object) {
    if (object.template_) return;
    destroyNow(object);
}

void World::dontDestroyOnLoad(GameObject& object) {
    // clearScene looks at the flag on roots only, so the mark goes to the root and the whole tree
    // is kept.
    object.transform().root().gameObject().keep_ = true;
}

// Takes due delayed destroys first, then components, then objects, and frees the memory last. A
// delayed object that falls due joins destroyQueue_ and goes in this same pass.
void World::processDestroys() {
    // Delayed destroys count scaled time.
    for (std::size_t i = 0; i < delayed_.size();) {
        auto& d = delayed_[i];
        if (!d.target->object) {
            delayed_.erase(delayed_.begin() + std::ptrdiff_t(i));
        } else if (time_.time >= d.at) {
            destroy(*d.target->object);
            delayed_.erase(delayed_.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    // Taken out before the loop, so a component queued by an onDestroy here waits for the next
    // pass.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& life : comps)
        if (Component* c = life->component; c && !c->destroyed_) removeComponentNow(*c);
    // An onDestroy may queue further objects; the loop runs until none are left.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* o : queue)
            destroyNow(*o);
    }
    if (behavioursDirty_) compactLists();
}

// Frees what was destroyed. The pointer lists are cleaned first, as their tests read the
// destroyed_ flag from the components and objects that are freed after them.
void World::compactLists() {
    auto gone = [](Component* c) { return c == nullptr || c->destroyed_; };
    for (auto* list : {&updateList_, &fixedList_, &lateList_, &pendingStart_, &guiComponents_})
        std::erase_if(*list, gone);
    std::erase_if(moved_, [](const Transform* t) { return t->object_->destroyed_; });
    graveyard_.clear();
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    behavioursDirty_ = false;
}

void World::removeComponentNow(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    scheduler_.stopOwnedBy(&c);
    if (c.awoken_) c.onDestroy();
    for (auto& s : systems_)
        s->componentRemoved(c);
    c.destroyed_ = true;
    behavioursDirty_ = true;
    // The component leaves its object but stays in memory until compactLists, because the update
    // lists still point to it.
    graveyard_.push_back(c.object_->removeComponent(&c));
}

// Takes down a whole subtree: first onDisable throughout, then onDestroy from the leaves up. The
// objects remain allocated, marked destroyed_, until compactLists.
void World::destroyNow(GameObject& o) {
    if (o.destroyed_) return;
    // Children go with their parent.
    o.dying_ = true;
    auto children = o.transform().children_;
    if (o.activeInHierarchy_) setActiveInHierarchy(o, false);
    for (Transform* t : children)
        destroyNow(t->gameObject());
    for (auto& c : o.components_) {
        if (dynamic_cast<Transform*>(c.get())) continue;
        scheduler_.stopOwnedBy(c.get());
        if (c->awoken_ && !c->destroyed_) c->onDestroy();
        for (auto& s : systems_)
            s->componentRemoved(*c);
        c->destroyed_ = true;
        // Clearing the lifelines is how their holders, such as the delayed destroys, learn that
        // the target is gone.
        c->life_->object = nullptr;
        c->life_->component = nullptr;
    }
    o.transform().life_->object = nullptr;
    o.transform().life_->component = nullptr;
    o.destroyed_ = true;
    o.life_->object = nullptr;
    indexRemove(o);
    if (Transform* p = o.transform().parent_) {
        if (!p->gameObject().dying_) std::erase(p->children_, &o.transform());
    } else if (!batch_) {
        std::erase(roots_, &o);
    }
    o.transform().children_.clear();
    o.transform().parent_ = nullptr;
    behavioursDirty_ = true;
}

void World::destroyImmediate(const std::vector<GameObject*>& roots) {
    // One by one, each would take itself out of the lists of roots and names, which hold every
    // object: a large scene would go in quadratic time.
    batch_ = true;
    for (GameObject* r : roots)
        if (!r->template_) destroyNow(*r);
    batch_ = false;
    auto gone = [](const GameObject* o) { return o->destroyed_; };
    // The flags can still be read here, since objects_ owns the destroyed objects until
    // compactLists.
    std::erase_if(roots_, gone);
    for (auto* index : {&byName_, &byTag_})
        for (auto it = index->begin(); it != index->end();) {
            std::erase_if(it->second, gone);
            it = it->second.empty() ? index->erase(it) : std::next(it);
        }
}

void World::clearScene() {
    // Collected first, because destroying the objects changes roots_.
    std::vector<GameObject*> going;
    for (GameObject* r : roots_)
        if (!r->keep_) going.push_back(r);
    destroyImmediate(going);
    delayed_.clear();
    compactLists();
}

// ---------------------------------------------------------------- faults

void World::reportFault(const std::string& message) {
    // Each distinct text is reported once per world, so a fault that recurs every frame does not
    // flood the log.
    if (std::find(reportedFaults_.begin(), reportedFaults_.end(), message) != reportedFaults_.end()) return;
    reportedFaults_.push_back(message);
    std::fprintf(stderr, "wendra: scene fault: %s\n", message.c_str());
    log_.add(time_.time, "fault " + message);
}

// The address is handed out, so sites_ has to keep its elements in place as it grows.
const FieldSite* World::internSite(std::string description) {
    sites_.push_back(FieldSite{std::move(description), false});
    return &sites_.back();
}

// Made on first use and shared by every null reference in this world; templates_ owns it.
GameObject& World::standInObject() {
    if (!standInObject_) {
        auto obj = std::make_unique<GameObject>(this, "(missing)");
        obj->template_ = true; // never updated, never found
        standInObject_ = obj.get();
        templates_.push_back(std::move(obj));
    }
    return *standInObject_;
}

Component* World::standIn(const void* typeKey, Component* (*make)(GameObject&)) {
    auto it = standIns_.find(typeKey);
    if (it != standIns_.end()) return it->second;
    Component* c = make(standInObject());
    standIns_[typeKey] = c;
    return c;
}

namespace detail {
GameObject* nullObjectUse(const FieldSite* site) {
    World* w = World::current();
    if (!w) std::abort();
    if (site) {
        if (!site->reported) {
            const_cast<FieldSite*>(site)->reported = true;
            w->reportFault("null reference used: " + site->description);
        }
    } else {
        w->reportFault("a null object reference was used");
    }
    return &w->standInObject();
}

Component* nullComponentUse(const FieldSite* site, const void* typeKey, Component* (*make)(GameObject&)) {
    World* w = World::current();
    if (!w) std::abort();
    // Called for its report only; the object it returns is the one that standIn puts the component
    // on.
    nullObjectUse(site);
    Component* c = w->standIn(typeKey, make);
    if (!c) std::abort();
    return c;
}
} // namespace detail

// ---------------------------------------------------------------- loop

void World::runPendingStarts() {
    // Goes by index because start may create components, which are appended and started in this
    // same pass. Finished entries become null so that positions hold during the loop, and are
    // erased after it. Disabled or inactive components stay listed until they can start.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->destroyed_ || c->started_) {
            pendingStart_[i] = nullptr;
            continue;
        }
        if (c->enabled_ && c->object_->activeInHierarchy_) {
            c->started_ = true;
            pendingStart_[i] = nullptr;
            c->start();
        }
    }
    std::erase(pendingStart_, nullptr);
}

// Advances the world by one frame. The order matters: inputs first, then pending starts, fixed
// steps, update, routines, systems, lateUpdate and GUI, with destroys and scene loads after all
// component loops, when shrinking the lists disturbs no iteration.
void World::step(double realDt) {
    g_current = this;
    time_.frameCount++;
    clock_.frame = time_.frameCount;
    time_.unscaledDeltaTime = float(realDt);
    time_.realTime += realDt;
    clock_.realTime = time_.realTime;
    // The limit applies to real time, before scaling: with a maximum of 0.1 and a scale of 0.5, a
    // frame of 0.4 s advances the game by 0.05 s.
    const double dtd = std::min(realDt, double(time_.maximumDeltaTime)) * double(time_.timeScale);
    const float dt = float(dtd);
    input_->beginFrame();
    ads_->beginFrame();

    runPendingStarts();

    // Fixed steps that are due, in scaled time; a frame that fell far behind catches up only
    // so far, so a stall never snowballs.
    const double fixedDt = time_.fixedDeltaTime;
    int steps = 0;
    // Runs the steps that end within this frame. From 1.00 with a step of 0.02 and a frame of
    // 0.05, they end at 1.02 and 1.04, as 1.06 lies past 1.05. The 1e-9 keeps rounding from
    // delaying a step that is exactly due.
    while (time_.fixedTime + fixedDt <= time_.time + dtd + 1e-9 && steps < time_.maxCatchUpSteps) {
        time_.fixedTime += fixedDt;
        time_.fixedStepCount++;
        clock_.fixedStep = time_.fixedStepCount;
        clock_.time = time_.fixedTime;
        time_.inFixedStep = true;
        // During fixed steps deltaTime and the clock carry fixed-step values; both return to frame
        // values after the loop.
        time_.deltaTime = float(fixedDt);
        // The count is taken beforehand, so components added during the loop have their first turn
        // in a later one.
        const std::size_t n = fixedList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = fixedList_[i];
            if (c->enabled_ && c->started_ && !c->destroyed_ && c->object_->activeInHierarchy_)
                c->fixedUpdate(float(fixedDt));
        }
        for (auto& s : systems_)
            s->fixedStep(*this, float(fixedDt));
        scheduler_.resumeFixedStep();
        time_.inFixedStep = false;
        ++steps;
        runPendingStarts();
    }
    // At the limit, the remaining backlog is dropped. With steps of 0.02, a limit of 5 and a frame
    // of 0.3 from zero, five steps reach 0.10 and fixedTime then jumps to 0.28, one step short of
    // the frame's end.
    if (steps == time_.maxCatchUpSteps)
        time_.fixedTime = std::max(time_.fixedTime, time_.time + dtd - fixedDt);

    time_.time += dtd;
    time_.timeSinceSceneLoad += dtd;
    time_.deltaTime = dt;
    clock_.time = time_.time;

    // Components made during the fixed steps or by the systems start before the first update they
    // receive.
    runPendingStarts();
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c->enabled_ && c->started_ && !c->destroyed_ && c->object_->activeInHierarchy_) c->update(dt);
    }
    scheduler_.resumeFrame();
    for (auto& s : systems_)
        s->frame(*this, dt, float(realDt));
    const std::size_t m = lateList_.size();
    for (std::size_t i = 0; i < m; ++i) {
        Component* c = lateList_[i];
        if (c->enabled_ && c->started_ && !c->destroyed_ && c->object_->activeInHierarchy_) c->lateUpdate(dt);
    }
    ui_->guiPass();
    processDestroys();
    scenes_->processPendingLoad();
}

void World::runFrames(int frames, double realDt) {
    for (int i = 0; i < frames; ++i)
        step(realDt);
}

void World::runSeconds(double seconds, double realDt) {
    // Rounds to the nearest whole frame: 1 second at 0.3 per frame gives 3 frames. realDt must be
    // above zero.
    int frames = int(seconds / realDt + 0.5);
    runFrames(frames, realDt);
}

} // namespace wendra
