/*
 * Marks its object in awake() to survive scene loads, so the number it carries goes along.
 */
#include "app/gameOverScenes.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(gameOverScenes);

void gameOverScenes::describe(Fields& f) {
    WENDRA_FIELDS(f, GameOverScenes);
}

void gameOverScenes::awake() {
    world().dontDestroyOnLoad(gameObject());
}

} // namespace wendra
