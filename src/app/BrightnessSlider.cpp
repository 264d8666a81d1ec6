/*
 * Draws a slider whose thumb moves smoothly while the picture and the store take whole steps.
 * Start applies any stored step and sets the thumb; onGUI then passes on each change of step.
 */
#include "app/BrightnessSlider.h"

#include "game/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace wendra {

WENDRA_REGISTER_COMPONENT(BrightnessSlider);

void BrightnessSlider::describe(Fields& f) {
    WENDRA_FIELDS(f, value);
}

void BrightnessSlider::applyStored(World& world) {
    SettingsStore& store = world.settings();
    if (store.hasKey(keys::brightness)) world.render().setBrightnessStep(store.getInt(keys::brightness));
}

void BrightnessSlider::start() {
    applyStored(world());
    // Read back from the renderer, not the store, so the thumb is right even when no brightness is
    // stored.
    value = float(world().render().brightnessStep());
}

void BrightnessSlider::onGUI(Gui& g) {
    // The track is the object's own rectangle, laid out with the rest of its panel.
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->screenRect();
    // With a screen 1080 high, a rectangle at y 100 and 50 high starts at 930 from the top.
    const float top = float(world().ui().screenHeight) - (r.y + r.height); // the pass counts from the top
    const int steps = RenderSettings::brightnessSteps;
    const int was = int(std::lround(value));
    value = g.horizontalSlider({r.x, top, r.width, r.height}, value, float(-steps), float(steps));
    const int now = int(std::lround(value));
    // Dragging from 2.2 to 2.4 still rounds to 2 and writes nothing; reaching 2.6 gives 3.
    if (now == was) return;
    world().render().setBrightnessStep(now);
    world().settings().setInt(keys::brightness, now);
}

} // namespace wendra
