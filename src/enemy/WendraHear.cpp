#include "enemy/WendraHear.h"

#include "audio/OwnSource.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(WendraHear);

void WendraHear::describe(Fields& f) {
    WENDRA_FIELDS(f, Wendra, spawnObject, PlayerLjud);
}

void WendraHear::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Wendra->wendraHearObject = true;
    Wendra->startTimerSearch = false;
    Wendra->WendraSearching = false;

    // The current marker may be another noise's, so it is found by its name. Its removal is
    // bound to the object itself, not to the name: a noise made in the next half second renames
    // a newer marker the same, and that one must stay until its own time is up.
    if (GameObject* current = world().find(kMarker)) {
        current->setName(kOldMarker);
        world().destroy(*current, kOldMarkerSeconds);
    } else if (GameObject* old = world().find(kOldMarker)) {
        world().destroy(*old);
        return;
    }
    GameObject& made =
        world().instantiate(spawnObject->gameObject(), transform().position(), transform().rotation());
    // Whatever the template is called, this is the name Wendra goes looking for.
    made.setName(kMarker);
    audio::ownSource(*this)->playOneShot(PlayerLjud);
}

} // namespace wendra
