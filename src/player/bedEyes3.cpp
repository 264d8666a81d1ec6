/*
 * Registers the bed 3 view, whose behaviour is all inherited from bedEyes.
 */
#include "player/bedEyes3.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedEyes3);

} // namespace wendra
