/*
 * Couples a quality dropdown to the renderer and the store. start() only displays the stored
 * level; the renderer is changed in SetQuality() alone.
 */
#include "app/graphicsSettings.h"

#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(graphicsSettings);

void graphicsSettings::describe(Fields& f) {
    WENDRA_FIELDS(f, dropdownOptions, varningTextHigh, varningTextMedium);
    // The scene binds this to the dropdown, which passes no argument: the entry is its value.
    f.op("SetQuality", [this] { SetQuality(dropdownOptions->value()); });
}

void graphicsSettings::start() {
    auto level = game::qualityOfStoredGraphics(world().settings().getInt(keys::graphSettings));
    // A stored number that maps to no level leaves the dropdown and both warnings as they were.
    if (!level) return;
    dropdownOptions->setValueWithoutNotify(*level);
    showWarning(*level);
}

void graphicsSettings::SetQuality(int qualityindex) {
    world().render().setQualityLevel(qualityindex);
    auto stored = game::storedGraphicsOfQuality(qualityindex);
    // The level has already been applied above; an index with no stored form is just not saved and
    // leaves the warnings unchanged.
    if (!stored) return;
    world().settings().setInt(keys::graphSettings, *stored);
    showWarning(qualityindex);
}

void graphicsSettings::showWarning(int qualityLevel) {
    // Level 0 turns both texts off.
    varningTextMedium->setActive(qualityLevel == 1);
    varningTextHigh->setActive(qualityLevel == 2);
}

} // namespace wendra
