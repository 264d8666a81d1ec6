/*
 * Registers the pursuer's component and lists its fields by name, the ones it looks up for itself
 * kept apart as optional.
 */
#include "enemy/AIfollow.h"

#include "platform/core/Registry.h"
#include "platform/navmesh/Navigation.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(AIfollow);

void AIfollow::describe(Fields& f) {
    // It finds its waypoints, the player and its agent for itself when it starts.
    WENDRA_OPTIONAL_FIELDS(f, target, nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10, nav11,
                           nav12, nav13, nav14, nav15, nav16, nav17, nav18, nav19, player, navComponent);
    // References, tuning such as seeRange and running state such as seePlayer are listed alike.
    // The macro takes each field by name, so a field added to the header is not described until it
    // is named here too.
    WENDRA_FIELDS(f, animationHolder, monsterHeadAnim, breathSoundHolder, screamSoundHolder, maniacHandSmash,
                  yellowRay1, yellowRay2, yellowRayLenght, maniacFootstepsWalk, maniacFootstepsFollow,
                  seeRange, attackRange, RobotRotatespeed, distance, distanceWaypoint, seePlayer,
                  PlayerVisible, playerVisibleTimer, reduseraTimerHiding, playerHiding, FollowPlayer,
                  stopFollow, attackingPlayer, startHittingPlayer, stopHittingPlayer, maniacSeePlayer,
                  maniacMoving, footstepPlaying, timer, timerOnOff, timerStop, waypointStop,
                  waypointWaitTime);
    // Three of these start above zero in the header: both door timers at 3 seconds and timerCount2
    // at 2.
    WENDRA_FIELDS(f, Stucktimer, StucktimerOnOff, number, seeClosedDoorTimer, seeClosedGarderobDoorTimer,
                  seeLockerDoor, ManiacSeeLocker, ManiacOpenLocker, monsterIsFreezed, disableMonster,
                  monsterHurt, monsterHand, timerCount2);
}

} // namespace wendra
