/*
 * Supplies the record for bed 3 that the shared HideToggle is constructed with, and adds no
 * behaviour of its own.
 */
#include "player/bedButton3.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedButton3);

// The leave yaw is -90 here, against 90 at bed 1 and 0 at bed 2; the camera angles are the same at
// all three.
const HidingPlace bedButton3::kPlace{.viewField = "underBed",
                                     .hidden = &EnemyAIWendra::playerHidingUnderBed,
                                     .spot = &EnemyAIWendra::hidingUnderBed3,
                                     .cameraAngles = {0, -90, 0},
                                     .leaveAngles = {0, -90, 0},
                                     .goIn = &soundEffects::underBed,
                                     .comeOut = &soundEffects::fromBed};

bedButton3::bedButton3() : HideToggle(kPlace) {}

} // namespace wendra
