#pragma once
// The play button of the older touch-area menu: a picture that fades in, flashes, and then
// opens the difficulty menu when a finger lifts off it. After each use it fades in again when
// asked (scriptReady) and answers the next tap once that fade is over.
#include "app/soundEffectsMenu.h"
#include "platform/core/Component.h"
#include "platform/ui/ScreenTexture.h"

namespace wendra {

class fadeText : public Component {
    WENDRA_COMPONENT(fadeText)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    Ref<ScreenTexture> text;  // the button's picture
    float fadeTextSpeed = 1;  // fades per second
    bool buttonReady = false; // answers a tap
    Ref<soundEffectsMenu> ljudHolder;
    Ref<GameObject> difficultyMenu;
    Ref<GameObject> Menu;
    Ref<GameObject> helpButton;
    Ref<GameObject> quitButton;
    Ref<GameObject> moreGamesButton;
    std::string buttonEffect; // texture of the flash
    std::string playButton;   // texture of the button at rest
    bool scriptReady = false; // set to fade the button in again

    static constexpr double kIntroFlash = 0.05; // seconds the flash shows after the first fade
    static constexpr double kFlash = 0.1;       // seconds it shows after a later fade

    Routine StartFade();

private:
    Routine introduce();
    Routine fadeIn();
    void showButtons(bool shown);
};

} // namespace wendra
