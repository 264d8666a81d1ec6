/*
 * Covers the spider's part in a capture by Wendra. wendraCaughtPlayer calls the hunt off and
 * switches its volumes; wendraCaughtPlayerReset later puts the spider back at its start and clears
 * the flags for a new hunt. Both go through idle, which does nothing without an animator.
 */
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
    WENDRA_OPS(f, wendraCaughtPlayer, wendraCaughtPlayerReset, idle);
}

void spiderControll::idle() {
    if (spider2AnimHolder) spider2AnimHolder->play("idle");
}

void spiderControll::wendraCaughtPlayer() {
    // A dead spider is left alone: going on would play "idle" on it and switch its hunting volume
    // back on.
    if (spiderDead) return;
    playerCaught = true;
    idle();
    spiderInNest = true;
    SpiderBitePlayer = false;
    // Cleared so that both sounds can be played again on the next approach.
    soundSeePlayed = soundAttackPlayed = false;
    if (spiderTrigger2) spiderTrigger2->setActive(false);
    if (inactivateSpiderTrigger) inactivateSpiderTrigger->setActive(true);
}

void spiderControll::wendraCaughtPlayerReset() {
    // The parent is moved, and only in position; its rotation stays as it was. Without a start
    // position the spider stays put, but the flags are still cleared.
    if (spiderStartPosition) spiderParent->transform().setPosition(spiderStartPosition->position());
    playerCaught = false;
    huntPlayer = false;
    idle();
}

} // namespace wendra
