#include "enemy/EnemyAIWendra.h"

#include "audio/WendraSounds.h"
#include "audio/fadeUpDownTeddyMusic.h"
#include "audio/fadeUpDownWendraHunt.h"
#include "audio/soundEffects.h"
#include "audio/soundEffectsBeds.h"
#include "day/WendraGoneText.h"
#include "day/playerCaught.h"
#include "day/playerCaughtUnderBed.h"
#include "enemy/WendraFootstep.h"
#include "game/SettingsKeys.h"
#include "hazards/checkTheCar.h"
#include "hazards/playerInBeartrap.h"
#include "hazards/spiderControll.h"
#include "house/furnitureControlls.h"
#include "platform/animation/Animation.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/navmesh/Navigation.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "player/bedEyes.h"
#include "player/playerCrawl.h"

#include <array>
#include <optional>

namespace wendra {

WENDRA_REGISTER_COMPONENT(EnemyAIWendra);

namespace {

// Her patrol: she walks her rounds slowly, the walk played a little slow to match.
constexpr float kPatrolSpeed = 1.2f;
constexpr float kPatrolClipSpeed = 0.9f;
constexpr float kArrivalRadius = 5;    // m from a target at which she counts as there
constexpr float kWaitTime = 10;        // s she stands at a waypoint
constexpr float kLoseSightTime = 6;    // s a chase goes on after the player is out of sight
constexpr float kSearchTime = 8;       // s she looks about where she lost the player or heard something
constexpr float kStuckTime = 80;       // s without getting anywhere before she gives her target up
constexpr float kChaseStopping = 2;    // m short of the player her agent stops
constexpr float kFaceDistance = 4;     // m inside which a followed player is turned to
constexpr float kForgetDistance = 6;   // m beyond which the player is no longer near her
constexpr float kEyeRedTime = 7;       // s her eyes stay red once the teddy is dropped
constexpr float kTrapDelay = 10;       // s after a search before she drops a trap
constexpr float kGroundRay = 5;        // m her floor ray reaches down
constexpr float kReachOnStairs = 4.5f; // m of her reach on the stairs, which put the player above her
constexpr float kReachOnFloor = 4;     // m of it back on the floor below them
constexpr int kDraws = 32;             // a draw is 1 to 32; two draws to each waypoint
constexpr Color kEyesRed{0.2264f, 0, 0, 1};
constexpr Color kEyesGrey{0.5882f, 0.5882f, 0.5882f, 1};
// The local turn of the lids when she drags the player out of a coffin.
constexpr Vec3 kCoffinLidOpen{-153.846f, 0, 0};
constexpr Vec3 kCoffinBYLidOpen{165.669f, 0, 0};
constexpr float kBlowWindUp = 0.6f, kBlowLands = 0.3f; // s from her swing to the blow, then to its mark
// Doors: how far ahead she sees one, how long she stands at a closed one before she opens it,
// how long a locked one rattles, when she opens it (or walks on from one she cannot open), and
// when she gives it up for another waypoint.
constexpr float kDoorRay = 3;
constexpr float kClosedDoorWait = 2;
constexpr float kRattleTime = 2;
constexpr float kLockedDoorWait = 4;
constexpr float kGiveUpDoor = 10;
// Hiding places: how near their target she must be to look, and how long she stands there first.
constexpr float kHidingReach = 4;
constexpr float kHidingWait = 3;
constexpr float kBedStopping = 2; // m short of a bed's target her agent stops
// The noise markers she goes to, by the names every noise of the house gives them.
constexpr const char* kNoiseMarker = "TempNavObjects(Clone)";
constexpr const char* kHeardPlayerMarker = "TempNav(Clone)";
constexpr float kCleanDelay = 15; // s before what fell as she went by is put back

// Chase speed and the "Walk" clip's speed by difficulty; a difficulty she does not know keeps the
// scene's values.
struct Chase {
    float speed, clipSpeed;
};
std::optional<Chase> chaseOf(int difficulty) {
    switch (difficulty) {
    case game::Normal:
    case game::Practice:
        return Chase{4.3f, 2.0f};
    case game::Easy:
        return Chase{3.0f, 1.5f};
    case game::Hard:
        return Chase{5.0f, 2.7f};
    case game::Extreme:
    case 5:
        return Chase{7.0f, 3.3f};
    default:
        return std::nullopt;
    }
}

} // namespace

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
                  playerHukaKnapp, playerHukaKnappParent, optionButton, coffinLock, coffinLockBY, Spider,
                  bearTrap, bearTrapOrganic, bearTrapSP, droppingBeartrap);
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
    // Where she stands and looks at each hiding place, the view from inside that she puts away as
    // she drags the player out, and where the player is put.
    WENDRA_FIELDS(f, bedtargetTemp1, bedtargetTemp2, bedtargetTemp3, coffintargetTemp4, coffintargetTempBY,
                  cartargetTemp, coffinHead1, coffinHead2, carHead, PlayerCoffinPos, PlayerCoffinBYPos,
                  PlayerCarPos);
    // The car's controls and engine, put away as she takes the player out of it.
    WENDRA_FIELDS(f, startCarButton, forwardButton, reverseButton, engineOnSound, engineOffSound,
                  engineStartSound, ObjectHolder);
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

    WENDRA_OPS(f, WendraDecisions, facePlayer, followPlayer, newNav, backOnPatrol);
    WENDRA_OPS(f, facePlayerBed);
    WENDRA_ROUTINES(f, dropBearTrap, Playercaught, cleaning);
}

