#pragma once
// The player's death in a capture: Wendra's grab, the spider's bite, an explosion or a deadly
// fall stops the player, takes the controls and the carried item away, turns the eye toward
// what caught them, and hands over to the end of the day.
#include "platform/animation/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace wendra {

class CameraFollowExample;
class EnemyAIWendra;
class FPSControllerNEW;
class Footsteps;
class InventoryController;
class PickUp;
class openDoors;
class playerCrawl;
class soundEffects;

class playerCaught : public Component {
    WENDRA_COMPONENT(playerCaught)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    // What caught the player; each stays set until its death sequence clears it.
    bool wendraTakePlayer = false;
    bool spiderBitePlayer = false;
    bool explodingPlayer = false;
    Ref<Transform> wendra; // her EnemyAIWendra is read through it
    // The points the eye turns to, and the eye.
    Ref<Transform> wendraEye, spiderPos, playerEye;
    float speed = 0; // radians per second the eye turns toward what caught the player
    // The controls taken away at the capture.
    Ref<GameObject> joystick, swipe, duckaKnapp;
    Ref<playerCrawl> playerHukaKnapp;
    Ref<GameObject> optionButton;
    Ref<Footsteps> footstepScriptHolder;
    Ref<FPSControllerNEW> player;
    Ref<openDoors> dooropener;
    Ref<PickUp> seeHolder;
    // The bear trap's release, emptied and hidden.
    Ref<Image> removeBar;
    Ref<GameObject> trapButton, trapBar;
    Ref<GameObject> playerStop;                // the main camera, found by its name when this starts
    Ref<Animation> MainCam;                    // plays "PlayerDie"
    Ref<CameraFollowExample> playerStopscript; // the look, found on the main camera when this starts
    bool stopFOV = false, startFOV = false;    // the view narrowing while Wendra holds the player
    float timer = 0;                           // not read
    Ref<soundEffects> soundHolder;
    bool soundPlaying = false;      // the capture's sound is dealt with for this day
    Ref<GameObject> gameController; // carries endDay, InventoryController and playerInBeartrap
    // The hide buttons, hidden.
    Ref<GameObject> bedButton1, bedButton2, bedButton3, CoffinButton1, CoffinButton2, CarButton;

    // The four deaths. Each ends by clearing the three capture flags and starting the end of
    // the day; a sequence under way is not started again by the flag that started it.
    Routine faceWendra();
    Routine fallingDead();
    Routine playerExplode();
    Routine faceSpider();

    static constexpr float kNarrowFOV = 30;      // degrees the view closes to while she holds the player
    static constexpr float kNarrowingRate = 100; // degrees a second
    static constexpr float kOpenFOV = 60;
    static constexpr double kHeldBeforeDie = 0.8, kHeld = 0.2; // s

private:
    enum class Blood { Hit, Stuck, None };
    EnemyAIWendra* brain() const;
    void turnEyeTo(const Transform& what);
    // What every death does first: the player stopped, the controls and the carried item taken.
    void commonSteps(Blood blood, bool fall);
    void playDie();
    void handOver();
    void startOnce(Routine sequence);
    mutable bool brainMissingReported_ = false;
    RoutineHandle sequence_;             // the death under way, started once however long its flag stays set
    Ref<InventoryController> inventory_; // on the game controller
};

} // namespace wendra
