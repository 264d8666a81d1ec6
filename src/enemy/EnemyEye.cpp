#include "enemy/EnemyEye.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"
#include "platform/render/Camera.h"
#include "player/playerCrawl.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(EnemyEye);

void EnemyEye::describe(Fields& f) {
    WENDRA_FIELDS(f, layerMask, myTransform, target);
    // The eye's own camera, which it finds when it starts.
    WENDRA_OPTIONAL_FIELDS(f, cam);
    WENDRA_FIELDS(f, wendra, seeRange, playerCrouch);
}

} // namespace wendra
