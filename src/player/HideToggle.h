#pragma once
// What every hide button of the house does: a tap takes the player's body away and shows the view
// from inside the hiding place, tells Wendra where the player lies, and takes the controls of
// play off the screen; the next tap puts it all back and stands the player beside the place.
//
// The six places differ only by a row of HidingPlace: which two of Wendra's flags they set,
// which way the inside camera and the player face, which sounds play, whether a lid turns. The
// car has its own controls and engine on top, in insideCarButton's hooks.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <string_view>

namespace wendra {

class EnemyAIWendra;
class soundEffects;
class sprayPepper;

struct HidingPlace {
    std::string_view viewField;   // the scene's name of the view: "underBed" or "inCoffin"
    bool EnemyAIWendra::*hidden;  // in a bed, a coffin or the car: what her hunt checks
    bool EnemyAIWendra::*spot;    // in this one: which target she turns to
    Vec3 cameraAngles;            // degrees, the inside camera's local angles on going in
    Vec3 leaveAngles;             // degrees, the player's local angles on coming out
    void (soundEffects::*goIn)(); // the one-off played on going in
    void (soundEffects::*comeOut)();
    bool lid = false;       // a coffin: its lid shuts on the player and opens to let them out
    bool lidAngles = false; // the lid's two angles are fields (the car keeps them unused)
};

class HideToggle : public Component {
public:
    explicit HideToggle(const HidingPlace& place) : place_(&place) {}
    const HidingPlace& place() const { return *place_; }

    void describe(Fields& f) override;
    void start() override;

    // Bound to btn1 when the scene starts: in when outside, out when inside.
    void TaskOnClick();

    Ref<GameObject> player;
    Ref<EnemyAIWendra> wendra;
    Ref<GameObject> view;        // the inside: its camera and what is seen around it
    Ref<GameObject> underBedCam; // the camera inside
    Ref<GameObject> coffinLock;  // the lid (coffins)
    Ref<GameObject> playerPosition;
    bool PlayerHiding = false; // the player is in this hiding place
    // The controls taken off the screen while hidden. The hand's, the door's and the aim come
    // back only when the hand's ray finds something again.
    Ref<GameObject> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder,
        sprayButtonHolder, pickupButton, openDoorButton, mittenRing;
    Ref<soundEffects> soundHolder;
    Ref<GameObject> spraySoundholder, sprayParticle; // a spray going on stops on coming out
    Ref<sprayPepper> sprayButton;
    std::string hideTexture, UnhideTexture; // the button's face outside and inside
    Ref<Image> button;
    Ref<Button> btn1;
    float lockRotXNer = 0, lockRotXUpp = 0; // degrees of the lid about its sideways axis, shut and open

protected:
    // What a place adds after going in and coming out, in the order the shared steps leave
    // room for: after the controls, and after the sound.
    virtual void hidControls() {}
    virtual void afterGoIn() {}
    virtual void shownControls() {}
    virtual void afterComeOut() {}

private:
    void goIn();
    void comeOut();

    const HidingPlace* place_;
};

} // namespace wendra
