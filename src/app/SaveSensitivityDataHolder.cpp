/*
 * Exempts the whole object, not just this component, from destruction on scene loads, so
 * sliderValue lives on with it.
 */
#include "app/SaveSensitivityDataHolder.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(SaveSensitivityData);

void SaveSensitivityData::awake() {
    world().dontDestroyOnLoad(gameObject());
}

} // namespace wendra
