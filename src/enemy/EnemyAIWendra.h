#pragma once
// Wendra's brain, on her object "WendraParent" beside her navigation agent and the trigger
// volume of her reach. Nearly everything she does follows from these public flags and timers:
// her senses, the noises of the house, the weapons and traps, the hiding places, the doors, the
// car and the day cycle all write them directly, and she reads them on her next fixed step.
// She sleeps (disabled) until the day's opening wakes her.
//
// Distances are in metres, times in seconds of game time, speeds in metres per second.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

namespace wendra {

class Animation;
class NavAgent;
class NavObstacle;
class Renderer;
class WendraFootstep;
class WendraGoneText;
class WendraSounds;
class checkTheCar;
class fadeUpDownTeddyMusic;
class fadeUpDownWendraHunt;
class furnitureControlls;
class playerCaught;
class playerCaughtUnderBed;
class playerCrawl;
class playerInBeartrap;
class soundEffects;
class soundEffectsBeds;
class spiderControll;

class EnemyAIWendra : public Component {
    WENDRA_COMPONENT(EnemyAIWendra)
public:
    void describe(Fields& f) override;
    void start() override;
    void fixedUpdate(float dt) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Her body and her eye.
    Ref<Transform> myTransform; // her own: the one she turns, never tipping it forward or back
    Ref<Transform> wendraEye;   // where she sees from; the player's distance is measured from here
    Ref<GameObject> wendraLock; // shown while pepper blinds her, hidden when she starts
    Ref<Transform> target;      // where she walks: a waypoint, a noise, the player or a hiding place

    // Where she stands and looks when she saw the player hide: under bed 1, 2 or 3, in the house's
    // coffin, the backyard's coffin, the car.
    Ref<Transform> bedtargetTemp1, bedtargetTemp2, bedtargetTemp3;
    Ref<Transform> coffintargetTemp4, coffintargetTempBY;
    Ref<Transform> cartargetTemp;
    Ref<GameObject> bedCam1, bedCam2, bedCam3; // the under-bed views, turned to her when she looks
    // The player's head showing in coffin 1, coffin 2 and the car; hidden when she drags them out.
    Ref<GameObject> coffinHead1, coffinHead2, carHead;
    // The one hiding place the player is in; the hide buttons set these and a capture clears them.
    bool hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false;
    bool hidingInCoffin4 = false, hidingInCoffinBY = false, hidingInCar = false;
    bool playerHiding = false; // in a hiding zone: a wardrobe, a crawl space, the sauna, the cell
    bool playerInHole = false; // in a crawl space, out of her reach

    // The sauna: she is inside it, the steam is on, the bar is down, the door no longer holds.
    bool wendraInBastu = false, bastuswitchOn = false, bastuBomNere = false, bastuTimeOff = false;
    float bastuTimer = 0;             // s of steam left before it kills her
    float bastuDoorTimer = 0;         // s left before the barred door stops holding
    Ref<GameObject> bastuDoor;        // the sauna's door
    Ref<NavObstacle> bastuDoorCarv;   // the door's hole in her mesh, given up when it stops holding
    Ref<GameObject> bastuBom;         // the bar across the door
    bool StartbastuSafeTimer = false; // the count to the door swinging open is running
    float bastuSafeTimer = 0;         // s counted toward it

    // The player and her patrol. The body, the eye, her agent and the waypoints she finds for
    // herself when she starts.
    Ref<Transform> player;      // the player's body
    Ref<GameObject> Player;     // the player's object, shown again when she drags them out
    Ref<Transform> playerPos;   // the player's eye: what she measures to and turns towards
    Ref<NavAgent> navComponent; // her own navigation agent
    float number = 0;           // the last waypoint draw, a whole number from 1 to 32
    float speed = 0;            // radians per second she turns towards the player or a hiding place
    Ref<Transform> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8; // her patrol, "Nav1" to "Nav16"
    Ref<Transform> nav9, nav10, nav11, nav12, nav13, nav14, nav15, nav16;