// ---------------------------------------------------------------- start-up

void EnemyAIWendra::start() {
    hitByPepperStart = freeze = hitByArrow = hitByGun = hitByCar = hitByPepper = false;
    if (wendraLock) wendraLock->setActive(false);
    wendraPepperReact = WendraGonnaSmack = bastuKilled = wendraStandBesideCar = playerInPrison = false;

    // Everything she finds by name is found now, once; a name the house lacks is a fault of the
    // house, told here rather than by a step that trips over it later.
    World& w = world();
    navComponent = gameObject().getComponent<NavAgent>();
    if (!navComponent) reportMissing("navComponent", "her object carries no NavAgent");
    GameObject* body = w.find("Player");
    player = body ? &body->transform() : nullptr;
    if (!body) reportMissing("player", "no active object is named Player");
    GameObject* eye = w.find("Main Camera");
    playerPos = eye ? &eye->transform() : nullptr;
    if (!eye) reportMissing("playerPos", "no active object is named Main Camera");
    std::array<Ref<Transform>*, 16> navs{&nav1, &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,
                                         &nav9, &nav10, &nav11, &nav12, &nav13, &nav14, &nav15, &nav16};
    for (std::size_t i = 0; i < navs.size(); ++i) {
        const std::string name = "Nav" + std::to_string(i + 1);
        GameObject* point = w.find(name);
        *navs[i] = point ? &point->transform() : nullptr;
        if (!point) reportMissing("nav" + std::to_string(i + 1), "no active object is named " + name);
    }
    drawWaypoint();
    target = navOfDraw(number);

    clips_ = animationHolder->getComponent<Animation>();
    if (!clips_ && animationHolder)
        reportMissing("animationHolder", objectPath(animationHolder.get()) + " carries no Animation");
    steps_ = animationHolder->getComponent<WendraFootstep>();
    if (!steps_ && animationHolder)
        reportMissing("animationHolder", objectPath(animationHolder.get()) + " carries no WendraFootstep");
    furniture_ = gameController->getComponent<furnitureControlls>();
    if (!furniture_ && gameController)
        reportMissing("gameController", objectPath(gameController.get()) + " carries no furnitureControlls");
    bloodScreens_ = gameController->getComponent<playerInBeartrap>();
    if (!bloodScreens_ && gameController)
        reportMissing("gameController", objectPath(gameController.get()) + " carries no playerInBeartrap");
    capture_ = Player->getComponent<playerCaught>();
    if (!capture_ && Player) reportMissing("Player", objectPath(Player.get()) + " carries no playerCaught");

    if (gameController) {
        underBedCapture_ = gameController->getComponent<playerCaughtUnderBed>();
        car_ = gameController->getComponent<checkTheCar>();
    }

    navComponent->speed = kPatrolSpeed;
    if (auto chase = chaseOf(world().settings().getInt(keys::DiffData))) {
        wendrasVarSpeed = chase->speed;
        wendrasAnimSpeed = chase->clipSpeed;
    }
}

bool EnemyAIWendra::nightmare() const {
    return world().settings().getInt(keys::NightMareOnOff) == 1;
}

void EnemyAIWendra::reportMissing(std::string_view field, const std::string& what) {
    world().reportFault(objectPath(&gameObject()) + ".EnemyAIWendra." + std::string(field) + ": " + what +
                        " when she starts");
}

// ---------------------------------------------------------------- her fixed step

void EnemyAIWendra::fixedUpdate(float dt) {
    const SettingsStore& settings = world().settings();
    const bool practice = settings.getInt(keys::DiffData) == game::Practice;

    // Practice keeps her eyes as they are.
    if (!practice) eyeColour(dt);
    if (!stunned()) measure();
    // A capture (or a deadly fall) under way: the rest of her step is the capture's to run, all
    // but the sauna's, the pepper's and the stuns' endings at its end.
    if (playerGetCaught) {
        if (playerFallDeath) {
            navComponent->speed = 0;
            crossFade("idle");
        }
        // [sauna, blindness, pepper's end: see the end of the step]
        return;
    }
    // A target gone (a noise marker cleared away) sends her back to her first waypoint.
    if (!stunned() && !target) target = nav1;
    stuckTimer(dt);
    // [stuns] Where the arrow, the gun, the car and the freeze trap knock her down and the sauna
    // kills her, each answered once. That comes with her stuns: nothing answers a stun here yet,
    // so a stun flag holds her where she stands.
    walkOrStand();
    destinationAndArrival();
    waiting(dt);
    sighting(practice);
    loseSight(dt);
    search(dt, practice);
    // Practice leaves every door to the player.
    if (!practice) doors(dt);
    groundRay();
    attack();
    if (!playerGetCaught && !stunned()) {
        hidingPlaces(dt);
        hearing();
        hidingTarget();
        WendraDecisions();
    }
    nearness(dt);
    // [sauna, blindness, pepper's end] The sauna's count, the pepper's blindness and the end of
    // its clip. That comes with her stuns.
}

