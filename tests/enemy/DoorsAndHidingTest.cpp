// Wendra at the doors in her way, at the noises she heard and at the hiding places she saw the
// player use, in the flat room: a door is a tagged board with the door clips set up in front of
// her, and she is held where she is put, so that every count is hers alone.
#include "WendraFixture.h"
#include "day/playerCaughtUnderBed.h"
#include "hazards/checkTheCar.h"
#include "player/bedEyes.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using testing::WendraFixture;

// What the hiding places need of the room: where she stands at each, the catch under each bed,
// the buttons she hides, where a player she drags out is put, the car's buttons and sounds, and
// the day's end from under a bed on the game controller.
// Her own wiring, after the eye that only her brain names.
constexpr const char* kHidingAnchor = R"("wendraEye": "WendraParent/WendraEyes", "Player": "Player",)";
// Begins with the same two entries as the anchor, because it replaces the anchor in the room's
// text and they must not be lost. It ends in a comma since more of her fields follow in the same
// object. The added paths lead into the Hiding group below, so a name changed there has to be
// changed here too.
constexpr const char* kHidingWiring =
    R"("wendraEye": "WendraParent/WendraEyes", "Player": "Player", "bedtargetTemp1": "Hiding/BedTarget1", "bedtargetTemp2": "Hiding/BedTarget2",)"
    R"( "bedtargetTemp3": "Hiding/BedTarget3", "coffintargetTemp4": "Hiding/CoffinTarget",)"
    R"( "coffintargetTempBY": "Hiding/CoffinTargetBY", "cartargetTemp": "Hiding/CarTarget",)"
    R"( "soundHolder1": "Hiding/BedSounds1", "soundHolder2": "Hiding/BedSounds2",)"
    R"( "soundHolder3": "Hiding/BedSounds3", "allBedButtons": "Hiding/AllBedButtons",)"
    R"( "optionButton": "Hiding/OptionButton", "coffinHead1": "Hiding/CoffinHead1",)"
    R"( "coffinHead2": "Hiding/CoffinHead2", "carHead": "Hiding/CarHead",)"
    R"( "PlayerCoffinPos": "Hiding/PlayerCoffinPos", "PlayerCoffinBYPos": "Hiding/PlayerCoffinBYPos",)"
    R"( "PlayerCarPos": "Hiding/PlayerCarPos", "startCarButton": "Hiding/StartCar",)"
    R"( "forwardButton": "Hiding/Forward", "reverseButton": "Hiding/Reverse", "engineOnSound": "Hiding/EngineOn",)"
    R"( "engineOffSound": "Hiding/EngineOff", "engineStartSound": "Hiding/EngineStart",)"
    R"( "ObjectHolder": "Hiding/ObjectHolder", "bedCam1": "Hiding/BedCam1", "bedCam2": "Hiding/BedCam2",)"
    R"( "bedCam3": "Hiding/BedCam3",)";

// Joined to the room's game controller, beside what it already carries.
constexpr const char* kHidingController =
    R"("playerCaughtUnderBed": {"mittPrick": "Hiding/MittPrick"}, "checkTheCar": {}, )";

