// Wendra's brain stage by stage, in the flat room: her start-up, the waypoint draw, patrol,
// waiting and the stuck count, sighting and the chase, losing sight, the search and the trap
// after it, the attack and its exclusions, the hand-off to the player's capture, the capture
// gate, her eyes, the teddy and the car, her floor ray and her reach.
#include "WendraFixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using testing::WendraFixture;

// Adds two counting helpers to the shared room. The tests set her flags by hand and then advance
// the simulation in steps of 0.02 s, 50 to the second, so a time in seconds becomes a step count.
// Many of the limits are checked from both sides, one look just before the moment and one just
// after.
class Brain : public WendraFixture {
protected:
    // Steps until `done` holds, and how many that took (a thousand at most).
    template <class Done> int stepsUntil(Done done) {
        // The condition is tested before the first step, so the result is 0 when it already holds.
        // After 1000 steps, 20 s, the loop gives up and returns 1000 rather than hanging: a caller
        // that compares the count then fails, while one that ignores it has to check the state
        // itself.
        int n = 0;
        while (!done() && n < 1000) {
            steps(1);
            ++n;
        }
        return n;
    }
    // Counts only one-off sounds whose text begins with the whole prefix, since rfind from
    // position 0 can match nowhere else. The word "at" closes the name, so a longer sound name
    // that merely starts with player-hit is not counted.
    int blows() {
        int n = 0;
        for (const std::string& e : eventsOf("oneshot"))
            n += e.rfind("oneshot player-hit at", 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(Brain, StartsOnPatrolTowardTheWaypointOfHerDrawWithHerFlagsCleared) {
    loadRoom();
    EnemyAIWendra& b = brain();
    EXPECT_FALSE(b.hitByArrow) << "a stun left over from the scene";
    EXPECT_FALSE(b.playerInPrison);
    EXPECT_EQ(agent().speed, 1.2f);
    EXPECT_EQ(b.player.get(), &player());
    EXPECT_EQ(b.playerPos.get(), &at("Player/Head/Main Camera").transform());
    EXPECT_EQ(b.navComponent.get(), &agent());
    EXPECT_EQ(b.nav7.get(), &at("Nav7").transform());
    EXPECT_EQ(b.nav16.get(), &at("Nav16").transform());
    ASSERT_GE(b.number, 1);
    ASSERT_LE(b.number, 32);
    // The whole division pairs the draws: 5 gives 6 / 2 = 3 and 6 gives 7 / 2 = 3, so both mean
    // Nav3, and 32 gives 33 / 2 = 16, the last waypoint. The expected name is worked out from her
    // draw because the draw may be any of 1 to 32.
    EXPECT_EQ(targetName(), "Nav" + std::to_string((int(b.number) + 1) / 2));
    EXPECT_EQ(faults(), "");
}

TEST_F(Brain, ChaseSpeedsFollowTheDifficulty) {
    struct Case {
        int difficulty;
        float speed, clipSpeed;
    };
    // Beyond the difficulties she knows the scene's values (9.5 and 8.5 in the room) stay.
    for (Case c : {Case{0, 4.3f, 2.0f}, Case{1, 3.0f, 1.5f}, Case{2, 5.0f, 2.7f}, Case{3, 7.0f, 3.3f},
                   Case{4, 4.3f, 2.0f}, Case{5, 7.0f, 3.3f}, Case{6, 9.5f, 8.5f}, Case{-1, 9.5f, 8.5f}}) {
        SCOPED_TRACE(c.difficulty);
        // The difficulty is stored before the room is loaded, because her two speeds are expected
        // to be in place as soon as loading ends, before any step.
        settings->setInt(keys::DiffData, c.difficulty);
        loadRoom();
        EXPECT_EQ(brain().wendrasVarSpeed, c.speed);
        EXPECT_EQ(brain().wendrasAnimSpeed, c.clipSpeed);
        // A chase runs at it, the walk played at the clip's speed.
        blindfold();
        // Blindfolded, she does not find the player herself, so the sighting is set by hand, and a
        // single step has to turn it into a chase with its speed, clip speed and stopping
        // distance.
        brain().seePlayer = true;
        steps(1);
        EXPECT_EQ(agent().speed, c.speed);
        EXPECT_EQ(clips()["Walk"].speed, c.clipSpeed);
        EXPECT_EQ(agent().stoppingDistance, 2);
    }
}

TEST_F(Brain, AWaypointTheHouseLacksIsAFaultNamingItWhenSheStarts) {
    // Renaming the object in the room's text leaves the name Nav7 without a match. The whole fault
    // text is compared, so a second fault of any kind would fail the test as well.
    loadRoom(roomWith(R"("name": "Nav7")", R"("name": "Nav7 moved")"));
    EXPECT_EQ(faults(),
              "fault WendraParent.EnemyAIWendra.nav7: no active object is named Nav7 when she starts\n");
}

TEST_F(Brain, EachWaypointIsDrawnTwiceInThirtyTwo) {
    loadRoom();
    blindfold();
    struct Case {
        float draw;
        const char* waypoint;
    };
    for (Case c : {Case{1, "Nav1"}, Case{2, "Nav1"}, Case{3, "Nav2"}, Case{4, "Nav2"}, Case{16, "Nav8"},
                   Case{17, "Nav9"}, Case{31, "Nav16"}, Case{32, "Nav16"}}) {
        // The draw is written by hand and newNav called directly, so the mapping is tested without
        // a step. The cases take both draws of a pair and the borders between pairs: 16 gives 17 /
        // 2 = 8, and 17 gives 18 / 2 = 9.
        brain().number = c.draw;
        brain().newNav();
        EXPECT_EQ(targetName(), c.waypoint) << "draw " << c.draw;
    }
    // A draw of none of them leaves her without a target, which her next step makes the first.
    brain().number = 0;
    brain().newNav();
    EXPECT_EQ(targetName(), "(none)");
    steps(1);
    EXPECT_EQ(targetName(), "Nav1");
}

TEST_F(Brain, AtAWaypointSheWaitsTenSecondsThenGoesOnToANewDraw) {
    loadRoom();
    blindfold();
    standAtWaypoint("Nav3");
    steps(1);
    ASSERT_TRUE(brain().waypointStop) << "within 5 m she is there";
    EXPECT_FALSE(brain().waypointStart);
    int waited = 0;
    // The limit of 600 steps, 12 s, lies above the expected 500, so a wait that did not end would
    // leave the loop with 600 and fail the count below instead of hanging.
    while (brain().waypointStop && waited < 600) {
        steps(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 500, 1) << "steps of 0.02 s waited";
    EXPECT_TRUE(brain().waypointStart);
    EXPECT_EQ(brain().timer, 0);
    EXPECT_EQ(targetName(), "Nav" + std::to_string((int(brain().number) + 1) / 2));
}

// The timer shows whether her wait runs: it goes on with one kind of hearing set and is held in a
// step that finds both. In that same step the player wins over the noise, and wendraHearObject is
// cleared.
TEST_F(Brain, HearingBothThePlayerAndANoiseHoldsHerWait) {
    loadRoom();
    blindfold();
    standAtWaypoint("Nav3");
    steps(1);
    brain().wendraHearObject = true;
    stepSeconds(1);
    EXPECT_NEAR(brain().timer, 1, 0.03) << "one of the two lets the wait run";
    // Both hold it, for the step until her hearing goes after the player rather than the noise.
    brain().wendraHearPlayer = true;
    steps(1);
    EXPECT_NEAR(brain().timer, 1, 0.03) << "both hold it";
    EXPECT_FALSE(brain().wendraHearObject);
}

TEST_F(Brain, EightySecondsWithoutGettingAnywhereGiveUpATargetThatIsNotThePlayer) {
    loadRoom();
    blindfold();
    // On her way to a noise she heard a while ago.
    loadText(R"j({"objects": [{"name": "TempNavObjects(Clone)", "position": [22.5, 0, -12]}]})j");
    brain().target = &at("TempNavObjects(Clone)").transform();
    // The count starts just short of its limit instead of being stepped through 80 s. The first
    // step makes it 79.99, still under 80; the second would make it 80.01, so the count goes back
    // to 0, the noise is forgotten and a new waypoint drawn.
    brain().safeTimer = 79.97f;
    brain().wendraHearObject = brain().resetSafeTimer = true;
    steps(1);
    EXPECT_EQ(brain().safeTimer, 79.99f);
    EXPECT_EQ(targetName(), "TempNavObjects(Clone)");
    steps(1);
    EXPECT_EQ(brain().safeTimer, 0);
    EXPECT_FALSE(brain().wendraHearObject);
    EXPECT_EQ(targetName(), "Nav" + std::to_string((int(brain().number) + 1) / 2));

    // The same limit is crossed with the player as her target, 79.99 + 0.02 = 80.01. The count
    // starts again from 0, but the target stays.
    brain().target = &player();
    brain().safeTimer = 79.99f;
    steps(1);
    EXPECT_EQ(brain().safeTimer, 0);
    EXPECT_EQ(targetName(), "Player") << "a player she is after is never given up";
}

// The stages follow each other in one run, so each count starts where the last one ended: 300
// steps (6 s) unseen, 400 (8 s) of search, 500 (10 s) of patrol, 50 (1 s) until the trap lies and
// 50 more until she walks. A step added between two stages shifts the count after it.
TEST_F(Brain, OutOfSightSixSecondsSheSearchesEightThenPatrolsAndLeavesATrapTenSecondsOn) {
    loadRoom();
    blindfold();
    // Well beyond her reach, so that the sighting begins a chase and not an attack in the same
    // step.
    placePlayer({-20, 0, 15});
    brain().seePlayer = true;
    steps(1);
    ASSERT_TRUE(brain().wendraIsFollow);
    EXPECT_TRUE(brain().huntPlayer);
    EXPECT_EQ(targetName(), "Player");

    brain().seePlayer = false;
    EXPECT_NEAR(stepsUntil([&] { return !brain().wendraIsFollow; }), 300, 1) << "six seconds of steps";
    EXPECT_FALSE(brain().huntPlayer);
    EXPECT_TRUE(brain().startTimerSearch);
    EXPECT_TRUE(brain().WendraSearching);
    EXPECT_EQ(targetName(), "Player") << "she went on to where the player was meanwhile";
    steps(1);
    EXPECT_EQ(agent().speed, 0) << "she stands to search";

    EXPECT_EQ(countOf("sound WendraParent/WendraSounds wendra-mutter"), 0);
    // Eight seconds are 400 steps, and one of them was already taken above to see her stand, which
    // leaves 399.
    EXPECT_NEAR(stepsUntil([&] { return !brain().startTimerSearch; }), 399, 1) << "eight seconds of it";
    EXPECT_EQ(countOf("sound WendraParent/WendraSounds wendra-mutter"), 1) << "she mutters as she gives up";
    EXPECT_FALSE(brain().WendraSearching);
    EXPECT_EQ(agent().speed, 1.2f);
    EXPECT_EQ(targetName(), "Nav" + std::to_string((int(brain().number) + 1) / 2));

    EXPECT_NEAR(stepsUntil([&] { return brain().droppingBeartrap; }), 500, 1) << "ten seconds on she stops";
    EXPECT_EQ(agent().speed, 0);
    // Read after she has stopped and before the trap exists. Her speed is 0 until it lies, so the
    // spot still holds a second later, to within the 0.01 m allowed.
    const Vec3 spot = at("WendraParent/bearTrapSP").transform().position();
    EXPECT_NEAR(stepsUntil([&] { return clones("BearTrap(Clone)") > 0; }), 50, 1)
        << "a second later the trap";
    ASSERT_EQ(clones("BearTrap(Clone)"), 1);
    EXPECT_LT(glm::length(world.find("BearTrap(Clone)")->transform().position() - spot), 0.01f);
    EXPECT_NEAR(stepsUntil([&] { return !brain().droppingBeartrap; }), 50, 1);
    EXPECT_EQ(agent().speed, 1.2f) << "and walks on";
}

TEST_F(Brain, APlayerSheShutInTheCellIsLaughedAtWhenHerSearchEnds) {
    loadRoom();
    blindfold();
    placePlayer({-20, 0, 15});
    // Puts her straight into a search, without the chase before it. The search takes about 400
    // steps, inside the 1000 that stepsUntil allows, and with the player in the cell behind a
    // closed door the laugh takes the place of the mutter.
    brain().startTimerSearch = brain().WendraSearching = true;
    brain().playerInPrison = brain().prisondoorClosed = true;
    stepsUntil([&] { return !brain().startTimerSearch; });
    EXPECT_EQ(eventsOf("oneshot wendra-laugh").size(), 1u);
    EXPECT_EQ(countOf("sound WendraParent/WendraSounds wendra-mutter"), 0);
}

// The hunt's music is the nightmare's: it rises with the start of her hunt, falls when the
// chase is lost, and her blow cuts it; out of the nightmare it is never started.
TEST_F(Brain, TheNightmaresHuntMusicRisesWithHerHuntFallsWhenSheLosesThePlayerAndHerBlowCutsIt) {
    for (int nightmare : {0, 1}) {
        SCOPED_TRACE("NightMareOnOff " + std::to_string(nightmare));
        settings->setInt(keys::NightMareOnOff, nightmare);
        loadRoom();
        blindfold();
        auto& music = on<fadeUpDownWendraHunt>("HuntMusic");
        placePlayer({-20, 0, 15});
        brain().seePlayer = true;
        steps(1);
        EXPECT_EQ(music.startFade, nightmare == 1);
        brain().seePlayer = false;
        stepsUntil([&] { return !brain().wendraIsFollow; });
        EXPECT_FALSE(music.startFade);

        // Seen again, and caught within her reach.
        placeHer({0, 0, -10}, 90);
        // From (0, 0, -10) to (2, 0, -7) is the root of 4 + 9, about 3.6 m. That is inside her
        // reach of 4 m, so the new sighting ends in a capture within one step.
        placePlayer({2, 0, -7});
        brain().seePlayer = true;
        steps(1);
        ASSERT_TRUE(brain().playerGetCaught);
        EXPECT_EQ(music.wendraSmackPlayer, nightmare == 1);
        EXPECT_EQ(music.playerCaught, nightmare == 1);
    }
}

TEST_F(Brain, TheTrapIsTheNightmaresLivingOneInNightmareModeAndNoneInPractice) {
    struct Case {
        int difficulty, nightmare;
        int plain, living;
    };
    for (Case c : {Case{0, 0, 1, 0}, Case{3, 1, 0, 1}, Case{1, 2, 0, 1}, Case{4, 0, 0, 0}}) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + ", nightmare " +
                     std::to_string(c.nightmare));
        settings->setInt(keys::DiffData, c.difficulty);
        settings->setInt(keys::NightMareOnOff, c.nightmare);
        loadRoom();
        blindfold();
        brain().startTimerSearch = brain().WendraSearching = true;
        // One step from the end of the search: 7.99 + 0.02 = 8.01 passes the eight seconds, and
        // the ten seconds before she stops for the trap start from there.
        brain().timerSearch = 7.99f;
        steps(1);
        ASSERT_FALSE(brain().startTimerSearch);
        // Ten seconds until she stops and one more until the trap lies make 11; the 0.1 s on top
        // allows for the steps in which the stages change. Both kinds are then counted, so a trap
        // of the wrong kind fails the case just as a missing one does.
        stepSeconds(11.1);
        EXPECT_EQ(clones("BearTrap(Clone)"), c.plain);
        EXPECT_EQ(clones("BearTrapOrganic(Clone)"), c.living);
    }
}

TEST_F(Brain, NoTrapIsLaidWhileSheIsAfterThePlayerAgain) {
    loadRoom();
    blindfold();
    brain().startTimerSearch = brain().WendraSearching = true;
    brain().timerSearch = 7.99f;
    steps(1);
    stepSeconds(9);
    // Nine of the ten seconds before she would stop have passed when the player is seen again.
    // Three more lead to 12, beyond the 11 at which the trap would have lain, so its absence comes
    // from the chase and not from looking too early.
    brain().seePlayer = true;
    placePlayer({-20, 0, 15});
    stepSeconds(3);
    EXPECT_EQ(clones("BearTrap(Clone)"), 0);
    EXPECT_FALSE(brain().droppingBeartrap);
}

// The attack needs the player within reach, seen, and in no hiding place; each case breaks one.
TEST_F(Brain, SheAttacksAPlayerSeenWithinReachAndInNoHidingPlace) {
    struct Case {
        const char* what;
        bool EnemyAIWendra::*flag; // set for the case; null for none
        float ahead;               // m of the player in front of her
        bool seen, caught;
    };
    // Her usual reach is 4 m, so 3 m ahead is within it and 6 m beyond it.
    const Case cases[] = {
        {"in reach and seen", nullptr, 3, true, true},
        {"out of reach", nullptr, 6, true, false},
        {"not seen", nullptr, 3, false, false},
        {"under a bed", &EnemyAIWendra::playerHidingUnderBed, 3, true, false},
        {"in the house's coffin", &EnemyAIWendra::playerHidingInCoffin, 3, true, false},
        {"in the backyard's coffin", &EnemyAIWendra::playerHidingInCoffinBackyard, 3, true, false},
        {"in the car", &EnemyAIWendra::playerHidingInCar, 3, true, false},
        {"in a crawl space", &EnemyAIWendra::playerInHole, 3, true, false},
        {"while she looks under a bed", &EnemyAIWendra::wendraLookUnderBed, 3, true, false},
        {"while shot", &EnemyAIWendra::hitByGun, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The room is loaded afresh for each case, so that neither a hiding flag nor a capture
        // from the case before is still set.
        loadRoom();
        blindfold();
        placeHer({0, 0, -10});
        placePlayer({0, 0, -10 + c.ahead});
        // c.flag points to a member of her brain, and the access c.flag binds before the operator
        // .*, so this sets the named flag on brain(). It has to be set before the step, because
        // that one step decides on the attack.
        if (c.flag) brain().*c.flag = true;
        brain().seePlayer = c.seen;
        steps(1);
        EXPECT_EQ(brain().playerGetCaught, c.caught);
        EXPECT_EQ(brain().attackingPlayer, c.caught);
        if (c.flag == &EnemyAIWendra::playerHidingUnderBed) {
            // Left to the bed's own check, she is not stopped with a capture nothing will end.
            stepSeconds(2);
            EXPECT_FALSE(brain().playerGetCaught);
            EXPECT_GT(brain().timerBed, 1.9f) << "she stands at the bed, about to look under it";
        }
    }
}

TEST_F(Brain, ACaptureOnTheOpenFloorHandsThePlayerToTheirCaptureWithHerBlow) {
    loadRoom();
    blindfold();
    // She faces 90 degrees, along +x, while the player lies 2 m off in x and 3 m in z, a heading
    // of about 34 degrees. She therefore has to turn by some 56 degrees for the check of her
    // direction below to pass.
    placeHer({0, 0, -10}, 90);
    placePlayer({2, 0, -7});
    brain().seePlayer = brain().playerNearWendra = true;
    steps(1);
    ASSERT_TRUE(brain().playerGetCaught);
    EXPECT_TRUE(capture().startFOV);
    EXPECT_TRUE(capture().wendraTakePlayer);
    EXPECT_FALSE(shown("Canvas/CrouchButtonParent")) << "the crouch button goes with the controls";
    EXPECT_FALSE(brain().playerNearWendra);
    EXPECT_EQ(countOf("anim WendraParent/animationHolder Hit"), 1);
    // Turned to the player, upright.
    const Vec3 ahead = her().forward();
    const Vec3 toPlayer = glm::normalize(Vec3(2, 0, 3));
    EXPECT_GT(glm::dot(ahead, toPlayer), 0.999f);
    EXPECT_NEAR(ahead.y, 0, 1e-5f);

    // 0.58 s ends one step before the blow sounds at 0.6 s and the next 0.04 s end one step after
    // it, so the two counts enclose the moment.
    stepSeconds(0.58);
    EXPECT_EQ(blows(), 0);
    stepSeconds(0.04);
    EXPECT_EQ(blows(), 1) << "the sound of her blow, 0.6 s into it";
    stepSeconds(0.4);
    EXPECT_EQ(agent().speed, 0);
    // From then on the capture's own sequence has her: her step does nothing more of its own.
    const float stuck = brain().safeTimer;
    stepSeconds(2);
    EXPECT_EQ(brain().safeTimer, stuck);
    EXPECT_EQ(countOf("anim WendraParent/animationHolder Hit"), 1);
}

TEST_F(Brain, HerBlowOnTheOpenFloorReddensTheScreenAndSendsTheSpiderHome) {
    for (bool spiderAbout : {true, false}) {
        SCOPED_TRACE(spiderAbout ? "the spider about" : "no spider");
        loadRoom();
        blindfold();
        // Set before the capture, since the step of the capture is the one that tells the spider.
        // While the object is inactive, both of its flags must stay false.
        at("Spider").setActive(spiderAbout);
        auto& spider = on<spiderControll>("Spider");
        placeHer({0, 0, -10}, 90);
        placePlayer({2, 0, -7});
        brain().seePlayer = true;
        steps(1);
        ASSERT_TRUE(brain().playerGetCaught);
        EXPECT_EQ(spider.playerCaught, spiderAbout);
        EXPECT_EQ(spider.spiderInNest, spiderAbout);
        // The red of her blow shows as it lands.
        stepSeconds(0.9 + playerInBeartrap::kHitDelay - 0.1);
        EXPECT_FALSE(shown("BloodHit"));
        // The red is due 0.9 s plus kHitDelay after the capture. The wait above ends 0.1 s before
        // that and this one 0.1 s after, and both move along if kHitDelay is changed.
        stepSeconds(0.2);
        EXPECT_TRUE(shown("BloodHit"));
    }
}

// What fell as she went by is put back a while after her tidying; two tidyings that meet put
// it back once.
TEST_F(Brain, FifteenSecondsAfterHerTidyingWhatFellIsPutBackOnce) {
    loadRoom();
    blindfold();
    holdStill();
    GameObject& templ = at("TrapTemplates/LitetBordVR");
    // The copy is named explicitly, so that the count of clones below finds it however instantiate
    // names what it makes.
    world.instantiate(templ, {5, 0, 5}, Quat(1, 0, 0, 0)).setName("LitetBordVR(Clone)");
    // Both at once, as when her tidying and the end of the day meet.
    brain().startRoutine(brain().cleaning());
    brain().startRoutine(brain().cleaning());
    stepSeconds(14.9);
    EXPECT_EQ(clones("LitetBordVR(Clone)"), 1) << "still where it fell";
    // Goes on to 17.9 s, well past fifteen, so that both tidyings have had their turn before the
    // count. If each put the thing back, the count would be 2.
    stepSeconds(3);
    // Counted in the house, beside the hidden template of the same name.
    int inHouse = 0;
    // The prefix matches LitetBordVR as well as LitetBordVR(Clone), so a fallen copy left lying
    // would be counted too. Destroyed objects and the inactive template are passed over.
    for (GameObject* o : world.allObjects())
        inHouse += o->name().rfind("LitetBordVR", 0) == 0 && !o->destroyed() && o->activeInHierarchy();
    EXPECT_EQ(inHouse, 1);
    ASSERT_NE(world.find("LitetBordVR"), nullptr);
    EXPECT_EQ(world.find("LitetBordVR")->transform().position(), at("Nav1").transform().position());
}

TEST_F(Brain, TheShortCaptureAndTheCaptureWithoutHerBlowStopHerAndShowNoBlow) {
    for (bool shortOne : {true, false}) {
        SCOPED_TRACE(shortOne ? "short capture" : "no blow");
        loadRoom();
        blindfold();
        if (shortOne)
            brain().playerCaughtLastTime = false;
        else
            brain().dontHitPlayer = true;
        placeHer({0, 0, -10});
        placePlayer({0, 0, -7});
        // WendraGonnaSmack is set beforehand, so that finding it false after the step shows that
        // the capture cleared it.
        brain().seePlayer = brain().WendraGonnaSmack = true;
        steps(1);
        ASSERT_TRUE(brain().playerGetCaught);
        EXPECT_EQ(agent().speed, 0);
        EXPECT_FALSE(brain().WendraGonnaSmack);
        EXPECT_EQ(capture().wendraTakePlayer, shortOne) << "only the short capture takes the player at once";
        EXPECT_EQ(shown("Canvas/CrouchButtonParent"), !shortOne);
        // The blow of an ordinary capture sounds at 0.6 s, so after a full second a stray one
        // would have been logged.
        stepSeconds(1);
        EXPECT_EQ(countOf("anim WendraParent/animationHolder Hit"), 0);
        EXPECT_EQ(blows(), 0);
    }
}

TEST_F(Brain, ADeadlyFallStopsHerWhereSheIs) {
    loadRoom();
    blindfold();
    // She walks first, so that the speed of 0 and the idle clip below are a change and not the
    // state she started in.
    stepSeconds(1);
    ASSERT_GT(agent().speed, 0);
    brain().playerGetCaught = brain().playerFallDeath = true;
    // A sighting starts a chase within one step in the tests above. Here it must not, which shows
    // that the fall is dealt with before the chase.
    brain().seePlayer = true;
    const float stuck = brain().safeTimer;
    steps(2);
    EXPECT_EQ(agent().speed, 0);
    EXPECT_TRUE(clips().isPlaying("idle"));
    EXPECT_FALSE(brain().wendraIsFollow) << "past the gate nothing of her step runs";
    EXPECT_EQ(brain().safeTimer, stuck);
}

TEST_F(Brain, TurningToAPlayerSheFollowsUpCloseDoesNotStopHerWalk) {
    loadRoom();
    blindfold();
    placeHer({0, 0, -10}, 90);
    // The player is 3.4 m away along +z, inside her reach of 4 m, while she faces +x, so she has a
    // quarter turn to make.
    placePlayer({0, 0, -6.6f});
    brain().playerHaveTeddy = true; // after the player unseen, so she turns to them and never strikes
    steps(2);
    ASSERT_TRUE(brain().wendraIsFollow);
    ASSERT_LT(brain().distance, 4);
    const Vec3 from = her().position();
    stepSeconds(0.6);
    // A dot product above 0.9 means within about 26 degrees of +z, so the larger part of the
    // quarter turn has to be done in 0.6 s, while the next check wants more than 0.3 m walked in
    // the same time.
    EXPECT_GT(glm::dot(her().forward(), Vec3(0, 0, 1)), 0.9f) << "turned to the player";
    EXPECT_GT(her().position().z - from.z, 0.3f) << "and still walking up to them";
}

TEST_F(Brain, SheNeverLeansAndHerRotationStaysARotation) {
    loadRoom();
    blindfold();
    standAtWaypoint("Nav3");
    holdStill();
    // She starts tilted by 25 degrees. Setting the quaternion's x to 0 and no more would leave its
    // length below 1, which is no rotation any longer, so the length is checked beside x, and the
    // heading too, since righting her must not turn her away.
    her().setRotation(math::euler({25, 70, 0}));
    steps(1);
    const Quat q = her().rotation();
    EXPECT_EQ(q.x, 0);
    EXPECT_NEAR(glm::length(Vec4(q.w, q.x, q.y, q.z)), 1, 1e-6f);
    EXPECT_NEAR(math::eulerAngles(q).y, 70, 1) << "her heading kept";
}

TEST_F(Brain, TheTeddyTurnsHerEyesRedUntilSevenSecondsAfterItIsDropped) {
    loadRoom();
    blindfold();
    Renderer& eyes = on<Renderer>("WendraParent/animationHolder/Eyes");
    const Color grey{0.5882f, 0.5882f, 0.5882f, 1};
    const Color red{0.2264f, 0, 0, 1};
    auto& tune = on<fadeUpDownTeddyMusic>("TeddyMusic");
    brain().playerHaveTeddy = true;
    steps(1);
    EXPECT_EQ(eyes.color(), red);
    EXPECT_TRUE(tune.startFade);
    brain().playerHaveTeddy = false;
    // 6.98 s end one step short of seven, and the two steps below lead to 7.02, so the change back
    // to grey is enclosed between them.
    stepSeconds(6.98);
    EXPECT_EQ(eyes.color(), red);
    steps(2);
    EXPECT_EQ(eyes.color(), grey);
    EXPECT_FALSE(tune.startFade);
    EXPECT_FALSE(brain().wendraEyeColorTimerOn);
}

TEST_F(Brain, TheTeddyAndTheCarsEngineSetHerOnThePlayerUnseenButNotInPractice) {
    struct Case {
        bool EnemyAIWendra::*cause;
        int difficulty;
        bool chase;
    };
    for (Case c :
         {Case{&EnemyAIWendra::playerHaveTeddy, 0, true}, Case{&EnemyAIWendra::playerStartCar, 2, true},
          Case{&EnemyAIWendra::playerHaveTeddy, 4, false}, Case{&EnemyAIWendra::playerStartCar, 4, false}}) {
        SCOPED_TRACE(std::string(c.cause == &EnemyAIWendra::playerHaveTeddy ? "teddy" : "car") +
                     ", difficulty " + std::to_string(c.difficulty));
        settings->setInt(keys::DiffData, c.difficulty);
        loadRoom();
        blindfold();
        placePlayer({-20, 0, 15});
        brain().*c.cause = true;
        // The engine runs with the player in the car, where she does not take them by her reach:
        // she makes for the car's side.
        const bool car = c.cause == &EnemyAIWendra::playerStartCar;
        brain().playerHidingInCar = car;
        brain().cartargetTemp = &at("Nav12").transform();
        // Seven seconds are longer than the six after which an unseen player is lost, so a chase
        // still running here is kept up by the teddy or the engine.
        stepSeconds(7);
        EXPECT_EQ(brain().wendraIsFollow, c.chase);
        EXPECT_EQ(brain().huntPlayer, c.chase);
        if (c.chase) {
            EXPECT_EQ(targetName(), car ? "Nav12" : "Player");
        } else {
            EXPECT_NE(targetName(), "Player");
        }
        if (c.cause == &EnemyAIWendra::playerStartCar)
            EXPECT_EQ(brain().seePlayer, c.chase) << "the engine tells her where the player is";
        else
            EXPECT_LE(brain().timerSee, 0.02f) << "a chase after the teddy never runs out";
    }
    Renderer& eyes = on<Renderer>("WendraParent/animationHolder/Eyes");
    EXPECT_EQ(eyes.color(), (Color{0.5882f, 0.5882f, 0.5882f, 1})) << "no red eyes in practice";
}

TEST_F(Brain, HerReachOnTheStairsIsLongerUntilSheIsBackOnTheFloor) {
    loadRoom();
    blindfold();
    EXPECT_EQ(brain().attackDistance, 4);
    holdStill();
    // Her reach follows the ground under her, so she is moved onto the stair piece and later back
    // to the plain floor. Held still, she stays on each for the two steps she is given there.
    placeHer({20, 0, 5});
    steps(2);
    EXPECT_TRUE(brain().seeStairs);
    EXPECT_EQ(brain().attackDistance, 4.5f);
    placeHer({-10, 0, 5});
    steps(2);
    EXPECT_FALSE(brain().seeStairs);
    EXPECT_EQ(brain().attackDistance, 4);
}

TEST_F(Brain, HerStepsAreOnGravelWhereTheGroundUnderHerIsTaggedSo) {
    // The stair's collider is renamed and tagged anew in the room's text instead of new ground
    // being added, so the same spot, (20, 0, 5), is stairs in the test above and gravel here.
    loadRoom(roomWith(R"("name": "StairColliderC", "tag": "golv")", R"("name": "Gravel", "tag": "grus")"));
    blindfold();
    holdStill();
    // The trailing underscore keeps this local name from hiding the fixture's steps(), which is
    // called below.
    auto& steps_ = on<WendraFootstep>("WendraParent/animationHolder");
    placeHer({20, 0, 5});
    steps(2);
    EXPECT_TRUE(steps_.walkGrus);
    EXPECT_EQ(brain().attackDistance, 4) << "gravel is no stair";
    placeHer({-10, 0, 5});
    steps(2);
    EXPECT_FALSE(steps_.walkGrus);
}

TEST_F(Brain, APlayerInHerReachIsNearAndHerTargetUnlessHiding) {
    loadRoom();
    blindfold();
    holdStill();
    placeHer({0, 0, -10});
    // The player is 0.7 m away, well within the attack distance, but unseen because of the
    // blindfold. Nearness alone may set the two flags and the target; it does not take the player.
    placePlayer({0, 0, -9.3f});
    steps(2);
    EXPECT_TRUE(brain().playerNearWendra);
    EXPECT_TRUE(brain().WendraGonnaSmack);
    EXPECT_EQ(targetName(), "Player");
    EXPECT_FALSE(brain().playerGetCaught) << "unseen, the player is not taken";
    placePlayer({-20, 0, 15});
    steps(2);
    EXPECT_FALSE(brain().WendraGonnaSmack);

    // The room is loaded again because the first half has already set playerNearWendra. With
    // playerHiding set before any step beside her, the same 0.7 m must leave both that flag and
    // her target alone.
    loadRoom();
    blindfold();
    holdStill();
    placeHer({0, 0, -10});
    brain().playerHiding = true;
    placePlayer({0, 0, -9.3f});
    steps(2);
    EXPECT_FALSE(brain().playerNearWendra);
    EXPECT_NE(targetName(), "Player");
}

} // namespace
} // namespace wendra
