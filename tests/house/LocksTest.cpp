// The front door's locks in the house as the player finds it after the day's opening: each lock
// refuses a tap without its item with the text that names it, and with the item writes its flag
// on the door; and the door itself, by difficulty and extra-lock option, which locks it puts on
// and which must be gone before the house key opens it.
#include "enemy/EnemyAIWendra.h"
#include "game/SettingsKeys.h"
#include "house/CheckExitDoor.h"
#include "house/InventoryController.h"
#include "house/PickUp.h"
#include "house/openDoors.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace wendra {
namespace {

// Taps the locks of the loaded scene and reads what each writes on CheckExitDoor, then sets those
// flags directly to see when doorFree() lets the door go. House takes the difficulty, the
// extra-lock option and the placement set, which must be stored before the scene loads. The Locks
// tests let the opening run and work with real taps through tapOn; the ExitDoor tests build one
// house per setting and need just a few frames. Items are given by setting inventory flags, so
// picking things up plays no part here.
constexpr double kFrame = 1.0 / 60;
const std::string kRay = "Player/CameraShakeAnim/Main Camera/PickUpRay";
const std::string kNeed = "Canvas/Hints/NeedTexts/";
const std::string kDoor = "Locks/FrontDoorLocks/";
const Vec3 kHall{10, 1.4f, 1.6f};
const Vec3 kCellar{18.3f, -2.1f, 3.0f};

struct House {
    // Stops right after loading: callers that need the player must run the opening themselves, as
    // the Locks fixture does. The default set of 1 puts the battery at a known choice.
    explicit House(int difficulty = 0, int option = 0, int placementSet = 1) {
        auto settings = std::make_shared<SettingsStore>();
        settings->setInt(keys::DiffData, difficulty);
        settings->setInt(keys::twoLocksOnOff, option);
        settings->setInt(keys::randomNR, placementSet);
        world.setSettings(settings);
        world.scenes().loadSceneNow("Scene");
    }
    GameObject& at(const std::string& path) {
        GameObject* o = world.findByPath(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    // Throws when the path is missing, so a false answer means the object exists and is hidden.
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    CheckExitDoor& door() { return *at("GameController").getComponent<CheckExitDoor>(); }
    InventoryController& carried() { return *at("GameController").getComponent<InventoryController>(); }
    // The player stands at `where` with the hand's ray on the thing; a frame shows the hand.
    bool tapOn(const std::string& path, Vec3 where) {
        // The order matters. The first frame lets the camera and the ray follow the player, and
        // only then is the ray's position good to aim from. The second frame lets the ray meet the
        // target and bring up the button, and the third handles the tap.
        at("Player").transform().setPosition(where);
        world.runFrames(1, kFrame);
        Transform& ray = at(kRay).transform();
        // Aims at the target's origin from the ray's own place, so `where` must have a clear line
        // to that point.
        ray.setRotation(math::lookRotation(at(path).transform().position() - ray.position()));
        world.runFrames(1, kFrame);
        // False means the button was not up, so the thing was not met or does not offer a tap;
        // nothing has been changed then.
        if (!at("Canvas/pickUpButton").getComponent<Button>()->click()) return false;
        world.runFrames(1, kFrame);
        return true;
    }
    World world;
};

// Pointers to members let one loop work locks that differ in item and flag. A null takes out the
// matching half of the test: without needText there is no refusal, and without flag the row ends
// after it.
struct Row {
    const char* object;
    const char* tag;
    bool InventoryController::*item; // null: it wants nothing
    bool CheckExitDoor::*flag;       // what it writes on the door; null: nothing
    const char* needText;            // shown by a tap without the item; null: it never refuses
    bool usedUp;                     // the item goes with it
    Vec3 from;
};

using Inv = InventoryController;
using Door = CheckExitDoor;
// The rows are worked in this order in a single house, so what one lock changes is still there for
// the next. LockMotor can only refuse, because Spak, in the last row, is what writes the motor
// lock's flag, and it does so on the first tap with no item.
const Row kRows[] = {
    {"Locks/FrontDoorLocks/KabelDoor", "bluekabel", &Inv::haveAvbitare, &Door::lampa1ok,
     "NeedAvbitarTongText", false, kHall},
    {"Locks/FarLocks/KabelCellar", "bluekabelcellar", &Inv::haveAvbitare, &Door::lampa2ok,
     "NeedAvbitarTongText", false, kCellar},
    {"Locks/FrontDoorLocks/Planka1", "planka", &Inv::haveHammare, &Door::planka1Bort, "NeedhammerText", false,
     kHall},
    {"Locks/FrontDoorLocks/Hanglock", "hanglock", &Inv::havehanglockKey, &Door::hangLockBort,
     "NeedhangLockKeyText", false, kHall},
    {"Locks/FrontDoorLocks/CodeLock/Dpadlock", "dpadlock", &Inv::havepadlockCode, &Door::DpadlockBort,
     "NeedpadlockCodeText", false, kHall},
    {"Locks/FrontDoorLocks/BatteryLock/BatteryHolder", "batteryholder", &Inv::havebattery,
     &Door::batteryLockOk, "NeedbatteryText", true, kHall},
    {"Locks/FrontDoorLocks/MotorLock/LockMotor", "lockmotor", nullptr, nullptr, "NeedFindSwitchText", false,
     kHall},
    {"Locks/FarLocks/Spak", "spak", nullptr, &Door::extremeLockOk, nullptr, false, {21.0f, 1.4f, 7.2f}},
};

// Extreme with the option: every lock is on the door.
class Locks : public ::testing::Test, public House {
public:
    Locks() : House(3, 1) {
        // The opening hands the player the controls by then; Wendra is kept out of it.
        world.runSeconds(23, kFrame);
        at("WendraParent").getComponent<EnemyAIWendra>()->setEnabled(false);
        if (!at("Player").activeInHierarchy()) throw std::runtime_error("the opening kept the player");
    }
};

TEST_F(Locks, EachLockRefusesWithoutItsItemAndWritesItsFlagWithIt) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.object);
        const std::string path = r.object;
        ASSERT_TRUE(shown(path));
        ASSERT_EQ(at(path).tag(), r.tag);
        if (r.needText) {
            // Without it: its text, alone, for three seconds; nothing changes.
            at(kNeed + "NeedhammerText").setActive(std::string(r.needText) != "NeedhammerText");
            // Before the tap, the hammer's text was put up for rows that want another one. It
            // plays the part of a text left from an earlier refusal.
            ASSERT_TRUE(tapOn(path, r.from));
            EXPECT_TRUE(shown(kNeed + r.needText));
            // The new refusal has to take the old text down, so that two wants are not shown over
            // each other.
            if (std::string(r.needText) != "NeedhammerText") EXPECT_FALSE(shown(kNeed + "NeedhammerText"));
            if (r.flag) EXPECT_FALSE(door().*r.flag);
            EXPECT_EQ(at(path).tag(), r.tag);
            // Just past the three seconds, and needed by the second tap too: the check that no
            // text comes up with the item would fail on one left from this refusal.
            world.runSeconds(3.1, kFrame);
            EXPECT_FALSE(shown(kNeed + r.needText));
        }
        if (!r.flag) continue;
        // Only the flag is set, with no hand copy shown, so the locks must go by the flag.
        if (r.item) carried().*r.item = true;
        ASSERT_TRUE(tapOn(path, r.from));
        EXPECT_TRUE(door().*r.flag);
        if (r.needText) EXPECT_FALSE(shown(kNeed + r.needText));
        // The battery stays in its holder and its flag goes down; the pliers, the hammer, the key
        // and the code are still carried after use.
        if (r.item) EXPECT_EQ(carried().*r.item, !r.usedUp);
        // Taken away again so that the next row starts with nothing. The two cables want the same
        // item, and the second could not refuse if it were still carried.
        if (r.item) carried().*r.item = false;
    }
    // A cut cable's lamp is green.
    EXPECT_EQ(at(kDoor + "LampaDoor1").getComponent<Renderer>()->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(at(kDoor + "LampaDoor2").getComponent<Renderer>()->color(), Color(0, 1, 0, 1));
}

TEST_F(Locks, TheFirstBoardHangsAndOnlyTheSecondTapCountsTheBoardsGone) {
    carried().haveHammare = true;
    ASSERT_TRUE(tapOn(kDoor + "Planka1", kHall));
    // The first flag goes up although the board still hangs. The door wants both board flags, so
    // it is held until the second tap.
    EXPECT_TRUE(door().planka1Bort);
    EXPECT_FALSE(door().planka2Bort);
    EXPECT_EQ(at(kDoor + "Planka1").tag(), "planka") << "a hanging board can still be knocked off";
    ASSERT_TRUE(tapOn(kDoor + "Planka2", kHall));
    EXPECT_TRUE(door().planka2Bort);
    // With its tag gone the board is no longer something the hand can act on, unlike the first
    // one.
    EXPECT_EQ(at(kDoor + "Planka2").tag(), "Untagged");
    EXPECT_TRUE(carried().haveHammare) << "the hammer is not used up";
}

TEST_F(Locks, TheHouseKeyOpensNothingWhileALockHolds) {
    ASSERT_TRUE(tapOn("House/Ground/Hall/FrontDoor/exitdoor", kHall));
    EXPECT_TRUE(shown(kNeed + "NeedHusnyckelText"));
    // Lets the first refusal's text go before the second try.
    world.runSeconds(3.1, kFrame);
    carried().haveexitKey = true;
    ASSERT_TRUE(tapOn("House/Ground/Hall/FrontDoor/exitdoor", kHall));
    // One frame more than tapOn runs: the hand passes the tap on, and the door's answer is read
    // after it has had a frame of its own.
    world.runFrames(1, kFrame);
    EXPECT_TRUE(shown(kNeed + "CantopenDoorYetText"));
    // With the key in hand but locks still on, the player must stay free and the scene must not
    // change.
    EXPECT_FALSE(at(kRay).getComponent<PickUp>()->playerTaken);
    EXPECT_TRUE(carried().haveexitKey) << "the key stays in hand";
    world.runSeconds(3.1, kFrame);
    EXPECT_FALSE(shown(kNeed + "CantopenDoorYetText"));
    EXPECT_EQ(world.scenes().currentName(), "Scene");
}

TEST_F(Locks, TheSpecialKeyOpensTheStoreRoomAndThePadlockKeyTheGarage) {
    const std::string lock = "Locks/FarLocks/AtticLock", leaf = "House/Upper/Store/AtticDoor/Leaf";
    const Vec3 corridor{14.6f, 4.8f, 7.6f};
    ASSERT_TRUE(tapOn(lock, corridor));
    EXPECT_TRUE(shown(kNeed + "NeedSpecialKeyText"));
    EXPECT_EQ(at(leaf).tag(), "innerdoorLocked");
    carried().havespecialkey = true;
    // The flag was set directly, so the hand copy has to be switched on as well; otherwise the
    // check below that it is hidden would hold from the start.
    at("Player/CameraShakeAnim/Main Camera/Hand/specialkey").setActive(true);
    ASSERT_TRUE(tapOn(lock, corridor));
    EXPECT_FALSE(carried().havespecialkey) << "the key stays in its lock";
    EXPECT_FALSE(shown("Player/CameraShakeAnim/Main Camera/Hand/specialkey"));
    EXPECT_TRUE(shown(lock + "/specialkeyInPlace"));
    EXPECT_EQ(at(lock).tag(), "Untagged");
    // The leaf's tag changes over time after the key is used, from locked to an open inner door,
    // so it is read after more than a second.
    world.runSeconds(1.2, kFrame);
    EXPECT_EQ(at(leaf).tag(), "innerdoorOpen") << "unlocked, it swings open as an inner door";

    openDoors& doors = *at("Player/CameraShakeAnim/Main Camera/DoorRay").getComponent<openDoors>();
    const std::string padlock = "Locks/FarLocks/GaragePadlock";
    const Vec3 garage{25.0f, 1.4f, 2.0f};
    ASSERT_TRUE(tapOn(padlock, garage));
    EXPECT_TRUE(shown(kNeed + "NeedhangLockKeyText"));
    // True on this flag means the padlock is off: it is false while the garage is locked and goes
    // up with the key, the opposite of what the name suggests.
    EXPECT_FALSE(doors.garageportLock);
    carried().havehanglockKey = true;
    ASSERT_TRUE(tapOn(padlock, garage));
    EXPECT_TRUE(doors.garageportLock);
    EXPECT_EQ(at(padlock).tag(), "Untagged");
}

// Every lock and machine the hand knows, on a stand-in in front of the eye: what a tap without
// its item says. The ones the house has are worked above; this is every row's wording.
TEST_F(Locks, EveryLockAndMachineSaysWhatItWants) {
    // The tag the hand meets and the text it must show. Several tags share a text, such as the
    // three cables.
    struct Refusal {
        const char* tag;
        const char* text;
    } rows[] = {
        {"bluekabel", "NeedAvbitarTongText"},      {"bluekabelcellar", "NeedAvbitarTongText"},
        {"bluekabelvind", "NeedAvbitarTongText"},  {"planka", "NeedhammerText"},
        {"plankavind", "NeedhammerText"},          {"exitdoor", "NeedHusnyckelText"},
        {"hanglock", "NeedhangLockKeyText"},       {"hanglockgarage", "NeedhangLockKeyText"},
        {"phpadlock", "NeedplayhouseKeyText"},     {"dpadlock", "NeedpadlockCodeText"},
        {"batteryholder", "NeedbatteryText"},      {"safedoor", "NeedsafeKeyText"},
        {"vapenskopdoor", "NeedweaponKeyText"},    {"camera", "NeedhammerText"},
        {"stortkugg", "SomethingMissingHereText"}, {"topplocksskruv", "NeedWrenchText"},
        {"topplockPlace", "NeedEnginePartText"},   {"carbatteryPlace", "NeedCarBatteryText"},
        {"sparkplugPlace", "NeedSparkPlugText"},   {"platevind", "emptyPlateText"},
        {"vind2lock", "NeedSpecialKeyText"},       {"bookplace", "MaybePutSomethingHereText"},
        {"lockmotor", "NeedFindSwitchText"},       {"remoteLock", "NeedRemoteControlText"},
        {"fueltankPlace", "NeedGasolineText"},
    };
    PickUp& hand = *at(kRay).getComponent<PickUp>();
    Transform& eye = at(kRay).transform();
    for (const Refusal& r : rows) {
        SCOPED_TRACE(r.tag);
        // The shape is a hammer's, but the new tag makes the hand treat it as the lock. It is not
        // held still as it might be for a longer test, since it is looked at for two frames and
        // then destroyed.
        GameObject& thing = world.instantiate(at("Templates/newHammare"),
                                              eye.position() + eye.forward() * 1.2f, Quat(1, 0, 0, 0));
        thing.setTag(r.tag);
        world.runFrames(1, kFrame);
        EXPECT_TRUE(shown("Canvas/mittenRing"));
        // The tank shows only the ring; the hand's own key still taps it.
        hand.pickUp = true;
        world.runFrames(1, kFrame);
        EXPECT_TRUE(shown(kNeed + r.text));
        EXPECT_EQ(thing.tag(), r.tag) << "a refusal changes nothing";
        world.destroy(thing);
        // Runs the text out before the next row. The first three rows share one text, and a
        // leftover would let the second pass without saying anything.
        world.runSeconds(3.1, kFrame);
        EXPECT_FALSE(shown(kNeed + r.text));
    }
}

TEST_F(Locks, TheSafeAndTheGunCabinetOpenWithTheirKeys) {
    const Vec3 study{17.0f, 1.4f, 2.6f};
    struct Box {
        const char* door;
        bool InventoryController::*key;
        const char* text;
        const char* clip;
    } boxes[] = {{"Locks/StudyLocks/Safe/SafeDoor", &Inv::havesafeKey, "NeedsafeKeyText", "safeDoorOpen"},
                 {"Locks/StudyLocks/GunCabinet/GunCabinetDoor", &Inv::haveweaponKey, "NeedweaponKeyText",
                  "VapenDoorOpen"}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.door);
        const std::string tag = at(b.door).tag();
        // The lines so far are taken out of the log, so a rattle found below comes from this tap
        // and not from the box before.
        world.log().takeLines();
        ASSERT_TRUE(tapOn(b.door, study));
        EXPECT_TRUE(shown(kNeed + b.text));
        EXPECT_EQ(at(b.door).tag(), tag);
        bool rattled = false;
        for (const std::string& line : world.log().takeLines())
            rattled = rattled || line.find("safe-handle-rattle") != std::string::npos;
        EXPECT_TRUE(rattled) << "both rattle as the safe does";
        // The key is not used up by the test's own bookkeeping: the flag is lowered by hand
        // further down, before the next box.
        carried().*b.key = true;
        ASSERT_TRUE(tapOn(b.door, study));
        // An opened box loses its tag, so the hand cannot open it a second time; the clip that
        // swings the door is specific to each box.
        EXPECT_EQ(at(b.door).tag(), "Untagged");
        EXPECT_TRUE(at(b.door).getComponent<Animation>()->isPlaying(b.clip));
        carried().*b.key = false;
        world.runSeconds(3.1, kFrame);
    }
}