// Each bed's sounds lie 1 m beyond its target, at x = 4, z = 4 and x = -4, so the place logged
// with a catch tells the bed. The targets lie around the origin, where she is put, each in a
// direction of its own, so her heading tells them apart as well. There is no comma at the end,
// because loadHidingRoom adds it.
constexpr const char* kHidingObjects = R"(
    {"name": "Hiding", "children": [
      {"name": "BedTarget1", "position": [3, 0, 0]},
      {"name": "BedTarget2", "position": [0, 0, 3]},
      {"name": "BedTarget3", "position": [-3, 0, 0]},
      {"name": "CoffinTarget", "position": [2, 0, 2]},
      {"name": "CoffinTargetBY", "position": [-2, 0, 2]},
      {"name": "CarTarget", "position": [0, 0, -3]},
      {"name": "BedSounds1", "position": [4, 0, 0], "components": {"soundEffectsBeds": {"PCaught": "bed-catch"}}},
      {"name": "BedSounds2", "position": [0, 0, 4], "components": {"soundEffectsBeds": {"PCaught": "bed-catch"}}},
      {"name": "BedSounds3", "position": [-4, 0, 0], "components": {"soundEffectsBeds": {"PCaught": "bed-catch"}}},
      {"name": "AllBedButtons"}, {"name": "OptionButton"}, {"name": "MittPrick"},
      {"name": "CoffinHead1"}, {"name": "CoffinHead2"}, {"name": "CarHead"},
      {"name": "PlayerCoffinPos", "position": [2, 1.4, 3]},
      {"name": "PlayerCoffinBYPos", "position": [-2, 1.4, 3]},
      {"name": "PlayerCarPos", "position": [0, 1.4, -4]},
      {"name": "StartCar"}, {"name": "Forward"}, {"name": "Reverse"},
      {"name": "EngineOn"}, {"name": "EngineOff", "active": false}, {"name": "EngineStart"}, {"name": "ObjectHolder", "active": false},
      {"name": "BedCam1", "components": {"bedEyes": {"wendra": "WendraParent"}}},
      {"name": "BedCam2", "components": {"bedEyes2": {"wendra": "WendraParent"}}},
      {"name": "BedCam3", "components": {"bedEyes3": {"wendra": "WendraParent"}}}
    ]})";

// Offers two starting points: loadStill for doors and noises, with doorAhead to add a door to the
// loaded room, and loadHidingRoom for the hiding places. Both hold her at the origin, and the
// positions of the doors and targets count on that, so a test that moves her has to place them
// anew.
class DoorsAndHiding : public WendraFixture {
protected:
    // She stands at the middle of the room looking north, still and blind, on patrol.
    void loadStill() {
        loadRoom();
        blindfold();
        holdStill();
        placeHer({0, 0, 0});
        steps(1);
    }
    void loadHidingRoom() {
        // The room's text is changed before it is loaded, so that one load brings the objects
        // together with the references to them. First the anchor gives way to the full wiring;
        // then the hiding objects go in before the game controller, whose extra components are put
        // at the head of its list.
        std::string room = roomWith(kHidingAnchor, kHidingWiring);
        const std::string controller = R"({"name": "GameController", "components": {)";
        const auto at = room.find(controller);
        // The text looked for must match the room's JSON to the letter, spaces included. Without
        // this check, replace would be called with npos and throw out_of_range. ASSERT_NE needs a
        // function that returns void, which is why the helper hands nothing back.
        ASSERT_NE(at, std::string::npos) << "the room has a game controller with components";
        room.replace(at, controller.size(),
                     std::string(kHidingObjects) + ",\n" + controller + kHidingController);
        loadRoom(room);
        blindfold();
        holdStill();
        placeHer({0, 0, 0});
        ASSERT_EQ(faults(), "");
        // Taken last, so that whatever the log gathered before and during the loading is left out
        // of oneshots().
        logMark_ = world.log().entries().size();
    }
    // The one-off sounds since the hiding room was last loaded.
    std::vector<std::string> oneshots() {
        std::vector<std::string> out;
        const auto& log = world.log().entries();
        for (std::size_t i = logMark_; i < log.size(); ++i)
            if (log[i].text.rfind("oneshot ", 0) == 0) out.push_back(log[i].text);
        return out;
    }
    // An index into the log's entries, not a time. It is 0 until loadHidingRoom has run, and
    // oneshots() would then go through the whole log.
    std::size_t logMark_ = 0;
    // A door `metres` in front of her door ray, with the clips every kind of door has here.
    GameObject& doorAhead(const std::string& name, const std::string& tag, float metres = 1.7f) {
        // Her door ray starts 0.3 m in front of her, so with her at the origin the default 1.7
        // puts the board at z = 2.0. Its centre at 1.25 and its height of 2.5 make it reach from
        // the floor up. The clips do not play by themselves, so one found running was started
        // during the test.
        loadText(R"({"objects": [{"name": ")" + name + R"(", "tag": ")" + tag +
                 R"(", "position": [0, 1.25, )" + std::to_string(0.3f + metres) +
                 R"(], "components": {"BoxCollider": {"size": [1.4, 2.5, 0.05]}, "Animation": {"clips":)"
                 R"( ["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked", "SmallDoorOpen", "Garde1Open"],)"
                 R"( "playAutomatically": false}}}]})");
        return at(name);
    }
    // True only while the clip runs. A clip that has ended reads the same as one that was never
    // started, so a test has to look within the clip's length or after every step.
    bool doorPlays(const std::string& door, const std::string& clip) {
        return on<Animation>(door).isPlaying(clip);
    }
};

