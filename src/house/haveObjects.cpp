/*
 * Polls public flags each frame: one pair places the two pictures, the other pair frees the
 * boarded door through doorTag().
 */
#include "house/haveObjects.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(haveObjects);

namespace {
void setX(GameObject& o, float x) {
    Vec3 p = o.transform().position();
    p.x = x;
    o.transform().setPosition(p);
}
} // namespace

void haveObjects::describe(Fields& f) {
    WENDRA_FIELDS(f, handleOK, ironKlumpOK, playerStandOnPlatta, brakedPlanka1, brakedPlanka2, plankaDoorTag,
                  handleBild, ironKlumpBild, plankaDoorHolder, crowbarBild);
    WENDRA_OPS(f, doorTag);
}

void haveObjects::update(float) {
    // Worked out afresh each frame, so clearing either flag brings the pictures together again.
    const bool both = handleOK && ironKlumpOK;
    setX(*ironKlumpBild, both ? kIronApartX : kTogetherX);
    setX(*handleBild, both ? kHandleApartX : kTogetherX);
    if (brakedPlanka1 && brakedPlanka2) doorTag();
}

void haveObjects::doorTag() {
    // update() calls this on every frame after both planks are broken; the flag lets the tag and
    // the crowbar picture be changed only once.
    if (plankaDoorTag) return;
    plankaDoorTag = true;
    plankaDoorHolder->setTag("doorClosed");
    crowbarBild->setActive(false);
}

} // namespace wendra
