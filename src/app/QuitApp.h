#pragma once
// The touch-area menu's quit button.
#include "app/soundEffectsMenu.h"
#include "platform/core/Component.h"

namespace wendra {

class QuitApp : public Component {
    WENDRA_COMPONENT(QuitApp)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<soundEffectsMenu> ljudHolder;

    // Runs once for every finger that lifts off this object's screen texture.
    void pressed();
};

} // namespace wendra