TEST_F(DoorsAndHiding, AClosedDoorIsOpenedAfterTwoSecondsInFrontOfIt) {
    struct Case {
        const char* tag;
        const char* clip;
        bool teddy; // the teddy calls her on: she keeps her pace at the door
    };
    for (Case c :
         {Case{"innerdoorClosed", "InnerdoorOpen", false}, Case{"smalldoorClosed", "SmallDoorOpen", false},
          Case{"innerdoorClosed", "InnerdoorOpen", true}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.teddy ? " with the teddy" : ""));
        loadStill();
        brain().playerHaveTeddy = c.teddy;
        doorAhead("Door", c.tag);
        // With the teddy she is after the player, at Normal's chase speed.
        const float pace = c.teddy ? 4.3f : 0;
        const float onward = c.teddy ? 4.3f : 1.2f;
        stepSeconds(1.9);
        EXPECT_TRUE(brain().wendraSeeDoor);
        EXPECT_FALSE(doorPlays("Door", c.clip));
        EXPECT_EQ(agent().speed, pace);
        // The idle clip is expected in all three cases, even where the teddy keeps her speed at
        // 4.3.
        EXPECT_TRUE(clips().isPlaying("idle"));
        // 1.9 s are 95 steps, so the door is due 5 steps later, at two seconds. The loop looks
        // after every step to catch the moment the clip starts, and stops after 20 if the door
        // stays shut.
        int n = 0;
        for (; n < 20 && !doorPlays("Door", c.clip); ++n)
            steps(1);
        EXPECT_NEAR(n, 5, 1) << "steps after 1.9 s";
        EXPECT_EQ(agent().speed, onward);
        EXPECT_EQ(brain().seeClosedDoorTimer, 0) << "the count starts again once she opened it";
    }
}

TEST_F(DoorsAndHiding, LockedDoorsAreRattledOpenedOrWalkedOnFromAndGivenUpByTheirKind) {
    struct Case {
        const char* tag;
        bool rattles, opens;
        bool ignoredAfter; // locked doors are let be after the give-up until her ray is free
    };
    // The inner door is rattled and, after four seconds, opened. The steel door is rattled but
    // stays shut. The third is neither rattled nor opened, yet she stands the same four seconds in
    // front of it.
    for (Case c : {Case{"innerdoorLocked", true, true, true}, Case{"steeldoorLocked", true, false, true},
                   Case{"bastudoorLocked", false, false, false}}) {
        SCOPED_TRACE(c.tag);
        loadStill();
        doorAhead("Door", c.tag);
        stepSeconds(1.9);
        EXPECT_TRUE(brain().wendraSeeLockedDoor);
        EXPECT_EQ(doorPlays("Door", "InnerdoorLocked"), c.rattles);
        EXPECT_EQ(agent().speed, 0);
        // This leads to 2.9 s, after the rattle's end and before the four seconds, so no clip runs
        // and she still stands.
        stepSeconds(1);
        EXPECT_FALSE(doorPlays("Door", "InnerdoorLocked")) << "the rattle is over by 2.5 s";
        EXPECT_FALSE(doorPlays("Door", "InnerdoorOpen"));
        EXPECT_EQ(agent().speed, 0);
        stepSeconds(1.2);
        EXPECT_EQ(doorPlays("Door", "InnerdoorOpen"), c.opens);
        EXPECT_EQ(agent().speed, 1.2f) << "from 4 s on she goes on";

        // Here no door machine takes the opened door's tag away, so the give-up comes too.
        brain().wendraHearObject = true;
        Transform* before = brain().target.get();
        // The count goes on from 4.1 s: 5.8 more make 9.9, still before she gives up at ten
        // seconds, and the 0.12 s below lead to 10.02, just after it.
        stepSeconds(5.8);
        EXPECT_TRUE(brain().wendraSeeLockedDoor);
        stepSeconds(0.12);
        EXPECT_FALSE(brain().wendraHearObject);
        EXPECT_NE(brain().target.get(), before) << "a new waypoint";
        EXPECT_EQ(brain().stopSeeLockedDoor, c.ignoredAfter);
        steps(1);
        // After the give-up an ignored door no longer counts as seen, though it still stands in
        // front of her. The third kind is not ignored and is still seen.
        EXPECT_EQ(brain().wendraSeeLockedDoor, !c.ignoredAfter);
        if (c.ignoredAfter) {
            // Without its tag the board is no door to her ray, although it has not moved. A single
            // step without a door ends the ignoring, so the next locked door counts again.
            at("Door").setTag("Untagged");
            steps(1);
            EXPECT_FALSE(brain().stopSeeLockedDoor) << "her ray met no door";
        }
    }
}