    // Patrol and chase.
    bool seePlayer = false;                   // she sees the player now; her eyes and the car say so
    bool seePlayerTimer = false;              // she has lost sight in a chase and is counting
    float offScreenDot = 0.8f;                // kept for the scene; nothing reads it
    bool waypointStop = false;                // arrived at her target and waiting there
    bool waypointStart = true;                // the arrival at her target is armed
    float distanceWaypoint = 0;               // m from her to her target, each step she is up
    float distance = 0;                       // m from the player's eye to hers, each step she is up
    float attackDistance = 0;                 // m of reach for a capture; the stairs lengthen it
    bool waypointWaitTime = false;            // cleared with each new waypoint; nothing reads it
    bool timerOnOff = true;                   // kept for the scene; nothing reads it
    float timer = 0;                          // s waited at her target
    float timerSee = 0;                       // s since she lost sight of the player in a chase
    float timerSearch = 0;                    // s searched
    float timerBed = 0;                       // s at a hiding place before she acts
    float safeTimer = 0;                      // s without getting anywhere; long enough and she gives up
    bool resetSafeTimer = false;              // set when she first runs to a noise; noises clear it again
    bool startTimerSearch = false;            // a search is running
    bool WendraSearching = false;             // she stands still and looks about while she searches
    bool WendraSearch = false;                // keeps the search from playing "Look"
    bool WendraMoving = false;                // her agent is moving
    bool attackingPlayer = false;             // she has started a capture
    bool huntPlayer = false;                  // a hunt is on, with its music
    bool wendraIsFollow = false;              // she is following the player
    Ref<GameObject> animationHolder;          // plays her clips and carries her footsteps
    bool startWalk = false, stopWalk = false; // the steps on which she changed to walking or standing
    bool startAttack = false;                 // nothing reads it
    bool wendraHearPlayer = false;            // she heard the player, and goes to where that was
    bool wendraHearObject = false;            // she heard a noise, and goes to the newest one

    // The kind of hiding place the player is in, and her looking into it.
    bool playerHidingUnderBed = false, playerHidingInCoffin = false, playerHidingInCoffinBackyard = false;
    bool playerHidingInCar = false;
    bool wendraStandBesideCar = false; // she stands at the car's side
    bool wendraLookUnderBed = false;   // she is looking into a hiding place; most of her waits for it
    Ref<GameObject> allBedButtons;     // the parent of every hide and leave button

    // Capture, her rays, and the doors in her way.
    bool playerGetCaught = false;  // a capture, or a deadly fall, is under way
    bool checkInstansName = false; // nothing reads it
    bool playerFallDeath = false;  // the player died of a fall or of the spider
    bool dontHitPlayer = false;    // the capture under way must not show her blow
    Ref<GameObject> doorRay;       // where her door ray starts and the way it points
    Ref<GameObject> checkGround;   // where her ray down to the floor starts
    float seeClosedDoorTimer = 0;  // s in front of doors, one count for all of them
    // A door is in front of her; a locked one; locked doors are let be until her ray is clear.
    bool wendraSeeDoor = false, wendraSeeLockedDoor = false, stopSeeLockedDoor = false;
    Ref<GameObject> gameController;        // the game controller
    bool playerCaughtLastTime = false;     // the full capture with her blow, rather than the short one
    Ref<playerCrawl> playerHukaKnapp;      // the crouch button, stood up by a capture
    Ref<GameObject> playerHukaKnappParent; // its parent, hidden by a capture
    Ref<GameObject> optionButton;          // the in-game options button
    // Where the player is put when she drags them out of coffin 1, coffin 2 or the car.
    Ref<Transform> PlayerCoffinPos, PlayerCoffinBYPos, PlayerCarPos;
    Ref<GameObject> coffinLock, coffinLockBY; // the lids of the house's and the backyard's coffins
    Ref<spiderControll> Spider;               // told when she catches the player on the open floor

