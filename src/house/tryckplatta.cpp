#include "house/tryckplatta.h"

#include "house/doorSlide.h"
#include "house/haveObjects.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(tryckplatta);

void tryckplatta::describe(Fields& f) {
    WENDRA_FIELDS(f, slideDoor, ironKlumpOnPlace, bildVit, bildGreen, tryckplattaLjud, soundHolder);
    // The lump's and the handle's pictures are not in the house: nothing then hears of the plate.
    WENDRA_OPTIONAL_FIELDS(f, standOnPlatta);
}

void tryckplatta::update(float) {
    if (ironKlumpOnPlace) slideDoor->plattaTryck = true;
}

void tryckplatta::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player") && !ironKlumpOnPlace) press(true);
}

void tryckplatta::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Player") && !ironKlumpOnPlace) press(false);
}

void tryckplatta::press(bool down) {
    slideDoor->plattaTryck = down;
    if (standOnPlatta) standOnPlatta->playerStandOnPlatta = down;
    if (down && tryckplattaLjud) world().audio().playClipAtPoint(tryckplattaLjud, transform().position());
    soundHolder->StartSound();
    // The plate shows green while it holds the panel open.
    if (auto* r = gameObject().getComponent<Renderer>())
        r->material().mainTexture = down ? bildGreen : bildVit;
}

} // namespace wendra
