#include "house/openDoors.h"

#include "enemy/EnemyAIWendra.h"
#include "hazards/playerInBeartrap.h"
#include "house/InventoryController.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "player/PlayerWindowController.h"
#include "player/playerCrawl.h"

#include <string_view>

namespace wendra {

WENDRA_REGISTER_COMPONENT(openDoors);

namespace {

constexpr float kReach = 4.0f;       // m the door button reaches
constexpr float kTextSeconds = 3.0f; // how long a hint of the car or the garage stays up

// A door in view and the clip the button plays on it: its state tag, and whether the clip is a
// rattle that one press plays once.
struct DoorRow {
    std::string_view tag;
    const char* clip;
    bool once;
};

constexpr DoorRow kDoors[] = {
    {"innerdoorClosed", "InnerdoorOpen", false},
    {"innerdoorOpen", "InnerdoorClose", false},
    {"innerdoorLocked", "InnerdoorLocked", true},
    {"steeldoorLocked", "InnerdoorLocked", true},
    {"smalldoorClosed", "SmallDoorOpen", false},
    {"smalldoorOpen", "SmallDoorClose", false},
    {"smalldoorLocked", "SmallDoorLocked", true},
    {"vitrindoorRclosed", "VitrindoorHallOpen", false},
    {"vitrindoorRopen", "VitrindoorHallClose", false},
    {"vitrindoorLclosed", "VitrindoorHallLOpen", false},
    {"vitrindoorLopen", "VitrindoorHallLClose", false},
    {"vitrindoorVRLclosed", "VitrindoorVRLOpen", false},
    {"vitrindoorVRLopen", "VitrindoorVRLClose", false},
    {"vitrindoorVRRclosed", "VitrindoorVRROpen", false},
    {"vitrindoorVRRopen", "VitrindoorVRRClose", false},
    {"kylClosed", "KylOpen", false},
    {"kylOpen", "KylClose", false},
    {"kitchenDoor1Closed", "KitchenDoor1Open", false},
    {"kitchenDoor1Open", "KitchenDoor1Close", false},
    {"kitchenDoor2Closed", "KitchenDoor2Open", false},
    {"kitchenDoor2Open", "KitchenDoor2Close", false},
    {"loda1Closed", "Loda1Open", false},
    {"loda1Open", "Loda1Close", false},
    {"loda2Closed", "Loda2Open", false},
    {"loda2Open", "Loda2Close", false},
    {"garde1Closed", "Garde1Open", false},
    {"garde1Open", "Garde1Close", false},
    // The garage locker answers to the button like the wardrobe does.
    {"lockerClosed", "LockerDoorOpen", false},
    {"lockerOpen", "LockerDoorClose", false},
    // The dining room's double door: each wing on its own, as the wardrobe's are not.
    {"innerdoorVClosed", "InnerDoorVOpen", false},
    {"innerdoorVOpen", "InnerDoorVClose", false},
    {"innerdoorHClosed", "InnerDoorHOpen", false},
    {"innerdoorHOpen", "InnerDoorHClose", false},
    {"bakluckaClosed", "bakluckaOpen", false},
    {"bakluckaOpen", "bakluckaClose", false},
    {"motorhuvClosed", "motorhuvOpen", false},
    {"motorhuvOpen", "motorhuvClose", false},
    // From inside the wardrobe with two wings, either wing lets the player out.
    {"garderobDoorV", "VgarderobDoorOpen", false},
    {"garderobDoorH", "HgarderobDoorOpen", false},
};

void playClip(GameObject& door, const char* clip) {
    if (auto* a = door.getComponent<Animation>()) a->play(clip);
}

} // namespace

void openDoors::describe(Fields& f) {
    WENDRA_FIELDS(f, layerMask, wendra, gameController, openDoorButton, resetBTbutton, doorRay, openTheDoor,
                  playerTaken, removeBeartrap, footstepScriptHolder, player, joystick);
    WENDRA_FIELDS(f, doorLocked, microDoor, fingerFan, giljotinLjud, doorLockedLjud, secretDoorButton,
                  garagePortSound, bakluckaLocked, brokenCarDoor, switchOnOff, bastuBomNer, bokhyllaLjud,
                  crowAttack, burDoor, moveGaller);
    WENDRA_FIELDS(f, playSound, bloodScreenHolder, playerFanHurt, garageportLock, garageportAnimHolder,
                  needCarkeyText, textTimerOnOff, textTimer, canJumpOut, canJumpIn, camOutToIn, camInToOut,
                  winController, checkPcrouch, droppedNoiceObj, playerTrySteal);
    // Not in the house until the bear traps are built.
    WENDRA_OPTIONAL_FIELDS(f, removeBTButton);
    // Not in the house until the kitchen has its microwave.
    WENDRA_OPTIONAL_FIELDS(f, microSparks);
    // Not in the house until the car is built and the garage door has its hint.
    WENDRA_OPTIONAL_FIELDS(f, carSensorFront, garageportLockedText);
    // Not in the house until the guillotine, the secret door, the sauna, the bookshelf's lever
    // and the crow are built.
    WENDRA_OPTIONAL_FIELDS(f, giljotin, secretDoor, secretDoorTrigger, bastuSpak, bastuSteam, bastuBom,
                           bastuDoor, bastuDoorCarv, noiceObjectBastu, tavelspak, bokhylla, Crow);
}

void openDoors::start() {
    // Written as the layers the ray must pass through.
    layerMask = ~layerMask;
}

void openDoors::update(float dt) {
    if (playerTaken) {
        showButton(false);
        openTheDoor = false;
        lookedAt_ = 0;
    } else {
        look();
    }
    if (textTimerOnOff) {
        textTimer += dt;
        if (textTimer > kTextSeconds) {
            textTimer = 0;
            textTimerOnOff = false;
            needCarkeyText->setActive(false);
            if (garageportLockedText) garageportLockedText->setActive(false);
        }
    }
}

void openDoors::look() {
    Transform& eye = doorRay->transform();
    auto hit = Physics::raycast(world(), eye.position(), eye.forward(), kReach, std::uint32_t(layerMask));
    if (!hit) {
        showButton(false);
        openTheDoor = false;
        lookedAt_ = 0;
        return;
    }
    GameObject& target = *hit->gameObject;
    // A press is for the thing in view when it was made: once the ray has left it the press is
    // spent, so a door looked at later does not open by itself.
    if (target.id() != lookedAt_) openTheDoor = false;
    lookedAt_ = target.id();
    const std::string tag = target.tag();
    if (workDoor(target, tag) || workFixture(target, tag)) return;
    // The floor, a door on the move and everything the button cannot work.
    showButton(false);
    openTheDoor = false;
}

bool openDoors::workDoor(GameObject& hit, const std::string& tag) {
    for (const DoorRow& row : kDoors) {
        if (row.tag != tag) continue;
        showButton(true);
        if (pressed() && (!row.once || pressedOnce())) {
            playClip(hit, row.clip);
            openTheDoor = false;
        }
        return true;
    }
    if (tag == "prisondoorlocked") {
        showButton(true);
        if (pressed() && pressedOnce()) {
            playClip(hit, "prisondoorLocked");
            play(doorLockedLjud);
            openTheDoor = false;
        }
        return true;
    }
    if (tag == "bakluckaLocked") {
        showButton(true);
        if (pressed() && pressedOnce()) {
            auto* inventory = gameController->getComponent<InventoryController>();
            if (inventory && inventory->havecarKey) {
                playClip(hit, "bakluckaOpen");
            } else {
                showText(needCarkeyText.get());
                play(bakluckaLocked);
            }
            openTheDoor = false;
        }
        return true;
    }
    if (tag == "garageport") {
        showButton(true);
        if (!pressed()) return true;
        if (garageportLock) {
            playClip(*garageportAnimHolder, "garageportOpen");
            play(garagePortSound);
            world().destroy(hit);
            // The car's front sensor learns of the open door once the car is in the garage.
            openTheDoor = false;
        } else if (pressedOnce()) {
            if (garageportLockedText) showText(garageportLockedText.get());
            play(brokenCarDoor);
            openTheDoor = false;
        }
        return true;
    }
    if (tag == "microdoor") {
        showButton(true);
        if (pressed()) {
            playClip(hit, "MicroDoorOpen");
            hit.setTag("Untagged");
            play(microDoor);
            if (microSparks) microSparks->setActive(true);
            openTheDoor = false;
        }
        return true;
    }
    return false;
}

bool openDoors::workFixture(GameObject& hit, const std::string& tag) {
    (void)hit;
    if (tag == "window") {
        // Crouched, the window is not there to climb through at all.
        if (checkPcrouch->PlayerHukarSig) return true;
        if (!canJumpOut && !canJumpIn) {
            showButton(false);
            openTheDoor = false;
            return true;
        }
        showButton(true);
        if (pressed() && pressedOnce()) {
            showButton(false);
            if (canJumpOut) {
                winController->jumpOut();
                canJumpOut = false;
            } else {
                winController->jumpIn();
                canJumpIn = false;
            }
            // The crouch button goes for the jump; the window gives it back on landing.
            winController->crouchButton->setActive(false);
            openTheDoor = false;
        }
        return true;
    }
    // The fan, the guillotine's lever, the secret door's button, the sauna's switch and bar, the
    // broken car door, the glove box, the crow's loot and cage, the painting's lever and the
    // grating are worked here too, with the things they belong to.
    return false;
}

bool openDoors::pressedOnce() {
    if (playSound) return false;
    playSound = true;
    return true;
}

void openDoors::showButton(bool on) {
    if (openDoorButton->activeSelf() != on) openDoorButton->setActive(on);
}

void openDoors::play(const AudioClipRef& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(clip);
}

void openDoors::showText(GameObject* text) {
    text->setActive(true);
    textTimer = 0;
    textTimerOnOff = true;
}

} // namespace wendra