TEST_F(DoorsAndHiding, TimeAtOneDoorIsNotCountedAtTheNext) {
    // The first door opened after its four seconds, and how she left it before the next.
    enum class Way { StraightToTheNext, PastItsOpenLeaf, ThroughAClearStretch };
    for (Way way : {Way::StraightToTheNext, Way::PastItsOpenLeaf, Way::ThroughAClearStretch}) {
        SCOPED_TRACE(int(way));
        loadStill();
        GameObject& first = doorAhead("First", "innerdoorLocked");
        stepSeconds(4.1);
        ASSERT_TRUE(doorPlays("First", "InnerdoorOpen"));
        if (way == Way::PastItsOpenLeaf) {
            // The leaf stays in front of her but is no longer tagged as a door, and she gets one
            // step facing it like that.
            first.setTag("Untagged");
            steps(1);
        }
        first.setActive(false);
        // Only this way gives her a step with nothing in front of her. In the other two the second
        // door already stands there in the first step after the first one is gone.
        if (way == Way::ThroughAClearStretch) steps(1);
        doorAhead("Second", "innerdoorLocked");
        stepSeconds(0.9);
        EXPECT_TRUE(doorPlays("Second", "InnerdoorLocked")) << "the next locked door rattles first";
        EXPECT_FALSE(doorPlays("Second", "InnerdoorOpen"));
        // Carried over from the first door, the timer would read 4.1 + 0.9 = 5.0, which is past
        // the four seconds, and the second door would have opened already. Counted afresh it is at
        // 0.9, within the rattle.
        EXPECT_NEAR(brain().seeClosedDoorTimer, 0.9, 0.03);
    }
    // A closed door she turned away from is waited at afresh.
    loadStill();
    GameObject& first = doorAhead("First", "innerdoorClosed");
    stepSeconds(1.5);
    first.setActive(false);
    steps(1);
    doorAhead("Second", "innerdoorClosed");
    // 1.5 s at each door add up to 3.0, more than the two seconds, so a count carried over would
    // have opened this door. Counted afresh it stands at 1.5, and the 0.6 s below bring it to 2.1.
    stepSeconds(1.5);
    EXPECT_FALSE(doorPlays("Second", "InnerdoorOpen"));
    stepSeconds(0.6);
    EXPECT_TRUE(doorPlays("Second", "InnerdoorOpen"));
}

TEST_F(DoorsAndHiding, InPracticeDoorsAreNotHers) {
    settings->setInt(keys::DiffData, game::Practice);
    loadStill();
    doorAhead("Door", "innerdoorLocked");
    // Longer than the four seconds after which a door with this tag is opened in the test of
    // locked doors above.
    stepSeconds(4.5);
    EXPECT_FALSE(brain().wendraSeeLockedDoor);
    EXPECT_FALSE(doorPlays("Door", "InnerdoorLocked"));
    EXPECT_FALSE(doorPlays("Door", "InnerdoorOpen"));
}

