/*
 * Runs onGUI for live, started components and lets drivers move sliders: a value pushed under an
 * object's path waits until that object next draws a slider, which takes, clamps and records it.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/World.h"

#include <algorithm>

namespace wendra {

void UiSystem::guiPass() {
    auto& list = world_.guiComponents();
    // The count is taken up front, so a component appended by an onGUI waits for the next pass;
    // indexing also survives the list reallocating.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || c->destroyed() || !c->enabled() || !c->started() || !c->gameObject().activeInHierarchy())
            continue;
        Gui gui(world_, c);
        c->onGUI(gui);
    }
}

bool UiSystem::takeSliderValue(const std::string& path, float& value) {
    auto it = sliderValues_.find(path);
    if (it == sliderValues_.end()) return false;
    value = it->second;
    sliderValues_.erase(it);
    return true;
}

float Gui::horizontalSlider(Rect rect, float value, float min, float max) {
    std::string path = objectPath(&caller_->gameObject());
    float pushed;
    if (world_.ui().takeSliderValue(path, pushed)) value = pushed;
    // std::clamp needs ordered bounds, so a slider running from 10 down to 0 has them swapped.
    value = std::clamp(value, std::min(min, max), std::max(min, max));
    world_.ui().drawnSliders[path] = {rect, value, min, max, (unsigned long)world_.time().frameCount};
    return value;
}

void Gui::label(Rect, const std::string&) {}
void Gui::box(Rect, const std::string&) {}

} // namespace wendra