TEST_F(Locks, TheHammerSmashesTheCellsCamera) {
    const std::string camera = "House/Basement/Prison/Camera";
    const Vec3 below{10.8f, -2.1f, 6.6f};
    ASSERT_TRUE(tapOn(camera, below));
    EXPECT_TRUE(shown(kNeed + "NeedhammerText"));
    // A refusal must leave the camera whole. Smashing then swaps it for the broken one by hiding
    // it, so its path still resolves and its tag can be read afterwards.
    EXPECT_TRUE(shown(camera));
    carried().haveHammare = true;
    ASSERT_TRUE(tapOn(camera, below));
    EXPECT_FALSE(shown(camera));
    EXPECT_TRUE(shown("House/Basement/Prison/CameraBroken"));
    EXPECT_FALSE(shown("House/Basement/Prison/CamSeeTrigger")) << "it sees no one in the cell any more";
    EXPECT_EQ(at(camera).tag(), "Untagged");
}

struct DoorCase {
    int difficulty, option;
    bool code, battery, motor; // the extra locks on the door
};

// Base: both cables, both boards and the padlock, which every case wants.
void setBase(CheckExitDoor& d, bool on) {
    // The chain gives the five flags one value; doorFree() needs them up in addition to whichever
    // extra locks the setting asks for.
    d.lampa1ok = d.lampa2ok = d.planka1Bort = d.planka2Bort = d.hangLockBort = on;
}

