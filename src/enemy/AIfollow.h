#pragma once
// The second pursuer's brain, on its object (tagged "Maniac") beside its navigation agent and the
// source of its footsteps. It wanders its waypoints, chases once something tells it where the
// player is and while its own sight ray finds them, swings at close range, opens the doors in its
// way and gives up after a while without a sight. The sensors and scares that deal with it
// read and write these fields.
//
// Distances are in metres, times in seconds of game time.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class NavAgent;

class AIfollow : public Component {
    WENDRA_COMPONENT(AIfollow)
public:
    void describe(Fields& f) override;

    Ref<Transform> target; // where it is heading: a waypoint or the player
    Ref<Transform> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10; // "Nav1" to "Nav19"
    Ref<Transform> nav11, nav12, nav13, nav14, nav15, nav16, nav17, nav18, nav19;
    Ref<Transform> player;                                   // the player's object
    Ref<NavAgent> navComponent;                              // its own agent
    Ref<GameObject> animationHolder;                         // plays "idle", "Walk", "attack"
    Ref<GameObject> monsterHeadAnim;                         // plays "ManiacHeadAnim" from the start
    Ref<GameObject> breathSoundHolder;                       // its breathing
    Ref<GameObject> screamSoundHolder;                       // its cries
    Ref<GameObject> maniacHandSmash;                         // shown only while it sees the player
    Ref<GameObject> yellowRay1, yellowRay2;                  // where its sight ray and its door ray start
    float yellowRayLenght = 0;                               // m of its sight ray
    AudioClipRef maniacFootstepsWalk, maniacFootstepsFollow; // its steps walking and chasing

    float seeRange = 10;           // m within which it chases
    float attackRange = 4;         // m within which it swings
    float RobotRotatespeed = 0.1f; // how fast it turns at close range, as a share of the way a frame
    float distance = 0, distanceWaypoint = 0; // m to the player and to its target, each frame

    bool seePlayer = false;           // it knows where the player is
    bool PlayerVisible = false;       // its sight ray finds the player
    float playerVisibleTimer = 0;     // s it goes on knowing without a new sight; 10 at each sight
    bool reduseraTimerHiding = false; // that memory is cut short for the hiding under way
    bool playerHiding = false;        // the player is in a wardrobe
    bool FollowPlayer = false;        // it is chasing
    bool stopFollow = true;           // it is not chasing
    bool attackingPlayer = false, startHittingPlayer = false, stopHittingPlayer = false; // its swing
    bool maniacSeePlayer = false;                       // the sounds of this chase's first sight have played
    bool maniacMoving = false, footstepPlaying = false; // its agent moves; its steps loop
    float timer = 0;                                    // s waited at a waypoint
    bool timerOnOff = true, timerStop = false;
    bool waypointStop = false, waypointWaitTime = false; // arrived and waiting
    float Stucktimer = 0;                                // s without a new waypoint; at 40 it takes one
    bool StucktimerOnOff = false;
    float number = 0;                                             // the last waypoint draw
    float seeClosedDoorTimer = 3, seeClosedGarderobDoorTimer = 3; // s before a closed door or wardrobe
    bool seeLockerDoor = false, ManiacSeeLocker = false, ManiacOpenLocker = false;
    bool monsterIsFreezed = false, disableMonster = false, monsterHurt = false;
    Ref<GameObject> monsterHand; // its hand, for the freeze and the hurt
    float timerCount2 = 2;       // s of the hurt reaction

    // ---- Its behaviour, which comes with the second pursuer: declared here so that what deals
    // with it names it through this header. Each takes no argument; the routines are started by
    // whoever calls them.
    void followPlayer();
    void randomNav();
    void newNav();
    Routine attackPlayer();
    Routine stopfollowPlayer();
    Routine randomNavAfterAttack();
};

} // namespace wendra
