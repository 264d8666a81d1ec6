/*
 * Acts on the world on cue: copies a prefab and removes the newest copy, destroys an object after
 * a delay, or loads a scene after one.
 */
#include "platform/util/Spawner.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Spawner);
WENDRA_REGISTER_COMPONENT(DestroyAfter);
WENDRA_REGISTER_COMPONENT(LoadSceneAfter);

void Spawner::describe(Fields& f) {
    WENDRA_FIELDS(f, prefab, at, parent, spawned, last);
    WENDRA_OPS(f, spawn, destroyLast);
}

void Spawner::spawn() {
    Transform& where = at ? *at : transform();
    GameObject& copy = world().instantiate(*prefab, where.position(), where.rotation(), parent.get());
    last = &copy;
    ++spawned;
}

void Spawner::destroyLast() {
    // Just the newest copy is remembered, so earlier ones stay; spawned counts copies made and is
    // not lowered here.
    if (last) world().destroy(*last);
}

void DestroyAfter::onEnable() {
    world().destroy(gameObject(), seconds);
}

Routine LoadSceneAfter::wait() {
    co_await waitSeconds(seconds);
    world().scenes().loadScene(scene);
}

} // namespace wendra
