/*
 * Applies the stored brightness and then the stored graphics level, once, in start().
 */
#include "app/setGameQuality.h"

#include "app/BrightnessSlider.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(setGameQuality);

void setGameQuality::start() {
    BrightnessSlider::applyStored(world());
    // A stored value that yields no level leaves the renderer at the level it already has.
    if (auto level = game::qualityOfStoredGraphics(world().settings().getInt(keys::graphSettings)))
        world().render().setQualityLevel(*level, true);
}

} // namespace wendra