TEST_F(DoorsAndHiding, AWardrobeIsOpenedOnlyInAChaseOfAPlayerHidingInIt) {
    struct Case {
        bool chase, hiding, opens;
    };
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::string(c.chase ? "chase" : "patrol") + (c.hiding ? ", hiding" : ""));
        loadStill();
        // Both flags are set after loadStill, whose own step has already run, so they hold from
        // the first step in which she meets the wardrobe.
        brain().wendraIsFollow = c.chase;
        brain().playerHiding = c.hiding;
        doorAhead("Wardrobe", "garde1Closed");
        // Just past the two seconds of a closed door. She sees the wardrobe as a door in all three
        // cases, so only its opening depends on the chase and the hiding.
        stepSeconds(2.1);
        EXPECT_TRUE(brain().wendraSeeDoor);
        EXPECT_EQ(doorPlays("Wardrobe", "Garde1Open"), c.opens);
        EXPECT_EQ(brain().seePlayerTimer, c.chase) << "out of sight in front of it, the chase runs down";
    }
}

TEST_F(DoorsAndHiding, SheIsSentToTheNewestNoiseOrToWhereSheHeardThePlayer) {
    struct Case {
        const char* name;
        bool hearPlayer, hearObject, chase;
        const char* marker; // a marker of this name lies at the far side; null for none
        const char* goesTo;
    };
    for (Case c : {Case{"a noise", false, true, false, "TempNavObjects(Clone)", "TempNavObjects(Clone)"},
                   Case{"a noise whose marker is gone", false, true, false, nullptr, "Nav1"},
                   Case{"the player", true, false, false, "TempNav(Clone)", "TempNav(Clone)"},
                   Case{"a noise in a chase", false, true, true, "TempNavObjects(Clone)", "Player"}}) {
        SCOPED_TRACE(c.name);
        loadStill();
        // None of the cases expects Nav9, so finding the expected target after the step shows that
        // it was changed. In the chase the player replaces it below, and there the target must
        // stay as it is.
        brain().target = &at("Nav9").transform();
        if (c.marker)
            loadText(std::string(R"({"objects": [{"name": ")") + c.marker +
                     R"(", "position": [10, 0, 10]}]})");
        brain().wendraHearPlayer = c.hearPlayer;
        brain().wendraHearObject = c.hearObject;
        brain().wendraIsFollow = c.chase;
        // Set in every case, to see that going after a sound breaks off the laying of a trap.
        brain().droppingBeartrap = true;
        if (c.chase) brain().target = &player();
        steps(1);
        EXPECT_EQ(targetName(), c.goesTo);
        // In a chase just the target is checked: the noise must not draw her away from the player.
        // The checks below belong to a walk towards a sound.
        if (c.chase) continue;
        EXPECT_EQ(agent().speed, 4.3f) << "she runs to a noise at her chase's pace";
        EXPECT_EQ(clips()["Walk"].speed, 2.0f);
        EXPECT_FALSE(brain().droppingBeartrap);
        EXPECT_FALSE(c.hearPlayer ? brain().wendraHearObject : brain().wendraHearPlayer);
        EXPECT_EQ(brain().resetSafeTimer, c.hearObject);
    }

    // A newer noise takes the name from the one she is going to, and her with it.
    loadStill();
    // The j in the raw string's delimiter is needed, because the marker's name has a closing
    // parenthesis followed by a quote, which would end a plain raw string early.
    loadText(R"j({"objects": [{"name": "TempNavObjects(Clone)", "position": [10, 0, 10]}]})j");
    brain().wendraHearObject = true;
    steps(1);
    GameObject& first = at("TempNavObjects(Clone)");
    // The old marker is renamed before the new one is loaded, so that the name she looks for leads
    // to the new one alone.
    first.setName("TempNavObjects(Clone)Old");
    loadText(R"j({"objects": [{"name": "TempNavObjects(Clone)", "position": [-10, 0, 10]}]})j");
    steps(1);
    EXPECT_EQ(brain().target->position(), Vec3(-10, 0, 10));

    // Heard while she waits at a waypoint, the noise ends the wait: the arrival is the noise's.
    loadStill();
    loadText(R"j({"objects": [{"name": "TempNavObjects(Clone)", "position": [10, 0, 10]}]})j");
    // A wait three seconds old is set up by hand: the stop on, the start off and the timer at 3.
    // One step with the noise has to undo all three, or she would take the waypoint's half-run
    // wait along to the sound.
    brain().waypointStop = true;
    brain().waypointStart = false;
    brain().timer = 3;
    brain().wendraHearObject = true;
    steps(1);
    EXPECT_EQ(targetName(), "TempNavObjects(Clone)");
    EXPECT_FALSE(brain().waypointStop);
    EXPECT_TRUE(brain().waypointStart);
    EXPECT_EQ(brain().timer, 0);
}

