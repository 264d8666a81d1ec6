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
    void update(float dt) override;

    // The overlays, and the objects that carry them, shown while they are up.
    Ref<Image> bloodScreen, bloodScreenHit, bloodScreenBiten;
    Ref<GameObject> bloodScreenTexture, bloodScreenHitTexture, bloodScreenBitenTexture;
    // The overlay has been up long enough and is fading out.
    bool bloodON = false, bloodHitON = false, bloodBitenON = false;

    void playerStuck();
    void playerHit();
    void playerBiten();

    static constexpr double kHitDelay = 0.8; // s before her blow shows
    static constexpr double kHeld = 3;       // s an overlay stays up before it fades
    static constexpr float kFadeOut = 0.8f;  // s of its fade

private:
    Routine raise(Ref<GameObject>& overlay, bool& fading, double delay);
    void fade(Ref<Image>& overlay, Ref<GameObject>& holder, bool& fading);
};

} // namespace wendra
