/*
 * Sorts a world's components by type into lists as they are added, and takes them out as they are
 * removed. install returns the tracker the world has, or builds one, feeds it the components
 * already there and hands it over to the world. The calls that edit the lists also raise the
 * change counters, and viewCamera picks its camera from one of those lists.
 */
#include "platform/desktop/SceneTracker.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenTexture.h"

#include <algorithm>

namespace wendra {

namespace {
template <class T> bool track(std::vector<T*>& list, Component& c) {
    if (auto* t = dynamic_cast<T*>(&c)) {
        list.push_back(t);
        return true;
    }
    return false;
}
template <class T> bool untrack(std::vector<T*>& list, Component& c) {
    if (auto* t = dynamic_cast<T*>(&c)) {
        std::erase(list, t);
        return true;
    }
    return false;
}
} // namespace

void SceneTracker::componentAdded(Component& c) {
    ++componentChanges_;
    if (track(renderers_, c)) {
        ++rendererChanges_;
        return;
    }
    // The chain stops at the first type that fits, so a component enters at most one of these
    // lists; one that fits none still counts as a change.
    track(lights_, c) || track(particles_, c) || track(cameras_, c) || track(audioSources_, c) ||
        track(screenTextures_, c) || track(rectTransforms_, c);
}

void SceneTracker::componentRemoved(Component& c) {
    ++componentChanges_;
    if (untrack(renderers_, c)) {
        ++rendererChanges_;
        return;
    }
    untrack(lights_, c) || untrack(particles_, c) || untrack(cameras_, c) || untrack(audioSources_, c) ||
        untrack(screenTextures_, c) || untrack(rectTransforms_, c);
}

void SceneTracker::frame(World& world, float dt, float realDt) {
    if (onFrame) onFrame(world, dt, realDt);
}

Camera* SceneTracker::viewCamera(World& world) const {
    Camera* main = Camera::main(world);
    Camera* best = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled() || c->gameObject().isTemplate()) continue;
        // With depths 0, 1 and 1 the first camera at depth 1 is kept unless the second is the main
        // one. With no camera eligible the result stays null.
        if (!best || c->depth > best->depth || (c->depth == best->depth && c == main)) best = c;
    }
    return best;
}

SceneTracker& SceneTracker::install(World& world) {
    if (SceneTracker* t = of(world)) return *t;
    auto tracker = std::make_unique<SceneTracker>();
    SceneTracker& ref = *tracker;
    // What the world already holds counts too, so the tracker may come after a scene.
    for (GameObject* o : world.allObjects())
        for (auto& c : o->components())
            if (!c->destroyed()) ref.componentAdded(*c);
    world.addSystem(std::move(tracker));
    return ref;
}

} // namespace wendra
