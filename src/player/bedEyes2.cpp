/*
 * Registers the bed 2 view, whose behaviour is all inherited from bedEyes.
 */
#include "player/bedEyes2.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedEyes2);

} // namespace wendra