void EnemyAIWendra::eyeColour(float dt) {
    if (playerHaveTeddy && !freeze) {
        wendraEyeColor->setColor(kEyesRed);
        wendraEyeColorTimer = 0;
        wendraEyeColorTimerOn = true;
        teddyMusicHolder->startFade = true;
    } else if (wendraEyeColorTimerOn) {
        wendraEyeColorTimer += dt;
        if (wendraEyeColorTimer > kEyeRedTime) {
            wendraEyeColorTimer = 0;
            wendraEyeColorTimerOn = false;
            wendraEyeColor->setColor(kEyesGrey);
            teddyMusicHolder->startFade = false;
        }
    }
}

void EnemyAIWendra::measure() {
    Quat q = myTransform->rotation();
    if (q.x != 0) {
        // She never leans forward or back: the pitch taken out, what is left made a rotation again.
        q.x = 0;
        turnTo(math::normalized(q));
    }
    if (target) distanceWaypoint = math::distance(myTransform->position(), target->position());
    distance = math::distance(playerPos->position(), wendraEye->position());
}

void EnemyAIWendra::stuckTimer(float dt) {
    if (wendraIsFollow || wendraLookUnderBed || stunned()) return;
    safeTimer += dt;
    if (safeTimer < kStuckTime) return;
    safeTimer = 0;
    if (target->gameObject().name() == "Player") return;
    wendraHearPlayer = wendraHearObject = false;
    drawWaypoint();
    newNav();
}

void EnemyAIWendra::walkOrStand() {
    if (wendraLookUnderBed || stunned()) return;
    if (moving()) {
        stopWalk = false;
        WendraMoving = true;
        if (startWalk) return;
        if (!wendraIsFollow && !wendraSeeDoor && !wendraSeeLockedDoor && !droppingBeartrap) {
            crossFade("Walk");
            setWalkClipSpeed(kPatrolClipSpeed);
            navComponent->speed = kPatrolSpeed;
        }
        if (wendraIsFollow && seePlayer) {
            crossFade("Walk");
            setWalkClipSpeed(wendrasAnimSpeed);
            navComponent->stoppingDistance = kChaseStopping;
        }
    } else {
        startWalk = false;
        WendraMoving = false;
        if (stopWalk) return;
        stopWalk = true;
        if (!attackingPlayer && !WendraSearch && !huntPlayer)
            crossFade(wendraHearPlayer || wendraHearObject ? "Look" : "idle");
    }
}

void EnemyAIWendra::destinationAndArrival() {
    if (!target || wendraLookUnderBed || stunned()) return;
    navComponent->setDestination(target->position());
    if (seePlayer || wendraIsFollow || WendraSearching) return;
    if (!prisondoorClosed && distanceWaypoint >= kArrivalRadius) {
        if (!waypointStop) waypointStart = true;
        return;
    }
    // Within reach, or shut in with the player: she is where she was going.
    if (!waypointStart || waypointStop) return;
    waypointStart = false;
    waypointStop = true;
    timer = 0;
    const std::string& name = target->gameObject().name();
    if (name == "TempNavObjects(Clone)") {
        startTimerSearch = WendraSearching = true;
        startRoutine(cleaning());
    } else if (name == "TempNav(Clone)") {
        startTimerSearch = WendraSearching = true;
    }
}

void EnemyAIWendra::waiting(float dt) {
    const bool heardBoth = wendraHearPlayer && wendraHearObject;
    if (!waypointStop || stunned() || startTimerSearch || heardBoth) return;
    timer += dt;
    if (timer < kWaitTime || wendraLookUnderBed) return;
    waypointStop = false;
    waypointStart = true;
    timer = 0;
    if (wendraIsFollow) return;
    drawWaypoint();
    newNav();
}

