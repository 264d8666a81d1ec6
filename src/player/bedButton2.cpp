/*
 * Supplies the record for bed 2 that the shared HideToggle is constructed with, and adds no
 * behaviour of its own.
 */
#include "player/bedButton2.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedButton2);

// Differs from the records of beds 1 and 3 in the spot and the leave angles; the hidden flag is
// common to the three.
const HidingPlace bedButton2::kPlace{.viewField = "underBed",
                                     .hidden = &EnemyAIWendra::playerHidingUnderBed,
                                     .spot = &EnemyAIWendra::hidingUnderBed2,
                                     .cameraAngles = {0, -90, 0},
                                     .leaveAngles = {0, 0, 0},
                                     .goIn = &soundEffects::underBed,
                                     .comeOut = &soundEffects::fromBed};

bedButton2::bedButton2() : HideToggle(kPlace) {}

} // namespace wendra
