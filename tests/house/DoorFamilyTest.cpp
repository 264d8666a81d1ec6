// Each member of the door family on a door of its own: which clip opens and shuts it, the tags it
// carries while it moves and once it rests, how long that takes, which of its sounds plays, and
// the differences the members have from the inner door.
#include "house/OpenCloseDoors.h"
#include "house/enableDisableCarve.h"
#include "platform/animation/Animation.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Value.h"
#include "platform/navmesh/Navigation.h"
#include "platform/settings/SettingsStore.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace wendra {
namespace {

// One row of expectations for a door. The strings must not be null: the tests read the first
// character to tell an empty one from a name.
struct Member {
    const char* name;
    const char* open;
    const char* close;
    const char* openTag;
    const char* closedTag;
    float wait;             // s from a clip's start to its tag
    const char* openSound;  // the field whose clip plays as it opens; "" for none
    const char* closeSound; // and as it shuts
    bool selfCloses;        // shuts itself and locks again
    const char* rattle;     // the locked clip; "" for none
};

// As the house's doors are told to behave, not as the family's table says: a row typed wrongly
// there is caught here.
const Member kMembers[] = {
    {"OpenCloseDoors", "InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorClosed", 1.0f,
     "doorOpen", "doorClose", false, "InnerdoorLocked"},
    // The self-closing doors rest locked, and opening a locked door is Wendra unlocking it.
    {"OpenCloseDoorVind", "InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorLocked", 1.0f,
     "doorUnLockedLjud", "doorClose", true, "InnerdoorLocked"},
    {"OpenCloseBackdoor", "BackDoorOpen", "BackDoorClose", "innerdoorOpen", "innerdoorLocked", 1.0f,
     "doorUnLockedLjud", "doorClose", true, "BackDoorLocked"},
    {"OpenCloseSmallDoors", "SmallDoorOpen", "SmallDoorClose", "smalldoorOpen", "smalldoorClosed", 1.0f,
     "doorOpen", "doorClose", false, "SmallDoorLocked"},
    {"openCloseBaklucka", "bakluckaOpen", "bakluckaClose", "bakluckaOpen", "bakluckaClosed", 1.0f, "doorOpen",
     "doorClose", false, ""},
    {"openCloseMotorhuv", "motorhuvOpen", "motorhuvClose", "motorhuvOpen", "motorhuvClosed", 1.0f, "doorOpen",
     "doorClose", false, ""},
    {"openCloseVitrindoorR", "VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen",
     "vitrindoorRclosed", 1.0f, "doorLjud", "doorLjud", false, ""},
    {"openCloseVitrindoorL", "VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen",
     "vitrindoorLclosed", 1.0f, "doorLjud", "doorLjud", false, ""},
    {"openCloseVitrindoorVRL", "VitrindoorVRLOpen", "VitrindoorVRLClose", "vitrindoorVRLopen",
     "vitrindoorVRLclosed", 1.0f, "doorLjud", "doorLjud", false, ""},
    {"openCloseVitrindoorVRR", "VitrindoorVRROpen", "VitrindoorVRRClose", "vitrindoorVRRopen",
     "vitrindoorVRRclosed", 1.0f, "doorLjud", "doorLjud", false, ""},
    {"OpenCloseKyl", "KylOpen", "KylClose", "kylOpen", "kylClosed", 0.5f, "doorLjud", "doorLjud", false, ""},
    {"OpenCloseKitchenDoor1", "KitchenDoor1Open", "KitchenDoor1Close", "kitchenDoor1Open",
     "kitchenDoor1Closed", 0.5f, "doorLjud", "doorLjud", false, ""},
    {"OpenCloseKitchenDoor2", "KitchenDoor2Open", "KitchenDoor2Close", "kitchenDoor2Open",
     "kitchenDoor2Closed", 0.5f, "doorLjud", "doorLjud", false, ""},
    {"OpenCloseGarde1", "Garde1Open", "Garde1Close", "garde1Open", "garde1Closed", 0.5f, "doorLjud",
     "doorLjud2", false, ""},
    {"OpenCloseLoda1", "Loda1Open", "Loda1Close", "loda1Open", "loda1Closed", 0.5f, "LodaUt", "LodaIn", false,
     ""},
    {"OpenCloseLoda2", "Loda2Open", "Loda2Close", "loda2Open", "loda2Closed", 0.5f, "LodaUt", "LodaIn", false,
     ""},
    {"OpenCloseOldDoor", "InnerdoorOpen", "InnerdoorClose", "doorOpen", "doorClosed", 2.0f, "", "", false,
     ""},
    {"OpenCloseLeftOldDoor", "InnerdoorLeftOpen", "InnerdoorLeftClose", "doorLeftOpen", "doorLeftClosed",
     2.0f, "", "", false, ""},
    {"OpenCloseDoorV", "InnerDoorHOpen", "InnerDoorHClose", "innerdoorHOpen", "innerdoorHClosed", 1.0f, "",
     "", false, ""},
};

// GoogleTest finds this by argument-dependent lookup and prints the door's name in a failure,
// where it would otherwise dump the struct's bytes.
void PrintTo(const Member& m, std::ostream* os) {
    *os << m.name;
}

// Sound fields as their clips are named here: a clip named after the field that plays it.
const char* const kSoundFields[] = {"doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud",
                                    "doorLjud", "doorLjud2", "LodaUt",         "LodaIn"};

// Builds the same small scene for each row: a door with an Animation and an AudioSource, plus two
// obstacles it is wired to. Tests drive the door by playing clips on it, then read its tag, its
// flags and the event log.
class DoorFamily : public testing::WorldFixture, public ::testing::WithParamInterface<Member> {
protected:
    OpenCloseDoors& door() { return *at("Door").getComponent<OpenCloseDoors>(); }
    Animation& clips() { return *at("Door").getComponent<Animation>(); }
    std::string tag() { return at("Door").tag(); }
    // The door's sounds since the last look, by the field that played each.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        // Reading the events uses them up, so a second call returns only what was logged in
        // between. An entry holding "sound Door doorOpen" yields "doorOpen".
        for (const std::string& e : events()) {
            const std::string prefix = "sound Door ";
            if (e.find(prefix) != std::string::npos) out.push_back(e.substr(e.find(prefix) + prefix.size()));
        }
        return out;
    }