void EnemyAIWendra::sighting(bool practice) {
    if (wendraLookUnderBed || stunned()) return;
    // She hunts a player she sees, and in a real game one who carries her teddy or has started
    // the car, whom she knows where to find without seeing.
    bool hunt = seePlayer;
    if (!hunt && !practice) {
        if (playerHaveTeddy) {
            hunt = true;
        } else if (playerStartCar) {
            hunt = true;
            seePlayer = true;
        }
    }
    if (!hunt) return;
    wendraHearPlayer = wendraHearObject = false;
    timerSee = 0;
    safeTimer = 0;
    if (!huntPlayer) {
        huntPlayer = true;
        if (nightmare()) WendraHuntMusicHolder->startFade = true;
    }
    if (!wendraIsFollow) {
        wendraIsFollow = true;
        followPlayer();
    }
}

void EnemyAIWendra::loseSight(float dt) {
    if (stunned()) return;
    if (wendraIsFollow) {
        if (seePlayer) {
            seePlayerTimer = false;
            timerSee = safeTimer = 0;
        } else {
            seePlayerTimer = true;
        }
    }
    if (!seePlayerTimer) return;
    // Meanwhile her target is still the player, so she keeps going to where the player is now.
    timerSee += dt;
    if (timerSee < kLoseSightTime) return;
    huntPlayer = seePlayerTimer = wendraIsFollow = false;
    if (nightmare()) WendraHuntMusicHolder->startFade = false;
    timerSee = safeTimer = 0;
    startTimerSearch = WendraSearching = true;
}

void EnemyAIWendra::search(float dt, bool practice) {
    if (!startTimerSearch || wendraLookUnderBed || stunned()) return;
    if (WendraSearching) {
        navComponent->speed = 0;
        if (!WendraSearch && !moving()) crossFade("Look");
    }
    timerSearch += dt;
    if (timerSearch < kSearchTime) return;
    crossFade(WendraMoving ? "Walk" : "idle");
    setWalkClipSpeed(kPatrolClipSpeed);
    wendraHearPlayer = wendraHearObject = false;
    if (wendraIsFollow) return;
    startTimerSearch = WendraSearching = WendraSearch = false;
    timerSearch = 0;
    if (!wendraSeeDoor && !wendraSeeLockedDoor) navComponent->speed = kPatrolSpeed;
    drawWaypoint();
    newNav();
    if (!practice) startRoutine(dropBearTrap());
    // She laughs at a player she has shut in the cell, and mutters at one who got away.
    if (playerInPrison && prisondoorClosed)
        wendraSounds->wendraSkrattar();
    else
        wendraSounds->startWendraSound();
}

void EnemyAIWendra::groundRay() {
    // The ray starts inside her own body, which it passes through.
    const std::uint32_t notHer = ~(1u << gameObject().layer());
    auto hit = PhysicsSystem::of(world()).raycast(checkGround->transform().position(), -math::kUp, kGroundRay,
                                                  notHer);
    if (!hit) return;
    const std::string& name = hit->gameObject->name();
    if (name == "StairColliderC" && !seeStairs) {
        seeStairs = true;
        attackDistance = kReachOnStairs;
    } else if (name == "Golv" && seeStairs) {
        attackDistance = kReachOnFloor;
        seeStairs = false;
        steps_->walkGrus = false;
    }
    // Any other surface leaves her steps as they were.
    if (hit->gameObject->compareTag("grus"))
        steps_->walkGrus = true;
    else if (hit->gameObject->compareTag("golv"))
        steps_->walkGrus = false;
}

void EnemyAIWendra::attack() {
    // A player in a hiding place is taken, if at all, by the hiding place's own check: a blind
    // capture here would stop her with the capture set and nothing to end it.
    const bool hidden =
        playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
    if (!(distance < attackDistance) || !seePlayer || wendraLookUnderBed || hidden || stunned() ||
        playerInHole || playerGetCaught)
        return;
    attackingPlayer = playerGetCaught = true;
    startRoutine(Playercaught());
    Vec3 at = playerPos->position();
    at.y = myTransform->position().y;
    if (at != myTransform->position()) turnTo(math::lookRotation(at - myTransform->position()));
}

void EnemyAIWendra::nearness(float dt) {
    if (playerNearWendra && !playerGetCaught && !playerHiding) turnTowards(playerPos->position(), speed * dt);
}

// ---------------------------------------------------------------- doors in her way