TEST_F(DoorsAndHiding, SheLooksUnderTheBedSheSawThePlayerSlideUnderAndTheDayEnds) {
    struct Case {
        int bed;
        const char* target;
        const char* caught; // the catch, heard from under that bed
    };
    for (Case c : {Case{1, "BedTarget1", "oneshot bed-catch at (4, 0, 0)"},
                   Case{2, "BedTarget2", "oneshot bed-catch at (0, 0, 4)"},
                   Case{3, "BedTarget3", "oneshot bed-catch at (-4, 0, 0)"}}) {
        SCOPED_TRACE(c.bed);
        loadHidingRoom();
        // The sighting comes first and gets a step of its own, since she looks only into a hiding
        // place she saw the player use. The chase has to be running before the bed's flags are
        // set.
        brain().seePlayer = true;
        steps(1);
        ASSERT_TRUE(brain().wendraIsFollow);
        // The player slides under bed n while she looks on.
        brain().playerHidingUnderBed = true;
        (c.bed == 1   ? brain().hidingUnderBed1
         : c.bed == 2 ? brain().hidingUnderBed2
                      : brain().hidingUnderBed3) = true;
        steps(1);
        EXPECT_EQ(targetName(), c.target);
        EXPECT_FALSE(brain().seePlayer) << "the bed hides the player from her";
        EXPECT_EQ(agent().stoppingDistance, 2);

        // With the step above this makes 2.92 s, just before she looks at three seconds; the 0.2 s
        // further down lead to 3.12.
        stepSeconds(2.9);
        EXPECT_EQ(agent().speed, 0);
        EXPECT_FALSE(brain().wendraLookUnderBed);
        const Vec3 to = at("Hiding/" + std::string(c.target)).transform().position() - her().position();
        EXPECT_GT(glm::dot(glm::normalize(to), her().forward()), 0.999f) << "she faces the bed";
        EXPECT_TRUE(shown("Hiding/MittPrick"));

        stepSeconds(0.2);
        EXPECT_TRUE(brain().wendraLookUnderBed);
        EXPECT_TRUE(clips().isPlaying("lookBed"));
        EXPECT_FALSE(shown("Hiding/AllBedButtons"));
        EXPECT_FALSE(shown("Hiding/OptionButton"));
        EXPECT_FALSE(shown("Hiding/MittPrick")) << "the day's end from under a bed has begun";
        // Comparing the whole list checks several things at once: the catch sounded, it sounded
        // once, it came from this bed's place, and no other one-off sound was made.
        EXPECT_EQ(oneshots(), std::vector<std::string>{c.caught});
        // The three views carry bedEyes, bedEyes2 and bedEyes3, and each is reached here as a
        // bedEyes, so one loop can check that a single view turns and the other two do not.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(on<bedEyes>("Hiding/BedCam" + std::to_string(n)).lookAtWendra, n == c.bed)
                << "only the view from under bed " << c.bed << " turns to her";
        stepSeconds(1);
        EXPECT_EQ(oneshots(), std::vector<std::string>{c.caught}) << "she looks once";
    }
}