    // The traps she drops after a search.
    Ref<GameObject> bearTrap, bearTrapOrganic; // templates: the plain trap and the nightmare's living one
    Ref<Transform> bearTrapSP;                 // under her, where a dropped trap is made
    bool droppingBeartrap = false;             // she has stopped to drop one

    // Her sounds.
    bool soundPlaying = false;                                      // the under-bed catch has been heard
    Ref<soundEffectsBeds> soundHolder1, soundHolder2, soundHolder3; // the catch under beds 1, 2 and 3
    Ref<soundEffects> playerSounds;       // the player's own: the blow, the pull out of the car
    Ref<WendraSounds> wendraSounds;       // her voice
    std::vector<Ref<GameObject>> NPoints; // the noises cleared away with her last new waypoint
    bool seeStairs = false;               // her floor ray last met the stairs

    // Stuns and blindness. She is stunned while any of the arrow, the gun, the car, the pepper's
    // clip, the freeze or the sauna's kill holds; pepper alone only blinds her.
    bool hitByArrow = false, hitByGun = false, hitByCar = false; // the crossbow, a shot or a blast, the car
    bool hitByPepper = false, hitByPepperStart = false;          // blind; the pepper clip is still playing
    bool freeze = false, bastuKilled = false; // a freeze trap holds her; the sauna has killed her
    bool ragdollSpawn = false;                // her stun has been answered; she is down until she returns
    // Templates laid down in her place: the ragdoll, the ragdoll of a shot, the frozen statue.
    Ref<Transform> wendraRagdoll, wendraForceRagdoll, wendraFreezedoll;
    Ref<GameObject> wendraDisaper; // her body, hidden while something else lies in her place
    // The notices of how long she is away, one per difficulty, after a stun and after a shot.
    Ref<WendraGoneText> wendraGoneNormalText1, wendraGoneEasyText1, wendraGoneHardText1,
        wendraGoneExtremeText1;
    Ref<WendraGoneText> wendraGoneEasyShotText, wendraGoneNormalShotText, wendraGoneHardShotText,
        wendraGoneExtremeShotText;
    float wendrasVarSpeed = 0;   // m/s of her chase; the difficulty sets it when she starts
    float wendrasAnimSpeed = 0;  // playback speed of "Walk" in a chase; the difficulty sets it too
    bool turnFacePlayer = false; // nothing reads it

    // The prison cell, nearness, and her rage.
    bool playerInPrison = false;                // the player is in the cell
    bool prisondoorClosed = false;              // she has shut the cell's door on the player
    bool playerNearWendra = false;              // the player has come close and is not hiding
    bool WendraGonnaSmack = false;              // the player is inside her reach
    bool playerHaveTeddy = false;               // the player carries the teddy, and she knows where they are
    bool spiderIsDead = false;                  // the spider is dead
    bool playerStartCar = false;                // the car's engine runs, and she knows where the player is
    bool wendraEyeColorTimerOn = false;         // her eyes are on their way back from red
    float wendraEyeColorTimer = 0;              // s of that
    float blindTimer = 30;                      // s of pepper blindness left
    bool wendraPepperReact = false;             // she has answered this blindness
    Ref<Renderer> wendraEyeColor;               // her eyes, red while the teddy enrages her
    Ref<fadeUpDownTeddyMusic> teddyMusicHolder; // the teddy's tune, up while her eyes are red
    Ref<fadeUpDownWendraHunt> WendraHuntMusicHolder; // the music of a hunt

    // The car, when she takes the player out of it.
    Ref<GameObject> startCarButton, forwardButton, reverseButton;    // hidden as she takes the player
    Ref<GameObject> engineOnSound, engineOffSound, engineStartSound; // each plays while it is shown
    Ref<GameObject> ObjectHolder;       // what the player holds outside the car, shown again
    Ref<GameObject> wendraCloseTrigger; // the sensor that ends her blindness when she touches the player

