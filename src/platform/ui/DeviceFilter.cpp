/*
 * Answers whether an object is drawn on the world's device by polling the filters on that object,
 * where one enabled refusal is enough to hide it.
 */
#include "platform/ui/DeviceFilter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <algorithm>

namespace wendra {

WENDRA_REGISTER_COMPONENT(DeviceFilter);

void DeviceFilter::describe(Fields& f) {
    WENDRA_FIELDS(f, shownOn);
}

bool DeviceFilter::showsOn(DeviceKind device) const {
    // An empty list matches nothing, so an enabled filter with no kinds hides its object
    // everywhere.
    return std::find(shownOn.begin(), shownOn.end(), device) != shownOn.end();
}

bool DeviceFilter::shownHere(const GameObject& object) {
    for (DeviceFilter* f : object.getComponents<DeviceFilter>())
        if (f->enabled() && !f->showsOn(f->world().app().device)) return false;
    return true;
}

} // namespace wendra
