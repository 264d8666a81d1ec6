#pragma once
// The giant spider of the attic. It rests in its nest, hunts the player who comes into its part
// of the attic, walks to meat left on its plate and eats for a while, backs off and goes home,
// bites, and can be killed.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class EnemyAIWendra;
class playerCrawl;

class spiderControll : public Component {
    WENDRA_COMPONENT(spiderControll)
public:
    void describe(Fields& f) override;

    Ref<GameObject> gameController; // carries wendraRestart and playerInBeartrap
    bool playerCaught = false;      // Wendra has the player: the spider stops hunting
    bool spiderDead = false;
    Ref<GameObject> spiderParent;        // what is moved when the spider is put back
    Ref<Transform> spiderStartPosition;  // its pose at rest in the nest
    Ref<Transform> spiderPlayerPosition; // its pose beside the player it bites
    bool huntPlayer = false;
    bool foodTime = false;           // off to the plate
    float spiderDeadTimer = 0;       // s from its death until it and its area go away
    float spiderEatTimer = 0;        // s eating so far
    float beforeBackToNestTimer = 0; // s since it backed off
    bool spiderStartEat = false;     // eating now
    bool SpiderBitePlayer = false;   // it has bitten the player: the day ends
    Ref<Transform> PlayerPos;        // what it chases
    Ref<GameObject> Player;
    Ref<EnemyAIWendra> Wendra; // her brain
    Ref<Transform> FoodPlate;
    float spiderSpeed = 0;           // m/s, chasing and walking home
    Ref<Animator> spider2AnimHolder; // "idle", "Walk", "attack", "die"
    Ref<GameObject> foodCollider;    // its touch on the plate
    Ref<GameObject> playerCollider;  // its touch on the player
    float damping = 0;               // share of its turn toward where it walks made in a second
    bool soundSeePlayed = false, soundAttackPlayed = false; // once an approach each
    bool spiderResetNow = false;                            // walking back to its resting spot
    bool spiderRunToNest = false;                           // walking into the nest
    bool spiderBackoff = false;
    bool spiderInNest = false;
    Ref<GameObject> soundEffectHolder; // carries spiderSoundEffects
    Ref<playerCrawl> playerHukaKnapp;  // the crouch, stood up by a bite
    Ref<GameObject> playerHukaKnappParent;
    // Switched off a while after its death: the spider and the volume it hunts in.
    Ref<GameObject> inactivateSpider, inactivateSpiderTrigger;
    Ref<GameObject> spiderTrigger2; // the second volume of its area
    Ref<GameObject> meatOnPlate;
    Ref<GameObject> leavetrigger;
    // Where it walks home to: into the nest, and the resting spot before it.
    Ref<Transform> spiderNestPosition, spiderNotHuntPosition;

    // What the captures call: Wendra has the player, so the spider gives up and goes to its
    // nest; and each morning it starts again from its resting pose.
    void wendraCaughtPlayer();
    void wendraCaughtPlayerReset();

    // What the triggers and the weapons call. These come with the spider's own behaviour.
    void running();
    void attack();
    void playerDead();
    void spiderIsDead();
    Routine spiderToStartPos();

    void idle(); // its "idle" clip, where it has its animator
};

} // namespace wendra
