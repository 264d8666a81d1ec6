/*
 * Supplies the record for the backyard coffin that the shared HideToggle is constructed with, and
 * adds no behaviour of its own.
 */
#include "player/coffinButtonBackyard.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(coffinButtonBackyard);

// Matches the cellar coffin's record in view, angles, sounds and lid; the hidden flag and the spot
// are its own, so Wendra's state tells the two coffins apart.
const HidingPlace coffinButtonBackyard::kPlace{.viewField = "inCoffin",
                                               .hidden = &EnemyAIWendra::playerHidingInCoffinBackyard,
                                               .spot = &EnemyAIWendra::hidingInCoffinBY,
                                               .cameraAngles = {0, -180, 0},
                                               .leaveAngles = {0, 0, 0},
                                               .goIn = &soundEffects::CoffinIn,
                                               .comeOut = &soundEffects::CoffinUt,
                                               .lid = true,
                                               .lidAngles = true};

coffinButtonBackyard::coffinButtonBackyard() : HideToggle(kPlace) {}

} // namespace wendra
