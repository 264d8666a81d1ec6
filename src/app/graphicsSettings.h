#pragma once
// The graphics dropdown of the option panel (quality levels 0 to 2) with a warning for the
// heavier levels. The level applies at once and is stored for the next run.
#include "platform/core/Component.h"
#include "platform/ui/Dropdown.h"

namespace wendra {

class graphicsSettings : public Component {
    WENDRA_COMPONENT(graphicsSettings)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<Dropdown> dropdownOptions;
    Ref<GameObject> varningTextHigh;   // shown for quality level 2
    Ref<GameObject> varningTextMedium; // shown for quality level 1

    void SetQuality(int qualityindex);

private:
    void showWarning(int qualityLevel);
};

} // namespace wendra