    // Any of the arrow, the gun, the sauna's kill, the car, the pepper's clip or the freeze holds
    // her; pepper alone only blinds her and leaves her on her feet.
    bool stunned() const {
        return hitByArrow || hitByGun || bastuKilled || hitByCar || hitByPepperStart || freeze;
    }

    // ---- What she does, each without an argument; the routines are started by whoever calls
    // them. The stuns, the sauna's, the pepper's and the hiding places' answers come with those
    // parts of her and are only declared so far.
    void wendraHitByPepper();
    void pepperAnimDone();
    Routine wendraHitByArrow();
    void wendraHitByCar();
    void wendraHitByGun();
    Routine wendraFreeze();
    Routine dropBearTrap(); // a trap left where she searched, ten seconds after
    void WendraDecisions(); // faces a player she follows up close, forgets one who got away
    void facePlayer();      // turns toward her target at her turning rate
    void facePlayerBed();   // turns toward the hiding place the player is in, at her turning rate
    Routine Playercaught(); // hands a capture over to the player's capture
    void followPlayer();    // starts a chase at the difficulty's speed
    void newNav();          // off to the waypoint of the last draw, clearing up the old noises
    Routine cleaning();     // what fell as she went by put back, a while after
    // A new day finds her on her round: the chase, the search and the stop of a capture that
    // ended the day before are forgotten, and she is off to a fresh waypoint at her patrol's pace.
    void backOnPatrol();

private:
    Ref<Transform> navOfDraw(float draw) const;
    void drawWaypoint();
    bool moving() const;
    void crossFade(const std::string& clip);
    void setWalkClipSpeed(float speed);
    // Turns her in place. Her agent takes any change of her transform for a teleport, which
    // stops her and plans her path again; a turn moves her nowhere, so it is kept from that.
    void turnTo(Quat rotation);
    void turnTowards(Vec3 point, float maxRadians);
    void reportMissing(std::string_view field, const std::string& what);
    bool nightmare() const; // the nightmare is on, and with it the hunt music

    // Her step, stage by stage, in the order it runs.
    void eyeColour(float dt);
    void measure();
    void stuckTimer(float dt);
    void walkOrStand();
    void destinationAndArrival();
    void waiting(float dt);
    void sighting(bool practice);
    void loseSight(float dt);
    void search(float dt, bool practice);
    void groundRay();
    void attack();
    void nearness(float dt);

    // Doors in her way, met by her door ray.
    void doors(float dt);
    void halt();
    void resumeAfterDoor();
    void lockedDoor(GameObject& door, float dt, bool opens);
    void saunaDoor(float dt);
    void closedDoor(GameObject& door, float dt, const char* openClip);
    void wardrobeDoor(GameObject& door, float dt);
    void giveUpLockedDoor(bool sauna);
    // A hiding place she saw the player use, the noises she heard, and the hiding place's target.
    void hidingPlaces(float dt);
    void lookInto(float dt);
    void takeOutOf(float dt, bool car);
    void hearing();
    void hidingTarget();

    // Found once when she starts, so that no step of hers looks anything up.
    // On the game controller, where the house has them: the day's end from under a bed, the car.
    Ref<playerCaughtUnderBed> underBedCapture_;
    Ref<checkTheCar> car_;
    // The door her count of seeClosedDoorTimer is for: the count starts again at the next one.
    Ref<GameObject> doorCounted_;
    Ref<Animation> clips_;               // on animationHolder
    Ref<WendraFootstep> steps_;          // on animationHolder
    Ref<playerCaught> capture_;          // on the player
    Ref<furnitureControlls> furniture_;  // on the game controller
    Ref<playerInBeartrap> bloodScreens_; // on the game controller
};

} // namespace wendra