    // The order matters: the clip list goes into the scene text, the audio clips must exist before
    // they are assigned by name, and the references are set before the door's first frame.
    void SetUp() override {
        const Member& m = GetParam();
        // The result is dereferenced unchecked, so each name in kMembers must also be in the
        // family's table.
        const DoorKind& kind = *doorKind(m.name);
        std::string anim;
        // Adds a clip to the JSON list unless the name is null or already there. The search
        // includes the opening quote and the space after the name, so a name that is only part of
        // another is not taken for a duplicate. The inner quotes stay escaped because each entry
        // is itself a JSON string. At 0.8 s a clip matches none of the waits of 0.5, 1 or 2 s, so
        // a tag timed by the clip's length would show.
        auto addClip = [&](const char* name) {
            if (!name || anim.find(std::string("\"") + name + " ") != std::string::npos) return;
            anim += std::string(anim.empty() ? "" : ", ") + "\"" + name + " {\\\"length\\\": 0.8}\"";
        };
        for (const auto& way : kind.ways) {
            addClip(way.open);
            addClip(way.close);
        }
        for (const char* l : kind.locked)
            addClip(l);
        // The clip a door shuts itself with can differ from its own closing clip, so it is added
        // separately; the duplicate check drops it where they are the same.
        addClip(kind.selfCloseClip);
        for (const char* s : kSoundFields)
            world.assets().addAudioClip({s, 0.3f, "door", ""});
        // The door starts under its closed tag, which for the self-closing members is the locked
        // one. With playAutomatically off, nothing moves until a test plays a clip.
        loadText(std::string(R"({"objects": [
            {"name": "Carve", "components": {"NavObstacle": {"carving": false}}},
            {"name": "Stop", "components": {"NavObstacle": {"carving": false}, "enableDisableCarve": {}}},
            {"name": "Door", "tag": ")") +
                 m.closedTag + R"(", "components": {"Animation": {"clips": [)" + anim +
                 R"(], "playAutomatically": false}, "AudioSource": {}}}]})");
        // Each member takes only the sounds it has fields for.
        GameObject& d = at("Door");
        // Made by its registered name, as a scene would name it. The cast is unchecked, so each
        // name in kMembers has to create an OpenCloseDoors or a class derived from it.
        auto& c =
            static_cast<OpenCloseDoors&>(d.addComponent(ComponentRegistry::instance().find(m.name)->make()));
        Fields f;
        c.describe(f);
        // A field the member does not describe comes back null and is skipped, as is one of the
        // same name that holds something other than an audio clip.
        for (const char* s : kSoundFields)
            if (const FieldSlot* slot = f.findField(s); slot && slot->type == &fieldType<AudioClipRef>())
                slot->assign(Value(std::string(s)), &world);
        c.Innerdoor = Ref<NavObstacle>(at("Carve").getComponent<NavObstacle>());
        c.doorStop = Ref<enableDisableCarve>(at("Stop").getComponent<enableDisableCarve>());
        frames(1);
        // Throws away what starting up logged, so that a test's first look at the sounds holds
        // only its own.
        events();
    }
};

// Follows one full cycle. The test never calls the door to open or shut it; it plays a clip and
// expects the door to notice within a frame and set its flags, tag and sound.
TEST_P(DoorFamily, OpensAndShutsByItsClipsAndRestsUnderItsTags) {
    const Member& m = GetParam();
    clips().play(m.open);
    frames(1);
    EXPECT_EQ(tag(), "Untagged") << "a moving door is out of reach";
    EXPECT_TRUE(door().DoorOpen);
    EXPECT_TRUE(door().DoorMoving);
    const std::vector<std::string> opening = sounds();
    if (*m.openSound)
        EXPECT_EQ(opening, std::vector<std::string>{m.openSound});
    else
        EXPECT_TRUE(opening.empty());
    // Looks just before and just after the wait. For a wait of 1 s that is about 0.95 s and 1.05 s
    // after the clip began; for 0.5 s it is 0.45 s and 0.55 s.
    seconds(m.wait - 0.05);
    EXPECT_EQ(tag(), "Untagged") << "the tag comes with the wait, not before";
    seconds(0.1);
    EXPECT_EQ(tag(), m.openTag);
    EXPECT_FALSE(door().DoorMoving);

    if (m.selfCloses) {
        // The door came to rest about 0.05 s ago, so this reaches about 2.95 s of rest and the
        // next step about 3.15 s, either side of the three seconds.
        seconds(2.9);
        // Both names are checked because the back door shuts itself with InnerdoorClose, although
        // its own closing clip is BackDoorClose.
        EXPECT_FALSE(clips().isPlaying(m.close) || clips().isPlaying("InnerdoorClose"));
        seconds(0.2);
        EXPECT_TRUE(clips().isPlaying("InnerdoorClose"))
            << "it shuts itself three seconds after it came to rest";
    } else {
        clips().play(m.close);
    }
    frames(1);
    EXPECT_EQ(tag(), "Untagged");
    EXPECT_FALSE(door().DoorOpen);
    const std::vector<std::string> closing = sounds();
    if (*m.closeSound)
        EXPECT_EQ(closing, std::vector<std::string>{m.closeSound});
    else
        EXPECT_TRUE(closing.empty());
    // A self-closing door may have begun up to about 0.15 s before the frame above, so for it this
    // wait is longer than needed, never shorter.
    seconds(m.wait + 0.05);
    EXPECT_EQ(tag(), m.closedTag);
}

// A suite of its own, so that it can be given only the members with a locked clip while sharing
// the fixture's setup.
class LockedDoor : public DoorFamily {};

TEST_P(LockedDoor, RattlesOnceForClipsPlayedInQuickSuccession) {
    const Member& m = GetParam();
    at("Door").setTag(m.closedTag);
    clips().play(m.rattle);
    frames(2);
    // Played again two frames after the first, while the door is still rattling; the seven frames
    // together must log a single sound.
    clips().play(m.rattle);
    frames(5);
    EXPECT_EQ(sounds(), std::vector<std::string>{"doorLockedLjud"});
    EXPECT_FALSE(door().DoorOpen) << "a rattle opens nothing";
    // Long enough for the rattle to be over. The check above used up the first sound, so the next
    // list holds only the new one.
    seconds(1.5);
    clips().play(m.rattle);
    frames(1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"doorLockedLjud"})
        << "and rattles again once it has settled";
}

// The row's name becomes the test's name, so names must be unique and made of letters, digits and
// underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Members, DoorFamily, ::testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps the rows whose rattle is not empty: OpenCloseDoors, OpenCloseDoorVind, OpenCloseBackdoor
// and OpenCloseSmallDoors.
std::vector<Member> withLocks() {
    std::vector<Member> out;
    for (const Member& m : kMembers)
        if (*m.rattle) out.push_back(m);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Members, LockedDoor, ::testing::ValuesIn(withLocks()),
                         [](const auto& info) { return std::string(info.param.name); });

// What sets the members apart besides their names and clips.
class DoorDifferences : public testing::WorldFixture {
protected:
    // Unlike the table's fixture, the caller picks the starting tag and the clips, and the door
    // also has a collider and a kinematic body. clipsJson is pasted between the list's brackets as
    // it stands, so it must be comma-separated JSON strings with their inner quotes escaped.
    GameObject& build(const char* member, const char* tag, const char* clipsJson) {
        world.assets().addAudioClip({"open", 0.3f, "door", ""});
        world.assets().addAudioClip({"unlock", 0.3f, "door", ""});
        loadText(
            std::string(R"({"objects": [
            {"name": "Carve", "components": {"NavObstacle": {"carving": false}}},
            {"name": "Stop", "components": {"NavObstacle": {"carving": false}, "enableDisableCarve": {}}},
            {"name": "Door", "tag": ")") +
            tag +
            R"(", "components": {"BoxCollider": {}, "Rigidbody": {"isKinematic": true, "useGravity": false},
                 "Animation": {"clips": [)" +
            clipsJson + R"(], "playAutomatically": false}, "AudioSource": {}}}]})");
        GameObject& d = at("Door");
        auto& c =
            static_cast<OpenCloseDoors&>(d.addComponent(ComponentRegistry::instance().find(member)->make()));
        // Both sounds are set whichever member is built, so a test that hears one of them shows
        // which the door chose.
        c.doorOpen = world.assets().audioClip("open");
        c.doorUnLockedLjud = world.assets().audioClip("unlock");
        c.Innerdoor = Ref<NavObstacle>(at("Carve").getComponent<NavObstacle>());
        c.doorStop = Ref<enableDisableCarve>(at("Stop").getComponent<enableDisableCarve>());
        frames(1);
        events();
        return d;
    }
    OpenCloseDoors& door() { return *at("Door").getComponent<OpenCloseDoors>(); }
    NavObstacle& carve() { return *at("Carve").getComponent<NavObstacle>(); }
    NavObstacle& stop() { return *at("Stop").getComponent<NavObstacle>(); }
    // Uses up the events, so ask once per moment. The space before the name makes the whole last
    // word match: "open" is not found in an entry ending in "reopen".
    bool heard(const std::string& clip) {
        auto e = events();
        return std::any_of(e.begin(), e.end(), [&](const std::string& s) { return s.ends_with(" " + clip); });
    }
};

// The tag the door carries as the clip starts decides the sound. From innerdoorClosed the same
// member plays doorOpen, as its row in the table expects.
TEST_F(DoorDifferences, WendraOpeningALockedInnerDoorIsHeardUnlockingIt) {
    build("OpenCloseDoors", "innerdoorLocked", R"("InnerdoorOpen {\"length\": 1}")");
    at("Door").getComponent<Animation>()->play("InnerdoorOpen");
    frames(1);
    EXPECT_TRUE(heard("unlock"));
}

TEST_F(DoorDifferences, ALockedSmallDoorOpensWithItsPlainSound) {
    build("OpenCloseSmallDoors", "smalldoorLocked", R"("SmallDoorOpen {\"length\": 1}")");
    at("Door").getComponent<Animation>()->play("SmallDoorOpen");
    frames(1);
    EXPECT_TRUE(heard("open"));
}

TEST_F(DoorDifferences, AnOpenDoorCutsWendrasMeshUntilItIsShutAgain) {
    build("OpenCloseDoors", "innerdoorClosed",
          R"("InnerdoorOpen {\"length\": 1}", "InnerdoorClose {\"length\": 1}")");
    auto& a = *at("Door").getComponent<Animation>();
    a.play("InnerdoorOpen");
    frames(1);
    EXPECT_TRUE(carve().carving) << "from the moment it starts to open";
    // Past the one-second wait, so the door is at rest and open before the closing clip starts.
    seconds(1.1);
    a.play("InnerdoorClose");
    frames(1);
    EXPECT_TRUE(carve().carving) << "until it is shut";
    // Shutting takes the same one-second wait, and the obstacle stops carving only once that is
    // over.
    seconds(1.1);
    EXPECT_FALSE(carve().carving);
}

TEST_F(DoorDifferences, CupboardsLetGoOfTheirColliderWhileTheyMove) {
    build("OpenCloseKyl", "kylClosed", R"("KylOpen {\"length\": 0.5}")");
    at("Door").getComponent<Animation>()->play("KylOpen");
    frames(1);
    EXPECT_FALSE(at("Door").getComponent<BoxCollider>()->enabled());
    // The fridge's wait is 0.5 s, so by now it has come to rest and its collider must be back.
    seconds(0.6);
    EXPECT_TRUE(at("Door").getComponent<BoxCollider>()->enabled());
}

// The old door drives two things beside itself: the flag on its stop, which sets the stop's
// obstacle carving, and a tag that says it is locked without a key while it is blocked.
TEST_F(DoorDifferences, AnOldDoorHeldOpenStaysLockedWithoutAKeyAndCutsThroughItsStop) {
    build("OpenCloseOldDoor", "doorClosed",
          R"("InnerdoorOpen {\"length\": 2}", "InnerdoorClose {\"length\": 2}")");
    auto& a = *at("Door").getComponent<Animation>();
    a.play("InnerdoorOpen");
    // Two frames rather than one, which leaves time for the stop's own component to act on the
    // flag the door raised.
    frames(2);
    EXPECT_TRUE(at("Stop").getComponent<enableDisableCarve>()->doorOpenCarve);
    EXPECT_TRUE(stop().carving);
    // The old doors wait 2 s for their tag, twice as long as the inner door.
    seconds(2.1);
    EXPECT_EQ(at("Door").tag(), "doorOpen");
    // Set while the door rests open; within a frame the blocked tag replaces doorOpen.
    door().DoorBlocked = true;
    frames(1);
    EXPECT_EQ(at("Door").tag(), "doorLockedNoKey");
    a.play("InnerdoorClose");
    // An unblocked door goes Untagged as soon as it starts to shut, whereas this one keeps its
    // tag. The stop has let go of the mesh by now, before the two-second wait is over.
    seconds(1.1);
    EXPECT_EQ(at("Door").tag(), "doorLockedNoKey") << "blocked, the closing writes no tag";
    EXPECT_FALSE(stop().carving);
}

TEST_F(DoorDifferences, InPracticeTheDoorsHaveNoObstacle) {
    // Must come before build, which runs the door's first frame. The check is on the obstacle
    // being enabled at all, not merely on whether it carves.
    world.settings().setInt("DiffData", 4);
    build("OpenCloseDoors", "innerdoorClosed", R"("InnerdoorOpen {\"length\": 1}")");
    EXPECT_FALSE(carve().enabled());
}

} // namespace
} // namespace wendra
