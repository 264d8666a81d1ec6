#pragma once
// The door button and its view ray: what the player looks at within reach decides whether the
// button shows, and a press opens, closes or rattles the door in view by its tag, or works a
// fixture of the house that needs no item (the sauna, the guillotine lever, the secret door,
// the window, the fan, the crow's cage, the glove box, a grating).
#include "platform/animation/Animation.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/navmesh/Navigation.h"

namespace wendra {

class EnemyAIWendra;
class PlayerWindowController;
class playerCrawl;
class playerInBeartrap;

class openDoors : public Component {
    WENDRA_COMPONENT(openDoors)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    int layerMask = 256;            // the layers the ray passes through; complemented when it starts
    Ref<EnemyAIWendra> wendra;      // her brain
    Ref<GameObject> gameController; // carries InventoryController
    Ref<GameObject> openDoorButton;
    Ref<GameObject> removeBTButton;
    bool resetBTbutton = false;
    Ref<GameObject> doorRay;  // the ray's origin, looking along its forward axis
    bool openTheDoor = false; // a press of the button waits to be acted on
    bool playerTaken = false; // a capture or the way out: no ray meanwhile
    bool removeBeartrap = false;
    Ref<Animation> footstepScriptHolder; // plays the player's camera clips ("playerHurt")
    Ref<GameObject> player, joystick;
    Ref<GameObject> microSparks; // shown when the microwave opens
    // Played on this object's own source.
    AudioClipRef doorLocked, microDoor, fingerFan, giljotinLjud, doorLockedLjud, secretDoorButton,
        garagePortSound, bakluckaLocked, brokenCarDoor, switchOnOff, bastuBomNer, bokhyllaLjud, crowAttack,
        burDoor, moveGaller;
    bool playSound = false; // a press rattles or works a fixture once
    Ref<playerInBeartrap> bloodScreenHolder;
    bool playerFanHurt = false;  // the fan has had the player's fingers once; it does not again
    bool garageportLock = false; // the garage door may open: its padlock is off
    Ref<GameObject> garageportAnimHolder;
    Ref<GameObject> carSensorFront; // carries carFrontSensor
    Ref<GameObject> needCarkeyText, garageportLockedText;
    bool textTimerOnOff = false; // the two texts above are up and counting
    float textTimer = 0;         // s they have been up
    // The window: the volumes before it tell which way the player can climb through.
    bool canJumpOut = false, canJumpIn = false;
    Ref<GameObject> camOutToIn, camInToOut;
    Ref<PlayerWindowController> winController;
    Ref<playerCrawl> checkPcrouch; // crouched, the window does not open
    Ref<GameObject> giljotin;
    Ref<GameObject> secretDoor, secretDoorTrigger;
    // The sauna: the steam switch and its steam, the bar across the door, and the door.
    Ref<GameObject> bastuSpak, bastuSteam, bastuBom, bastuDoor;
    Ref<NavObstacle> bastuDoorCarv;
    Ref<GameObject> noiceObjectBastu; // a noise for Wendra while the bar traps her inside
    bool droppedNoiceObj = false;
    // The lever behind the painting, and the bookshelf it moves.
    Ref<GameObject> tavelspak, bokhylla;
    bool playerTrySteal = false; // a try at the crow's loot; it can be tried again a while later
    Ref<GameObject> Crow;        // carries CrowControl

    // The fixtures' timed steps. These come with the door button's behaviour.
    Routine bastuBommenNere();
    Routine bastuBommenUppe();
    Routine crowAttackPlayer();

private:
    void look();
    // The doors of the house by their tags; false for a tag that is no door's.
    bool workDoor(GameObject& hit, const std::string& tag);
    // The fixtures the same button works without an item, by their tags; false for a tag that is
    // none of theirs.
    bool workFixture(GameObject& hit, const std::string& tag);
    bool pressed() const { return openTheDoor; }
    bool pressedOnce(); // a press that may rattle or work a fixture once, and now has
    void showButton(bool on);
    void play(const AudioClipRef& clip);
    void showText(GameObject* text);

    std::uint64_t lookedAt_ = 0; // the object the ray met last frame, by id; 0 for none
};

} // namespace wendra
