#pragma once
// The red overlays over the whole screen: caught in a trap (and falls, fans, rat bites), hit by
// Wendra, bitten by the spider. Each comes up at once and, once its flag is set, fades away.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace wendra {

class playerInBeartrap : public Component {
    WENDRA_COMPONENT(playerInBeartrap)
public:
    void describe(Fields& f) override;

    // The overlays, and the objects that carry them, shown while they are up.
    Ref<Image> bloodScreen, bloodScreenHit, bloodScreenBiten;
    Ref<GameObject> bloodScreenTexture, bloodScreenHitTexture, bloodScreenBitenTexture;
    // The overlay has been up long enough and is fading out.
    bool bloodON = false, bloodHitON = false, bloodBitenON = false;

    // These come with the overlays' behaviour.
    void playerStuck();
    void playerHit();
    void playerBiten();
};

} // namespace wendra