void EnemyAIWendra::doors(float dt) {
    const std::uint32_t notHer = ~(1u << gameObject().layer());
    const Transform& ray = doorRay->transform();
    auto hit = PhysicsSystem::of(world()).raycast(ray.position(), ray.forward(), kDoorRay, notHer);
    GameObject* door = hit ? hit->gameObject : nullptr;
    // Time spent at one door is that door's: once she has moved on, the next starts from nothing.
    if (door != doorCounted_.get()) {
        seeClosedDoorTimer = 0;
        doorCounted_ = door;
    }
    if (!door) {
        wendraSeeDoor = wendraSeeLockedDoor = stopSeeLockedDoor = false;
        if (!stunned() && moving()) crossFade("Walk");
        return;
    }
    if (stunned()) return;
    if (door->compareTag("innerdoorClosed")) {
        closedDoor(*door, dt, "InnerdoorOpen");
    } else if (door->compareTag("innerdoorLocked")) {
        lockedDoor(*door, dt, true);
    } else if (door->compareTag("steeldoorLocked")) {
        lockedDoor(*door, dt, false);
    } else if (door->compareTag("bastudoorLocked")) {
        saunaDoor(dt);
    } else if (door->compareTag("smalldoorClosed")) {
        closedDoor(*door, dt, "SmallDoorOpen");
    } else if (door->compareTag("garde1Closed")) {
        wardrobeDoor(*door, dt);
    } else if (door->compareTag("Untagged")) {
        wendraSeeDoor = wendraSeeLockedDoor = stopSeeLockedDoor = false;
        if (moving()) crossFade("Walk");
    }
}

namespace {
// A door's own clips move it; asked on every step, a clip already playing goes on.
void playDoorClip(GameObject& door, const char* clip) {
    if (auto* a = door.getComponent<Animation>()) a->play(clip);
}
} // namespace

void EnemyAIWendra::halt() {
    if (seePlayer) return;
    // The teddy and the engine call her on: she looks idle at the door but keeps her pace.
    if (!playerHaveTeddy && !playerStartCar)
        navComponent->speed = 0;
    else
        crossFade("idle");
}

void EnemyAIWendra::resumeAfterDoor() {
    const bool chase = wendraIsFollow;
    navComponent->speed = chase ? wendrasVarSpeed : kPatrolSpeed;
    crossFade(moving() ? "Walk" : "idle");
    setWalkClipSpeed(chase ? wendrasAnimSpeed : kPatrolClipSpeed);
}

void EnemyAIWendra::closedDoor(GameObject& door, float dt, const char* openClip) {
    wendraSeeDoor = true;
    halt();
    seeClosedDoorTimer += dt;
    if (!moving()) crossFade("idle");
    if (seeClosedDoorTimer < kClosedDoorWait) return;
    playDoorClip(door, openClip);
    resumeAfterDoor();
    seeClosedDoorTimer = 0;
}

void EnemyAIWendra::lockedDoor(GameObject& door, float dt, bool opens) {
    if (stopSeeLockedDoor) return;
    wendraSeeLockedDoor = true;
    seeClosedDoorTimer += dt;
    halt();
    if (!moving()) {
        crossFade("idle");
        navComponent->speed = 0;
    }
    if (seeClosedDoorTimer <= kRattleTime) playDoorClip(door, "InnerdoorLocked");
    if (seeClosedDoorTimer < kLockedDoorWait) return;
    // She has the keys to the inner doors; a steel door she can only leave as it is.
    if (opens) playDoorClip(door, "InnerdoorOpen");
    resumeAfterDoor();
    if (seeClosedDoorTimer >= kGiveUpDoor) giveUpLockedDoor(false);
}

void EnemyAIWendra::saunaDoor(float dt) {
    if (stopSeeLockedDoor) return;
    wendraSeeLockedDoor = true;
    seeClosedDoorTimer += dt;
    if (!seePlayer) {
        crossFade("idle");
        navComponent->speed = 0;
    }
    if (!moving()) crossFade("idle");
    if (seeClosedDoorTimer < kLockedDoorWait) return;
    resumeAfterDoor();
    if (seeClosedDoorTimer >= kGiveUpDoor) giveUpLockedDoor(true);
}

void EnemyAIWendra::wardrobeDoor(GameObject& door, float dt) {
    wendraSeeDoor = true;
    // Only a chase brings her to look into a wardrobe.
    if (!wendraIsFollow) return;
    if (seePlayer) {
        seePlayerTimer = false;
        timerSee = safeTimer = 0;
        return;
    }
    if (playerHiding) {
        navComponent->speed = 0;
        seeClosedDoorTimer += dt;
        if (!moving()) crossFade("idle");
        if (seeClosedDoorTimer >= kClosedDoorWait) {
            playDoorClip(door, "Garde1Open");
            resumeAfterDoor();
            seeClosedDoorTimer = 0;
        }
    }
    seePlayerTimer = true;
}

void EnemyAIWendra::giveUpLockedDoor(bool sauna) {
    wendraSeeLockedDoor = false;
    seeClosedDoorTimer = 0;
    // The sauna's door she notices again at once; the others not before her ray is clear.
    stopSeeLockedDoor = !sauna;
    wendraHearPlayer = wendraHearObject = false;
    drawWaypoint();
    newNav();
}

// ---------------------------------------------------------------- hiding places and noises

