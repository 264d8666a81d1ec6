/*
 * Does for materials[1] what changeTextureNightmare does for the renderer's material(), once in
 * start().
 */
#include "app/changeTextureNightmareSecond.h"

#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(changeTextureNightmareSecond);

void changeTextureNightmareSecond::describe(Fields& f) {
    WENDRA_FIELDS(f, normalTexture, nightmareTexture);
}

void changeTextureNightmareSecond::start() {
    auto* renderer = gameObject().getComponent<Renderer>();
    // The null test has to come first, and the size test guards index 1, which would lie past the
    // end of a one-material list.
    if (!renderer || renderer->materials.size() < 2) {
        world().reportFault(objectPath(&gameObject()) +
                            ".changeTextureNightmareSecond needs a Renderer with two materials");
        return;
    }
    // Only a stored 1 means nightmare; any other number gives the normal texture.
    bool nightmare = world().settings().getInt(keys::NightMareOnOff) == 1;
    renderer->materials[1].mainTexture = nightmare ? nightmareTexture : normalTexture;
}

} // namespace wendra
