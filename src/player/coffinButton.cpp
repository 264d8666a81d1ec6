/*
 * Supplies the record for the cellar coffin that the shared HideToggle is constructed with, and
 * adds no behaviour of its own.
 */
#include "player/coffinButton.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(coffinButton);

// Unlike the beds, which share one hidden flag, this coffin has a flag apart from the backyard
// one's; it also sets the two lid options.
const HidingPlace coffinButton::kPlace{.viewField = "inCoffin",
                                       .hidden = &EnemyAIWendra::playerHidingInCoffin,
                                       .spot = &EnemyAIWendra::hidingInCoffin4,
                                       .cameraAngles = {0, -180, 0},
                                       .leaveAngles = {0, 0, 0},
                                       .goIn = &soundEffects::CoffinIn,
                                       .comeOut = &soundEffects::CoffinUt,
                                       .lid = true,
                                       .lidAngles = true};

coffinButton::coffinButton() : HideToggle(kPlace) {}

} // namespace wendra
