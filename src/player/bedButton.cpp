/*
 * Supplies the record for bed 1 that the shared HideToggle is constructed with; the button adds no
 * behaviour of its own.
 */
#include "player/bedButton.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedButton);

// The hidden flag is the same one beds 2 and 3 name; the spot tells this bed from them.
const HidingPlace bedButton::kPlace{.viewField = "underBed",
                                    .hidden = &EnemyAIWendra::playerHidingUnderBed,
                                    .spot = &EnemyAIWendra::hidingUnderBed1,
                                    .cameraAngles = {0, -90, 0},
                                    .leaveAngles = {0, 90, 0},
                                    .goIn = &soundEffects::underBed,
                                    .comeOut = &soundEffects::fromBed};

bedButton::bedButton() : HideToggle(kPlace) {}

} // namespace wendra
