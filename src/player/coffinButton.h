#pragma once
// The hide button of the hiding place in the house's coffin: it takes the player in and out, and tells Wendra
// where the player hides. Only its state is here so far, which the end of a day clears; hiding
// comes with the hiding places.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

namespace wendra {

class EnemyAIWendra;
class soundEffects;

class coffinButton : public Component {
    WENDRA_COMPONENT(coffinButton)
public:
    void describe(Fields& f) override;

    Ref<GameObject> player;
    Ref<EnemyAIWendra> wendra;
    Ref<GameObject> inCoffin;       // the view from inside, shown while the player hides
    Ref<GameObject> underBedCam;    // the camera inside
    Ref<GameObject> coffinLock;     // the lid
    Ref<GameObject> playerPosition; // where the player stands on leaving
    bool PlayerHiding = false;      // the player is in this hiding place
    // The controls taken away while hidden.
    Ref<GameObject> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder,
        sprayButtonHolder, pickupButton, openDoorButton, mittenRing;
    Ref<soundEffects> soundHolder;
    Ref<GameObject> spraySoundholder, sprayParticle, sprayButton;
    std::string hideTexture, UnhideTexture; // the button's face outside and inside
    Ref<Image> button;
    Ref<Button> btn1;
    float lockRotXNer = 0, lockRotXUpp = 0; // degrees of the lid about its sideways axis, shut and open
};

} // namespace wendra