void EnemyAIWendra::hidingPlaces(float dt) {
    if (distanceWaypoint < kHidingReach && wendraIsFollow) {
        if (playerHidingUnderBed) return lookInto(dt);
        if (playerHidingInCoffin || playerHidingInCoffinBackyard) return takeOutOf(dt, false);
        if (playerHidingInCar && wendraStandBesideCar) {
            // She does not reach into a car that drives.
            if (car_ && car_->carMoving) return;
            return takeOutOf(dt, true);
        }
    }
    const bool hidden =
        playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
    // A chase follows the player where they are now, step by step.
    if (!hidden && wendraIsFollow) followPlayer();
}

void EnemyAIWendra::lookInto(float dt) {
    if (!wendraLookUnderBed && moving()) crossFade("idle");
    navComponent->speed = 0;
    facePlayerBed();
    if (!wendraLookUnderBed) timerBed += dt;
    if (timerBed < kHidingWait || !playerHidingUnderBed) return;
    optionButton->setActive(false);
    crossFade("lookBed");
    wendraLookUnderBed = true;
    timerBed = safeTimer = 0;
    allBedButtons->setActive(false);
    struct Bed {
        bool hiding;
        const Ref<GameObject>* cam;
        Ref<soundEffectsBeds>* sound;
    };
    const std::array<Bed, 3> beds{{{hidingUnderBed1, &bedCam1, &soundHolder1},
                                   {hidingUnderBed2, &bedCam2, &soundHolder2},
                                   {hidingUnderBed3, &bedCam3, &soundHolder3}}};
    for (auto& [hiding, cam, sound] : beds) {
        if (!hiding) continue;
        // The hidden player's view turns to her, whatever it was looking at.
        if (auto* eyes = (*cam)->getComponent<bedEyes>())
            eyes->lookAtWendra = true;
        else
            world().reportFault(objectPath(cam->get()) + ": no under-bed view to turn to Wendra");
        if (!soundPlaying) {
            soundPlaying = true;
            (*sound)->playerCaught();
        }
    }
    if (underBedCapture_)
        underBedCapture_->startRoutine(underBedCapture_->EndDayUnderBed());
    else
        world().reportFault(
            objectPath(&gameObject()) +
            ".EnemyAIWendra.gameController: no playerCaughtUnderBed to end the day under a bed");
    soundPlaying = false;
}

void EnemyAIWendra::takeOutOf(float dt, bool car) {
    navComponent->speed = 0;
    facePlayerBed();
    if (moving()) crossFade("idle");
    if (!wendraLookUnderBed) timerBed += dt;
    const bool stillThere = car ? playerHidingInCar : playerHidingInCoffin || playerHidingInCoffinBackyard;
    if (timerBed < kHidingWait || !stillThere) return;
    optionButton->setActive(false);
    timerBed = safeTimer = 0;
    allBedButtons->setActive(false);
    if (car) {
        startCarButton->setActive(false);
        forwardButton->setActive(false);
        reverseButton->setActive(false);
    }
    // A capture like the one of her reach: the rest of her step waits for the day to end, and no
    // second capture starts while the player, out of hiding, stands before her.
    attackingPlayer = playerGetCaught = true;
    startRoutine(Playercaught());
}

void EnemyAIWendra::hearing() {
    World& w = world();
    const bool doorInWay = wendraSeeDoor || wendraSeeLockedDoor;
    if (wendraHearPlayer && !seePlayer && !wendraIsFollow) {
        GameObject* marker = w.find(kHeardPlayerMarker);
        target = marker ? &marker->transform() : nav1.get();
        if (!doorInWay) navComponent->speed = wendrasVarSpeed;
        setWalkClipSpeed(wendrasAnimSpeed);
        wendraHearObject = droppingBeartrap = false;
    }
    // Asked again on every step: a newer noise takes the name, and she turns to it at once.
    if (wendraHearObject && !seePlayer && !wendraIsFollow) {
        GameObject* marker = w.find(kNoiseMarker);
        Transform* heard = marker ? &marker->transform() : nav1.get();
        // A noise heard while she waits at a waypoint ends the wait: she arrives at the noise
        // when she gets there, not when the waypoint's wait runs out.
        if (marker && target != heard && waypointStop) {
            waypointStop = false;
            waypointStart = true;
            timer = 0;
        }
        target = heard;
        if (!doorInWay) navComponent->speed = wendrasVarSpeed;
        setWalkClipSpeed(wendrasAnimSpeed);
        wendraHearPlayer = droppingBeartrap = false;
        if (!resetSafeTimer) {
            resetSafeTimer = true;
            safeTimer = 0;
        }
    }
}

void EnemyAIWendra::hidingTarget() {
    // Only a hiding place she saw the player go into becomes her target.
    if (!seePlayer || !wendraIsFollow) return;
    if (playerHidingUnderBed) {
        if (hidingUnderBed1) target = bedtargetTemp1;
        if (hidingUnderBed2) target = bedtargetTemp2;
        if (hidingUnderBed3) target = bedtargetTemp3;
        seePlayer = false;
        navComponent->stoppingDistance = kBedStopping;
        droppingBeartrap = false;
    } else if (playerHidingInCoffin) {
        target = coffintargetTemp4;
    } else if (playerHidingInCoffinBackyard) {
        target = coffintargetTempBY;
    } else if (playerHidingInCar) {
        target = cartargetTemp;
    }
}

