/*
 * Picks a material's texture once, in start(), from the stored nightmare setting.
 */
#include "app/changeTextureNightmare.h"

#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(changeTextureNightmare);

void changeTextureNightmare::describe(Fields& f) {
    WENDRA_FIELDS(f, normalTexture, nightmareTexture);
}

void changeTextureNightmare::start() {
    auto* renderer = gameObject().getComponent<Renderer>();
    // Without a renderer there is no material to change, so start() stops at the fault.
    if (!renderer) {
        world().reportFault(objectPath(&gameObject()) + ".changeTextureNightmare needs a Renderer");
        return;
    }
    // Only a stored 1 selects the nightmare texture. A later change of the setting is not picked
    // up here.
    bool nightmare = world().settings().getInt(keys::NightMareOnOff) == 1;
    renderer->material().mainTexture = nightmare ? nightmareTexture : normalTexture;
}

} // namespace wendra
