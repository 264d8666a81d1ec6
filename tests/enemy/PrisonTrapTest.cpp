// The cell in the cellar as a trap: the camera that locks the player in and calls Wendra with
// its alarms, and the floor outside the door where she stops and gives up, or that the player
// crosses on the way out.
#include "enemy/EnemyAIWendra.h"
#include "enemy/cameraSeeTrigger.h"
#include "enemy/wendraClosePrisondoor.h"
#include "house/PickUp.h"
#include "house/camLampBlink.h"
#include "house/prisonDoorOpenClose.h"
#include "platform/animation/Animation.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "support/WorldFixture.h"

namespace wendra {
namespace {

// The tests call the two onTriggerEnter handlers directly, so no outcome depends on bodies
// overlapping or on physics steps. Wendra's brain is disabled in the scene, which leaves its flags
// as plain storage that a test can set beforehand and read back afterwards.
class PrisonTrap : public testing::WorldFixture {
protected:
    // The four alarms, the cell zone and the door clip all begin off, so finding one on later
    // shows that the camera started it. The paths in the camera and trap entries must match the
    // object names above them; a renamed object has to be changed in both places.
    void SetUp() override {
        loadText(R"({"objects": [
            {"name": "Floor", "position": [0, -0.5, 0], "scale": [20, 1, 20], "components": {"BoxCollider": {}}},
            {"name": "WendraParent", "tag": "wendra", "components": {"BoxCollider": {}, "EnemyAIWendra": {"enabled": false}}},
            {"name": "Player", "tag": "Player", "components": {"BoxCollider": {}}},
            {"name": "Hand", "components": {"PickUp": {"enabled": false}}},
            {"name": "Lamp", "components": {"camLampBlink": {}}},
            {"name": "Alarms", "children": [
              {"name": "Alarm1", "active": false}, {"name": "Alarm2", "active": false},
              {"name": "Alarm3", "active": false}, {"name": "Alarm4", "active": false}]},
            {"name": "CellZone", "active": false},
            {"name": "Grating"}, {"name": "Hinges"},
            {"name": "Cell", "components": {"Animation": {"clips": ["prisondoorClose {\"length\": 1}"],
                                                          "playAutomatically": false}}},
            {"name": "Camera", "components": {"cameraSeeTrigger": {
              "noiceObject1": "Alarms/Alarm1", "noiceObject2": "Alarms/Alarm2", "noiceObject3": "Alarms/Alarm3",
              "noiceObject4": "Alarms/Alarm4", "Wendra": "WendraParent", "player": "Hand", "doorTrigger": "CellZone",
              "cameraAlarm": "Lamp", "galler": "Grating", "gallerColliders": "Hinges", "prisonDoor": "Cell"}}},
            {"name": "Trap", "components": {"wendraClosePrisondoor": {
              "prisonDoor": "Cell", "wendra": "WendraParent", "wendraEyes": "WendraParent", "noiceObjects": "Alarms",
              "camSound": "Lamp"}}}
        ]})");
        frames(1);
    }
    EnemyAIWendra& wendra() { return on<EnemyAIWendra>("WendraParent"); }
    cameraSeeTrigger& camera() { return on<cameraSeeTrigger>("Camera"); }
    wendraClosePrisondoor& trap() { return on<wendraClosePrisondoor>("Trap"); }
    Collider& collider(const char* path) { return *at(path).getComponent<Collider>(); }
    // The result of getComponent is dereferenced without a check, so the path must name an object
    // that has a collider. In this scene those are Floor, WendraParent and Player.
    void cameraSees(const char* path) { camera().onTriggerEnter(collider(path)); }
    void trapMeets(const char* path) { trap().onTriggerEnter(collider(path)); }
};

TEST_F(PrisonTrap, ThePlayerSeenInTheCellIsLockedInAndTheAlarmsGoOffFifteenSecondsApart) {
    cameraSees("Player");
    EXPECT_TRUE(wendra().playerInPrison);
    EXPECT_TRUE(wendra().playerHiding);
    EXPECT_TRUE(on<PickUp>("Hand").playerInPrison);
    EXPECT_TRUE(shown("CellZone"));
    // Either sign of the camera having sprung is accepted: the lamp's blink request or the
    // camera's own flag.
    EXPECT_TRUE(on<camLampBlink>("Lamp").startBlink || camera().camActivated);
    EXPECT_TRUE(on<Animation>("Cell").isPlaying("prisondoorClose"));
    const char* alarms[] = {"Alarms/Alarm1", "Alarms/Alarm2", "Alarms/Alarm3", "Alarms/Alarm4"};
    for (int shownSoFar = 1; shownSoFar <= 4; ++shownSoFar) {
        // All four alarms are checked at every stage, so one going off too early fails as well as
        // one missing. With shownSoFar at 2, Alarm1 and Alarm2 must be shown and Alarm3 and Alarm4
        // must not.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shown(alarms[i]), i < shownSoFar) << "alarm " << i + 1 << " after " << shownSoFar;
        // The extra 0.02 s carries the clock just past the moment the next alarm is due. There is
        // no wait after the fourth, so the lamp's silence below is checked at the same moment as
        // the last alarm.
        if (shownSoFar < 4) seconds(cameraSeeTrigger::kAlarmGap + 0.02);
    }
    EXPECT_TRUE(on<camLampBlink>("Lamp").soundOff) << "the lamp falls silent with the last alarm";
}