TEST_F(DoorsAndHiding, AHidingPlaceSheDidNotSeeThePlayerUseIsPassedBy) {
    loadHidingRoom();
    // On her rounds beside bed 1, with the player under it.
    brain().target = &at("Hiding/BedTarget1").transform();
    brain().playerHidingUnderBed = brain().hidingUnderBed1 = true;
    // Four seconds are longer than the three after which she looks under a bed in the test above.
    // The flags are the same as there; what is missing is the sighting and the chase before them.
    stepSeconds(4);
    EXPECT_EQ(brain().timerBed, 0);
    EXPECT_FALSE(brain().wendraLookUnderBed);
    EXPECT_TRUE(shown("Hiding/MittPrick"));
    EXPECT_EQ(oneshots(), std::vector<std::string>{});
}

TEST_F(DoorsAndHiding, FromACoffinOrTheStandingCarSheTakesThePlayerAfterThreeSeconds) {
    enum Place { Coffin, CoffinBY, Car, DrivingCar };
    struct Case {
        Place place;
        const char* target;
        bool takes; // she takes the player out
        const char* head;
    };
    for (Case c : {Case{Coffin, "CoffinTarget", true, "Hiding/CoffinHead1"},
                   Case{CoffinBY, "CoffinTargetBY", true, "Hiding/CoffinHead2"},
                   Case{Car, "CarTarget", true, "Hiding/CarHead"},
                   Case{DrivingCar, "CarTarget", false, "Hiding/CarHead"}}) {
        SCOPED_TRACE(c.target + std::string(c.takes ? "" : ", driving"));
        loadHidingRoom();
        brain().seePlayer = true;
        steps(1);
        ASSERT_TRUE(brain().wendraIsFollow);
        EnemyAIWendra& b = brain();
        // Each place takes a pair of flags. The car needs a third, wendraStandBesideCar, which is
        // set by hand because she is held at the origin and does not walk up to it.
        switch (c.place) {
        case Coffin:
            b.playerHidingInCoffin = b.hidingInCoffin4 = true;
            break;
        case CoffinBY:
            b.playerHidingInCoffinBackyard = b.hidingInCoffinBY = true;
            break;
        case Car:
        case DrivingCar:
            b.playerHidingInCar = b.hidingInCar = b.wendraStandBesideCar = true;
            // The two car cases differ only in this flag. With the car moving she spends the same
            // three seconds at it and does not take the player.
            on<checkTheCar>("GameController").carMoving = c.place == DrivingCar;
            break;
        }
        steps(1);
        EXPECT_EQ(targetName(), c.target);
        stepSeconds(2.9);
        EXPECT_FALSE(b.playerGetCaught);
        EXPECT_TRUE(shown(c.head));
        // Leads from 2.92 s to 3.12, so the taking is enclosed around three seconds. The hidden
        // head and bed buttons are then expected exactly where the player was taken.
        stepSeconds(0.2);
        EXPECT_EQ(b.playerGetCaught, c.takes);
        EXPECT_EQ(shown(c.head), !c.takes);
        EXPECT_EQ(shown("Hiding/AllBedButtons"), !c.takes);
        if (c.place == Car) {
            EXPECT_FALSE(shown("Hiding/StartCar"));
            EXPECT_FALSE(shown("Hiding/Forward"));
            EXPECT_FALSE(shown("Hiding/Reverse"));
        }
    }
}

TEST_F(DoorsAndHiding, SheTurnsToTheHidingPlaceThePlayerIsIn) {
    loadHidingRoom();
    // 180 degrees is along -z, which is also the direction of the car's target. With bed 3 and the
    // car both flagged below, turning to the car or not turning at all would leave her at right
    // angles to (-1, 0, 0), a dot product of 0; only bed 3 gives 1.
    her().setEulerAngles({0, 180, 0});
    // Called directly and without a step, so that nothing else she does in a step can turn her.
    brain().facePlayerBed();
    EXPECT_NEAR(her().eulerAngles().y, 180, 0.01) << "nobody hides: she stays as she is";
    brain().hidingUnderBed3 = brain().hidingInCar = true;
    brain().facePlayerBed();
    EXPECT_NEAR(glm::dot(her().forward(), Vec3(-1, 0, 0)), 1, 1e-4) << "the first place that holds: bed 3";
}

} // namespace
} // namespace wendra
