#include "enemy/EnemyAIWendra.h"

#include "audio/fadeUpDownTeddyMusic.h"
#include "audio/soundEffects.h"
#include "audio/soundEffectsBeds.h"
#include "day/WendraGoneText.h"
#include "platform/core/Registry.h"
#include "platform/navmesh/Navigation.h"
#include "platform/render/Renderer.h"
#include "player/playerCrawl.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(EnemyAIWendra);

void EnemyAIWendra::describe(Fields& f) {
    WENDRA_FIELDS(f, myTransform, wendraEye, bedCam1, bedCam2, bedCam3, hidingUnderBed1, hidingUnderBed2,
                  hidingUnderBed3, hidingInCoffin4, hidingInCoffinBY, hidingInCar, playerHiding, playerInHole,
                  wendraInBastu, bastuswitchOn, bastuBomNere, bastuTimeOff, bastuTimer, bastuDoorTimer,
                  StartbastuSafeTimer, bastuSafeTimer, Player, number, speed);
    WENDRA_FIELDS(f, seePlayer, seePlayerTimer, offScreenDot, waypointStop, waypointStart, distanceWaypoint,
                  distance, attackDistance, waypointWaitTime, timerOnOff, timer, timerSee, timerSearch,
                  timerBed, safeTimer, resetSafeTimer, startTimerSearch, WendraSearching, WendraSearch,
                  WendraMoving, attackingPlayer, huntPlayer, wendraIsFollow, animationHolder, startWalk,
                  stopWalk, startAttack, wendraHearPlayer, wendraHearObject);
    WENDRA_FIELDS(f, playerHidingUnderBed, playerHidingInCoffin, playerHidingInCoffinBackyard,
                  playerHidingInCar, wendraStandBesideCar, wendraLookUnderBed, allBedButtons, playerGetCaught,
                  checkInstansName, playerFallDeath, dontHitPlayer, doorRay, checkGround, seeClosedDoorTimer,
                  wendraSeeDoor, wendraSeeLockedDoor, stopSeeLockedDoor, gameController, playerCaughtLastTime,
                  playerHukaKnapp, playerHukaKnappParent, optionButton, coffinLock, coffinLockBY, bearTrapSP,
                  droppingBeartrap);
    WENDRA_FIELDS(f, soundPlaying, soundHolder1, soundHolder2, soundHolder3, playerSounds, wendraSounds,
                  NPoints, seeStairs, hitByArrow, hitByGun, hitByCar, hitByPepper, hitByPepperStart, freeze,
                  bastuKilled, ragdollSpawn, wendraDisaper, wendrasVarSpeed, wendrasAnimSpeed,
                  turnFacePlayer);
    WENDRA_FIELDS(f, playerInPrison, prisondoorClosed, playerNearWendra, WendraGonnaSmack, playerHaveTeddy,
                  spiderIsDead, playerStartCar, wendraEyeColorTimerOn, wendraEyeColorTimer, blindTimer,
                  wendraPepperReact, wendraEyeColor, teddyMusicHolder, WendraHuntMusicHolder);

    // She finds these for herself when she starts.
    WENDRA_OPTIONAL_FIELDS(f, target, player, playerPos, navComponent, nav1, nav2, nav3, nav4, nav5, nav6,
                           nav7, nav8, nav9, nav10, nav11, nav12, nav13, nav14, nav15, nav16);
    // Not in the house until the hiding places hide the player: where she looks in, the head that
    // shows in a coffin, where a player she drags out is put.
    WENDRA_OPTIONAL_FIELDS(f, bedtargetTemp1, bedtargetTemp2, bedtargetTemp3, coffintargetTemp4,
                           coffintargetTempBY, coffinHead1, coffinHead2, PlayerCoffinPos, PlayerCoffinBYPos);
    // Not in the house until the car is built.
    WENDRA_OPTIONAL_FIELDS(f, cartargetTemp, carHead, PlayerCarPos, startCarButton, forwardButton,
                           reverseButton, engineOnSound, engineOffSound, engineStartSound, ObjectHolder);
    // Not in the house until the sauna is built.
    WENDRA_OPTIONAL_FIELDS(f, bastuDoor, bastuDoorCarv, bastuBom);
    // Not in the house until the pepper spray can blind her: what shows it, and the sensor that
    // ends it when she touches the player.
    WENDRA_OPTIONAL_FIELDS(f, wendraLock, wendraCloseTrigger);
    // Not in the house until her stuns are built: what lies in her place while she is away, and
    // the notices of how long that is.
    WENDRA_OPTIONAL_FIELDS(f, wendraRagdoll, wendraForceRagdoll, wendraFreezedoll, wendraGoneNormalText1,
                           wendraGoneEasyText1, wendraGoneHardText1, wendraGoneExtremeText1,
                           wendraGoneEasyShotText, wendraGoneNormalShotText, wendraGoneHardShotText,
                           wendraGoneExtremeShotText);
    // Not in the house until the spider and the bear traps are built.
    WENDRA_OPTIONAL_FIELDS(f, Spider, bearTrap, bearTrapOrganic);
}

} // namespace wendra