TEST_F(PrisonTrap, TheCameraSpringsOnce) {
    cameraSees("Player");
    seconds(1);
    // The clip is stopped and the flag cleared by hand, so a second springing would show. Left as
    // they were, traces of the first sighting could be taken for the work of the second.
    on<Animation>("Cell").stop();
    wendra().playerHiding = false;
    cameraSees("Player");
    EXPECT_FALSE(wendra().playerHiding);
    EXPECT_FALSE(on<Animation>("Cell").isPlaying("prisondoorClose"));
}

TEST_F(PrisonTrap, WendraInTheCameraViewEndsThePlayersStay) {
    cameraSees("Player");
    cameraSees("WendraParent");
    EXPECT_FALSE(wendra().playerInPrison);
}

// The floor outside the cell door: who crosses it, in what state, and what it leaves.
struct Crossing {
    // This becomes the last part of the test's name, so GoogleTest needs it to be unique in the
    // table and made of letters, digits or underscores.
    const char* name;
    const char* who;
    // The state before the crossing. cameBefore seeds two flags at once: prisondoorClosed on her
    // brain and firstTime on the trap.
    bool escaped, seesPlayer, cameBefore;
    // What it leaves: her flags, the alarms, and the trap's own.
    bool prisondoorClosed, hearObject, searching;
    // Seconds expected on her search timer: 4 in the row where a search begins, 0 in the others.
    float timerSearch;
    bool alarmsShown, lampOff, firstTime, playerEscaped, inPrison, hiding;
};

// The values are positional, in the order of the struct's fields. Only the first row starts a
// search, hides the alarms and silences the lamp. On her second coming prisondoorClosed goes from
// true to false and firstTime stays set. The rows where she sees the player or the player got out
// before expect the seeded flags back unchanged. The player's own crossing sets playerEscaped and
// clears inPrison and hiding.
const Crossing kCrossings[] = {
    {"SheComesForTheFirstTime", "WendraParent", false, false, false, true, false, true, 4, false, true, true,
     false, true, true},
    {"SheComesAgain", "WendraParent", false, false, true, false, true, false, 0, true, false, true, false,
     true, true},
    {"SheSeesThePlayer", "WendraParent", false, true, false, false, true, false, 0, true, false, false, false,
     true, true},
    {"ThePlayerGotOutBefore", "WendraParent", true, false, false, false, true, false, 0, true, false, false,
     true, true, true},
    {"ThePlayerGetsOut", "Player", false, false, false, false, true, false, 0, true, false, false, true,
     false, false},
};

class PrisonDoorFloor : public PrisonTrap, public ::testing::WithParamInterface<Crossing> {};

TEST_P(PrisonDoorFloor, LeavesHerFlagsAndTheAlarmsAsTheTrapSays) {
    const Crossing& c = GetParam();
    // The state is seeded so that a change can be seen: alarms shown, player held and hidden,
    // noise heard. A row expecting false for one of these therefore proves that the trap cleared
    // it.
    at("Alarms").setActive(true);
    EnemyAIWendra& w = wendra();
    w.playerInPrison = w.playerHiding = true;
    w.prisondoorClosed = c.cameBefore;
    w.wendraHearObject = true;
    w.seePlayer = c.seesPlayer;
    trap().playerEscaped = c.escaped;
    trap().firstTime = c.cameBefore;
    trapMeets(c.who);
    EXPECT_EQ(w.prisondoorClosed, c.prisondoorClosed);
    EXPECT_EQ(w.wendraHearObject, c.hearObject);
    EXPECT_EQ(w.startTimerSearch, c.searching);
    EXPECT_FLOAT_EQ(w.timerSearch, c.timerSearch);
    EXPECT_EQ(shown("Alarms"), c.alarmsShown);
    EXPECT_EQ(on<camLampBlink>("Lamp").soundOff, c.lampOff);
    EXPECT_EQ(trap().firstTime, c.firstTime);
    EXPECT_EQ(trap().playerEscaped, c.playerEscaped);
    EXPECT_EQ(w.playerInPrison, c.inPrison);
    EXPECT_EQ(w.playerHiding, c.hiding);
}

// The lambda names each test after its row, so a failure report says which crossing went wrong
// instead of giving an index.
INSTANTIATE_TEST_SUITE_P(Crossings, PrisonDoorFloor, ::testing::ValuesIn(kCrossings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrisonTrap, TheLampBlinksEverySecondUntilItIsTurnedOff) {
    auto& lamp = on<camLampBlink>("Lamp");
    // Reading the events also empties the log, so a second call counts only what came since the
    // first. Any line that mentions the lamp counts as a beep, whatever its kind.
    auto beeps = [&] {
        int n = 0;
        for (const std::string& e : events())
            n += e.find("Lamp") != std::string::npos;
        return n;
    };
    world.assets().addAudioClip({"beep", 0.1f, "click", ""});
    lamp.pipljud = world.assets().audioClip("beep");
    // The scene gives the lamp no audio source, so one is made through the component registry. The
    // log is then emptied, so that the count starts with the blinking.
    at("Lamp").addComponent(ComponentRegistry::instance().find("AudioSource")->make());
    events();
    lamp.startBlink = true;
    // Beeps fall due at about 1, 2 and 3 s, and the 0.05 s lets the third one in. A beep at the
    // very start would make four and fail the check.
    seconds(3.05);
    EXPECT_EQ(beeps(), 3);
    lamp.soundOff = true;
    seconds(3);
    EXPECT_EQ(beeps(), 0);
}

} // namespace
} // namespace wendra
