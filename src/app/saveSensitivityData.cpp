/*
 * Lets one holder live on across scene loads. start() destroys its own object if another kept root
 * already carries a holder; otherwise it marks this object as kept and fills sliderValue from the
 * stored setting.
 */
#include "app/saveSensitivityData.h"

#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(saveSensitivityData);

void saveSensitivityData::describe(Fields& f) {
    WENDRA_FIELDS(f, sliderValue);
}

void saveSensitivityData::start() {
    for (GameObject* root : world().roots())
        if (root != &gameObject() && root->keptAcrossLoads() && !root->destroyed())
            for (auto* other : root->getComponentsInChildren<saveSensitivityData>(true))
                if (other != this) {
                    // Returning here leaves the stored setting unread and this object unkept.
                    world().destroy(gameObject());
                    return;
                }
    world().dontDestroyOnLoad(gameObject());
    sliderValue = float(game::sensitivityOfStored(world().settings().getInt(keys::slideData)));
}

} // namespace wendra
