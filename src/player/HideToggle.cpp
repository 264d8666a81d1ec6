#include "player/HideToggle.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/sprayPepper.h"

namespace wendra {

void HideToggle::describe(Fields& f) {
    WENDRA_FIELDS(f, player, wendra);
    f.field(place_->viewField, view);
    WENDRA_FIELDS(f, underBedCam);
    if (place_->lid) WENDRA_FIELDS(f, coffinLock);
    WENDRA_FIELDS(f, playerPosition, PlayerHiding, joystick, crouchButton, pickupButton, openDoorButton,
                  mittenRing, shootButtonHolder, soundHolder, spraySoundholder, sprayButton, hideTexture,
                  UnhideTexture, button, btn1);
    // Holders the house does not split out: the drop button comes and goes with what is carried,
    // the gun's and the spray's buttons share the carried-item holder, and the spray's cloud is
    // its sound's.
    WENDRA_OPTIONAL_FIELDS(f, dropButtonHolder, shootGunButtonHolder, sprayButtonHolder, sprayParticle);
    if (place_->lidAngles) WENDRA_FIELDS(f, lockRotXNer, lockRotXUpp);
    WENDRA_OPS(f, TaskOnClick);
}

void HideToggle::start() {
    // Held by handle: a button that outlives the place stops calling it.
    Ref<HideToggle> me(this);
    btn1->onClick.addListener([me] {
        if (HideToggle* toggle = me.get()) toggle->TaskOnClick();
    });
    button->sprite = hideTexture;
}

void HideToggle::TaskOnClick() {
    if (!PlayerHiding)
        goIn();
    else
        comeOut();
}

namespace {
void show(Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void HideToggle::goIn() {
    // Hiding first: the body put away leaves the button's zone, which must not take the button.
    PlayerHiding = true;
    player->setActive(false);
    view->setActive(true);
    underBedCam->transform().setLocalEulerAngles(place_->cameraAngles);
    if (place_->lid) coffinLock->transform().setLocalEulerAngles({lockRotXNer, 0, 0});

    EnemyAIWendra& her = *wendra;
    her.*(place_->hidden) = true;
    her.*(place_->spot) = true;
    her.playerNearWendra = false;

    for (Ref<GameObject>* control :
         {&joystick, &crouchButton, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder,
          &dropButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
        show(*control, false);
    hidControls();

    ((*soundHolder).*(place_->goIn))();
    afterGoIn();
    button->sprite = UnhideTexture;
}

void HideToggle::comeOut() {
    view->setActive(false);
    player->transform().setPosition(playerPosition->transform().position());
    player->setActive(true);
    player->transform().setLocalEulerAngles(place_->leaveAngles);
    if (place_->lid) coffinLock->transform().setLocalEulerAngles({lockRotXUpp, 0, 0});

    PlayerHiding = false;
    EnemyAIWendra& her = *wendra;
    her.*(place_->hidden) = false;
    her.*(place_->spot) = false;

    for (Ref<GameObject>* control : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                                     &shootGunButtonHolder, &sprayButtonHolder})
        show(*control, true);
    show(spraySoundholder, false);
    show(sprayParticle, false);
    sprayButton->sprayTime = false;
    shownControls();

    ((*soundHolder).*(place_->comeOut))();
    afterComeOut();
    button->sprite = hideTexture;
}

} // namespace wendra
