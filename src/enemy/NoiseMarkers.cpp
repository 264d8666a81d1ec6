/*
 * Keeps one set of markers per world, made on first use. For each noise place() swaps the newest
 * marker and call() sets the flags on Wendra's brain; neither calls the other, so the code behind
 * a noise uses both.
 */
#include "enemy/NoiseMarkers.h"

#include "enemy/EnemyAIWendra.h"

#include <memory>

namespace wendra {

NoiseMarkers& NoiseMarkers::of(World& world) {
    if (auto* s = world.system<NoiseMarkers>()) return *s;
    auto made = std::make_unique<NoiseMarkers>();
    // Taken before the move, which leaves made empty.
    NoiseMarkers& markers = *made;
    world.addSystem(std::move(made));
    return markers;
}

NoiseMarkers::Placed NoiseMarkers::place(World& world, Transform& templ, Vec3 position, Quat rotation) {
    Placed placed;
    if (GameObject* previous = newest_.get(); previous && !previous->destroyed()) {
        // Renamed before the copy is made, so that the two never share the name kMarker.
        previous->setName(kOldMarker);
        world.destroy(*previous, kOldMarkerSeconds);
        placed.retired = true;
    }
    GameObject& made = world.instantiate(templ.gameObject(), position, rotation);
    // Whatever the template is called, this is the name Wendra goes looking for.
    made.setName(kMarker);
    newest_ = &made;
    placed.marker = &made;
    return placed;
}

void NoiseMarkers::call(EnemyAIWendra& wendra, Call how) {
    wendra.wendraHearObject = true;
    wendra.startTimerSearch = false;
    wendra.WendraSearching = false;
    if (how.clearSafeTimer) wendra.resetSafeTimer = false;
    if (how.resetSearchTime) wendra.timerSearch = 0;
}

} // namespace wendra
