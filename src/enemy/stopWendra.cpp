#include "enemy/stopWendra.h"

#include "platform/audio/AudioSystem.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(stopWendra);

void stopWendra::describe(Fields& f) {
    WENDRA_FIELDS(f, planka1, planka2, planka3, taBortPlanka);
}

void stopWendra::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("wendra")) return;
    const Ref<GameObject>* planks[3] = {&planka1, &planka2, &planka3};
    for (int i = 0; i < 3; ++i) {
        // A plank already gone (taken, or cleared by the prison's alarm) stays gone.
        if (!world().find(kPlankNames[i])) continue;
        GameObject& plank = **planks[i];
        if (auto* body = plank.getComponent<Rigidbody>()) body->setKinematic(false);
        if (auto* collider = plank.getComponentInChildren<Collider>())
            collider->gameObject().setTag(kLooseTag);
        // Heard from where it falls: this volume is gone before the sound would end.
        world().audio().playClipAtPoint(taBortPlanka, plank.transform().position(), 1);
    }
    world().destroy(gameObject());
}

} // namespace wendra