// ---------------------------------------------------------------- her operations

void EnemyAIWendra::WendraDecisions() {
    if (stunned()) return;
    if (wendraIsFollow) {
        if (distance < kFaceDistance)
            facePlayer();
        else if (distance > kForgetDistance)
            playerNearWendra = false;
    } else if (distance > kForgetDistance && target != player && !WendraGonnaSmack) {
        playerNearWendra = false;
    }
}

void EnemyAIWendra::facePlayer() {
    if (stunned()) return;
    turnTowards(target->position(), speed * world().time().deltaTime);
}

void EnemyAIWendra::followPlayer() {
    if (stunned()) return;
    droppingBeartrap = false;
    if (!wendraSeeDoor && !wendraSeeLockedDoor) navComponent->speed = wendrasVarSpeed;
    navComponent->stoppingDistance = kChaseStopping;
    crossFade(moving() ? "Walk" : "idle");
    setWalkClipSpeed(wendrasAnimSpeed);
    WendraSearching = startTimerSearch = false;
    timerSearch = 0;
    target = player;
}

void EnemyAIWendra::newNav() {
    if (stunned()) return;
    droppingBeartrap = false;
    World& w = world();
    if (!wendraHearPlayer)
        for (const char* name : {"TempNav(Clone)", "TempNav(Clone)Old"})
            if (GameObject* marker = w.find(name)) w.destroy(*marker);
    if (!wendraHearObject) {
        NPoints.clear();
        for (GameObject* noise : w.findAllWithTag("noiseobject")) {
            NPoints.push_back(noise);
            w.destroy(*noise);
        }
        startRoutine(cleaning());
    }
    setWalkClipSpeed(kPatrolClipSpeed);
    // The agent goes on to the old target this step; the next step sends it to the new one.
    navComponent->setDestination(target->position());
    navComponent->speed = kPatrolSpeed;
    waypointWaitTime = false;
    safeTimer = 0;
    target = navOfDraw(number);
}

void EnemyAIWendra::facePlayerBed() {
    const std::array<std::pair<bool, const Ref<Transform>*>, 6> places{
        {{hidingUnderBed1, &bedtargetTemp1},
         {hidingUnderBed2, &bedtargetTemp2},
         {hidingUnderBed3, &bedtargetTemp3},
         {hidingInCoffin4, &coffintargetTemp4},
         {hidingInCoffinBY, &coffintargetTempBY},
         {hidingInCar, &cartargetTemp}}};
    for (auto& [hiding, place] : places) {
        if (!hiding) continue;
        const Vec3 at = (*place)->position();
        Vec3 to = at - myTransform->position();
        to.y = 0;
        if (to != Vec3(0)) turnTo(math::lookRotation(to));
        turnTowards(at, speed * world().time().deltaTime);
        return;
    }
}

void EnemyAIWendra::backOnPatrol() {
    wendraIsFollow = seePlayerTimer = false;
    startTimerSearch = WendraSearching = WendraSearch = false;
    timerSee = timerSearch = safeTimer = 0;
    waypointStop = false;
    waypointStart = true;
    drawWaypoint();
    newNav();
}

Routine EnemyAIWendra::dropBearTrap() {
    co_await waitSeconds(kTrapDelay);
    if (wendraIsFollow || stunned() || hitByPepper || wendraInBastu) co_return;
    navComponent->speed = 0;
    droppingBeartrap = true;
    co_await waitSeconds(1);
    const bool living = world().settings().getInt(keys::NightMareOnOff) != 0;
    world().instantiate(living ? *bearTrapOrganic : *bearTrap, bearTrapSP->position(),
                        bearTrapSP->rotation());
    co_await waitSeconds(1);
    droppingBeartrap = false;
    navComponent->speed = kPatrolSpeed;
    crossFade(moving() ? "Walk" : "idle");
}

Routine EnemyAIWendra::cleaning() {
    co_await waitSeconds(kCleanDelay);
    // Started on the furniture's own object, which keeps one clean-up going at a time.
    furniture_->startRoutine(furniture_->cleanUp());
}

