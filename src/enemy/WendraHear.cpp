#include "enemy/WendraHear.h"

#include "audio/OwnSource.h"
#include "enemy/EnemyAIWendra.h"
#include "enemy/NoiseMarkers.h"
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
    // Her search time is left as it was: a creak under the player's feet while she searches
    // near by sends her on, it does not make her start the whole search over.
    NoiseMarkers::call(*Wendra, {.clearSafeTimer = false, .resetSearchTime = false});
    NoiseMarkers::of(world()).place(world(), *spawnObject, transform().position(), transform().rotation());
    audio::ownSource(*this)->playOneShot(PlayerLjud);
}

} // namespace wendra
