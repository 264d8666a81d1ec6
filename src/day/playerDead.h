#pragma once
// The game over after the last day's capture: one of four staged endings, taken in turn from
// one game over to the next (Wendra standing over the player, the guillotine, the car, the push
// into a trap), or the short one of a house without Wendra, each ending on the menu.
#include "platform/animation/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <string_view>

namespace wendra {

class playerDead : public Component {
    WENDRA_COMPONENT(playerDead)
public:
    void describe(Fields& f) override;

    Ref<Image> blackScreenTexture;   // full screen, faded in and out between the shots
    float fadeBlackSpeed = 0;        // not read: each fade has a length of its own
    Ref<GameObject> cam1, cam2;      // the endings' cameras
    Ref<GameObject> endScene2;       // the guillotine's staging
    Ref<GameObject> PlayerendScene3; // the car's staging
    Ref<GameObject> player;
    Ref<GameObject> wendra;
    Ref<GameObject> wendraOverPlayer;
    Ref<Animation> wendraOverPlayerAnim; // plays "WendraEnd"
    Ref<Transform> WendraEndPos;         // where she stands in the first ending
    Ref<GameObject> cellarDoor;          // out of the way of the cameras
    Ref<GameObject> gameController;      // carries FetchAds and playerInBeartrap
    Ref<GameObject> bloodscreenEnd;
    Ref<GameObject> gameOverText;
    Ref<Image> gameOverTexture; // faded out before the menu
    // Sounds of the endings, and the music and the background noise they silence.
    Ref<GameObject> soundHolder, musicHolder, musicHolderNM, BGnoiceHolder;
    Ref<GameObject> carEngineSound, carEngineStart, carCrashSound, carReverseSound, carForwardSound;
    Ref<GameObject> wendraLaughSound;
    Ref<GameObject> playerInBed;
    // The first, second and third ending have started; Wendra's hit handling reads them.
    bool endSceneRunning = false, endSceneRunning2 = false, endSceneRunning3 = false;
    Ref<Animation> giljoAnimHolder; // the guillotine, playing "giljotinOn"
    Ref<GameObject> giljoSoundHolder;
    Ref<Animation> wendraAnimHolder; // Wendra at the guillotine
    Ref<GameObject> wendraInCar, Motorhuv, Car, carSensors, carBumper;
    Ref<Transform> CarStartPos;     // where the car is put back for the third ending
    Ref<GameObject> GameOverScene4; // carries GameOverScene4

    // The endings, started by the day transition. Until their staging is built each is the same
    // short stand-in: her ragdoll cleared away, its flag set, the music silenced, the screen
    // gone black, the game-over text, and the menu.
    Routine startEndScene();
    Routine startEndScene2();
    Routine startEndScene3();
    void startEndScene4();
    Routine gameOverNoWendra();

    static constexpr double kTextHeld = 4, kAfterTextFade = 3; // s
    static constexpr float kTextFade = 2.2f;                   // s of the game-over picture's fade

private:
    Routine standIn(bool& running);
    void silenceMusic();
    void clearRagdoll();
    // The close every ending shares: the text, its fade, and the way back to the menu.
    Routine gameOverText_();
    bool endScene4Running_ = false; // the fourth ending has no flag of its own for her hits to read
};

} // namespace wendra