TEST(ExitDoor, TheDifficultyAndTheOptionSayWhichLocksHoldTheDoor) {
    // In the order of DoorCase's fields. With the option on, each difficulty here has all three
    // extra locks. Without it they vary: 1 has none, 0 and 4 the code lock, 2 the code and battery
    // locks, and 3 all three.
    const DoorCase cases[] = {
        {0, 0, true, false, false}, {0, 1, true, true, true},  {1, 0, false, false, false},
        {1, 1, true, true, true},   {2, 0, true, true, false}, {2, 1, true, true, true},
        {3, 0, true, true, true},   {3, 1, true, true, true},  {4, 0, true, false, false},
        {4, 1, true, true, true},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE("DiffData " + std::to_string(c.difficulty) + ", twoLocksOnOff " +
                     std::to_string(c.option));
        House h(c.difficulty, c.option);
        // Two frames are enough for the locks and the battery to be placed, so the opening is not
        // run.
        h.world.runFrames(2, kFrame);
        CheckExitDoor& d = h.door();
        EXPECT_EQ(h.shown(kDoor + "CodeLock"), c.code);
        EXPECT_EQ(h.shown(kDoor + "BatteryLock"), c.battery);
        EXPECT_EQ(h.shown(kDoor + "MotorLock"), c.motor);
        int batteries = 0;
        // The battery has five places in the house. Exactly one is shown when its lock is on the
        // door, and none otherwise, so the player does not find a battery with no use.
        for (int i = 1; i <= 5; ++i)
            batteries += h.shown("Placements/battery" + std::to_string(i));
        EXPECT_EQ(batteries, c.battery ? 1 : 0);

        // The two arrays go together by index, each extra lock's flag beside whether this setting
        // puts that lock on the door.
        bool* extras[] = {&d.DpadlockBort, &d.batteryLockOk, &d.extremeLockOk};
        const bool wanted[] = {c.code, c.battery, c.motor};
        setBase(d, true);
        for (bool* e : extras)
            *e = true;
        EXPECT_TRUE(d.doorFree()) << "with every lock gone";
        // Lowers one flag at a time and puts it back, so each is shown to hold the door alone.
        for (bool* base : {&d.lampa1ok, &d.lampa2ok, &d.planka1Bort, &d.planka2Bort, &d.hangLockBort}) {
            *base = false;
            EXPECT_FALSE(d.doorFree()) << "a base lock always holds";
            *base = true;
        }
        // A missing flag may hold the door only if its lock is on it. For difficulty 2 without the
        // option, lowering the code or battery flag closes the door, while lowering the motor's
        // leaves it free.
        for (int i = 0; i < 3; ++i) {
            *extras[i] = false;
            EXPECT_EQ(d.doorFree(), !wanted[i]) << "extra lock " << i;
            *extras[i] = true;
        }
    }
}

