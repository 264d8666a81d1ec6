#include "hazards/spiderControll.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"
#include "player/playerCrawl.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(spiderControll);

void spiderControll::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, playerCaught, spiderDead, spiderParent, huntPlayer, foodTime,
                  spiderDeadTimer, spiderEatTimer, beforeBackToNestTimer, spiderStartEat, SpiderBitePlayer,
                  PlayerPos, Player, Wendra, spiderSpeed, damping, soundSeePlayed, soundAttackPlayed,
                  spiderResetNow, spiderRunToNest, spiderBackoff, spiderInNest, playerHukaKnapp,
                  playerHukaKnappParent, inactivateSpider);
    // Not in the house until the spider has its body, its nest, its plate and its volumes.
    WENDRA_OPTIONAL_FIELDS(f, spiderStartPosition, spiderPlayerPosition, FoodPlate, spider2AnimHolder,
                           foodCollider, playerCollider, soundEffectHolder, inactivateSpiderTrigger,
                           spiderTrigger2, meatOnPlate, leavetrigger, spiderNestPosition,
                           spiderNotHuntPosition);
}

} // namespace wendra