Routine EnemyAIWendra::Playercaught() {
    if (stunned() || playerInHole) co_return;
    if (playerHidingUnderBed) {
        // Under a bed the capture is the bed's own.
        navComponent->speed = 0;
        co_return;
    }
    if (!playerCaughtLastTime) {
        playerHukaKnapp->standUp();
        playerHukaKnappParent->setActive(false);
        if (!moving()) crossFade("idle");
        capture_->startFOV = capture_->wendraTakePlayer = true;
        WendraGonnaSmack = false;
        navComponent->speed = 0;
        co_return;
    }

    enum class From { Coffin, CoffinBY, Car, Floor };
    From from = From::Floor;
    if (playerHidingInCoffin) {
        from = From::Coffin;
        player->setPosition(PlayerCoffinPos->position());
        Player->setActive(true);
        coffinHead1->setActive(false);
        coffinLock->transform().setLocalEulerAngles(kCoffinLidOpen);
    } else if (playerHidingInCoffinBackyard) {
        from = From::CoffinBY;
        player->setPosition(PlayerCoffinBYPos->position());
        Player->setActive(true);
        coffinHead2->setActive(false);
        coffinLockBY->transform().setLocalEulerAngles(kCoffinBYLidOpen);
    } else if (playerHidingInCar) {
        from = From::Car;
        player->setPosition(PlayerCarPos->position());
        Player->setActive(true);
        carHead->setActive(false);
    } else {
        playerNearWendra = WendraGonnaSmack = false;
    }
    navComponent->speed = 0;

    if (dontHitPlayer) {
        crossFade("idle");
        navComponent->speed = 0;
        co_return;
    }
    playerHukaKnapp->standUp();
    playerHukaKnappParent->setActive(false);
    crossFade("Hit");
    capture_->startFOV = capture_->wendraTakePlayer = true;
    // Her blow cuts the nightmare's hunt music short.
    if (nightmare()) WendraHuntMusicHolder->wendraSmackPlayer = WendraHuntMusicHolder->playerCaught = true;

    switch (from) {
    case From::Coffin:
    case From::CoffinBY:
        co_await waitSeconds(kBlowWindUp);
        co_await waitSeconds(kBlowLands);
        bloodScreens_->playerHit();
        WendraGonnaSmack = false;
        break;
    case From::Car:
        playerSounds->CarOut();
        playerStartCar = false;
        engineOnSound->setActive(false);
        engineOffSound->setActive(true);
        engineStartSound->setActive(false);
        wendraStandBesideCar = false;
        ObjectHolder->setActive(true);
        co_await waitSeconds(kBlowWindUp);
        co_await waitSeconds(kBlowLands);
        bloodScreens_->playerHit();
        WendraGonnaSmack = false;
        engineOffSound->setActive(false);
        break;
    case From::Floor:
        // The spider gives up the player she now holds, and goes home.
        if (Spider->gameObject().activeInHierarchy()) Spider->wendraCaughtPlayer();
        co_await waitSeconds(kBlowWindUp);
        playerSounds->playerGetHit();
        co_await waitSeconds(kBlowLands);
        bloodScreens_->playerHit();
        break;
    }
    navComponent->speed = 0;
}

// ---------------------------------------------------------------- her reach

void EnemyAIWendra::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player") || stunned() || playerHiding) return;
    playerNearWendra = WendraGonnaSmack = true;
    target = player;
}

void EnemyAIWendra::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Player")) WendraGonnaSmack = false;
}

// ---------------------------------------------------------------- helpers

Ref<Transform> EnemyAIWendra::navOfDraw(float draw) const {
    // Two draws to each waypoint: 1 and 2 the first, 31 and 32 the sixteenth.
    const std::array<const Ref<Transform>*, 16> navs{&nav1,  &nav2,  &nav3,  &nav4,  &nav5,  &nav6,
                                                     &nav7,  &nav8,  &nav9,  &nav10, &nav11, &nav12,
                                                     &nav13, &nav14, &nav15, &nav16};
    const int k = (int(draw) + 1) / 2;
    if (k < 1 || k > 16) return nullptr;
    return *navs[std::size_t(k - 1)];
}

void EnemyAIWendra::drawWaypoint() {
    number = float(world().random().range(1, kDraws + 1));
}

bool EnemyAIWendra::moving() const {
    return navComponent->velocity() != Vec3(0);
}

void EnemyAIWendra::crossFade(const std::string& clip) {
    clips_->crossFade(clip);
}

void EnemyAIWendra::setWalkClipSpeed(float clipSpeed) {
    (*clips_)["Walk"].speed = clipSpeed;
}

void EnemyAIWendra::turnTo(Quat rotation) {
    const bool unmoved = navComponent && navComponent->knownPose == myTransform->version();
    myTransform->setRotation(rotation);
    if (unmoved) navComponent->knownPose = myTransform->version();
}

void EnemyAIWendra::turnTowards(Vec3 point, float maxRadians) {
    // Level with her, so that her turning never tips her.
    const Vec3 at = myTransform->position();
    Vec3 to = point - at;
    to.y = 0;
    if (to == Vec3(0)) return;
    Vec3 ahead = myTransform->forward();
    ahead.y = 0;
    if (ahead == Vec3(0)) ahead = math::kForward;
    const Vec3 turned = math::rotateTowards(ahead, to, maxRadians * math::kRad2Deg, 0);
    turnTo(math::lookRotation(turned));
}

} // namespace wendra