TEST(ExitDoor, ADamagedPlacementSetStillPutsTheBatteryInTheHouse) {
    // Difficulty 2 without the option has the battery lock, so a set number that led to no place
    // would leave a house that cannot be finished.
    for (int stored : {0, 6, -3}) {
        House h(2, 0, stored);
        h.world.runFrames(2, kFrame);
        int batteries = 0;
        for (int i = 1; i <= 5; ++i)
            batteries += h.shown("Placements/battery" + std::to_string(i));
        EXPECT_EQ(batteries, 1) << "stored " << stored;
    }
    House h;
    // The argument is a set and the result a place, and the two numbers differ: set 5 leads to
    // place 1 and set 1 to place 2.
    EXPECT_EQ(h.door().batteryPlace(5), 1);
    EXPECT_EQ(h.door().batteryPlace(1), 2);
}

TEST(ExitDoor, ADifficultyOutOfRangeOpensNothingAndSaysNothing) {
    // Difficulties 0 to 4 are the ones in the table above; 7 lies outside it.
    House h(7, 1);
    h.world.runFrames(2, kFrame);
    CheckExitDoor& d = h.door();
    setBase(d, true);
    // Each flag the door might wait for is raised, so the refusal below can come only from the
    // difficulty. An unknown setting keeps the door shut rather than open.
    d.DpadlockBort = d.batteryLockOk = d.extremeLockOk = d.extraLockPlaced = true;
    EXPECT_FALSE(d.doorFree());
    // The option is on, yet no code lock appears, so the option adds nothing to a difficulty the
    // door does not know.
    EXPECT_FALSE(h.shown(kDoor + "CodeLock"));
}

} // namespace
} // namespace wendra
