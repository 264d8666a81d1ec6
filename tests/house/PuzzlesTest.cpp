// The house's puzzle pieces, each on a small scene of its own: the screw plates, the sliding
// tiles, the pressure plate, the shotgun table, the well's winch, the plank over the hole and the
// one-shot triggers.
#include "house/DeliverShotgunParts.h"
#include "house/InventoryController.h"
#include "house/doorSlide.h"
#include "house/generatorSound.h"
#include "house/haveObjects.h"
#include "house/moveTunnellock.h"
#include "house/openSecretDoorTrigger.h"
#include "house/placePlanka.h"
#include "house/plattaflyttas.h"
#include "house/playerVevar.h"
#include "house/rivNerTavla.h"
#include "house/skruvplatta.h"
#include "house/skruvplattaOutside.h"
#include "house/tryckplatta.h"
#include "house/vevaBrunnsVev.h"
#include "house/vevarBrunnLjud.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra {
namespace {

// Static bodies make the world bake its walking mesh, which wants a floor to walk on.
void addFloor(World& world) {
    GameObject& floor = world.createObject("Floor");
    floor.transform().setPosition({0, -1, 0});
    floor.transform().setLocalScale({40, 1, 40});
    floor.addComponent<BoxCollider>();
}

// Counts the log lines that contain the text. It takes a list already fetched, because reading the
// events empties the log and one batch may have to be searched for several sounds.
int countEvents(const std::vector<std::string>& events, const std::string& text) {
    int n = 0;
    for (const std::string& e : events)
        if (e.find(text) != std::string::npos) ++n;
    return n;
}

// ---------------------------------------------------------------- screw plates

// Both plates, by what differs between them: how many screws, and how a screw is taken out.
struct PlateKind {
    // Serves three purposes: the component's key in the scene text, the name plate() searches for,
    // and the name of the test case.
    const char* type;
    int screws;
    std::function<void(Component&, int)> unscrew; // sets the screw's flag and starts its drop
    // Reads the plate's own flag that its screws are all out, which comes before the fall itself.
    std::function<bool(Component&)> released;
};

// GoogleTest finds this function by its name and prints the case through it. Without it a failure
// would show the struct as raw bytes.
void PrintTo(const PlateKind& c, std::ostream* os) {
    *os << c.type;
}

const PlateKind kPlates[] = {
    {"skruvplatta", 2,
     [](Component& c, int i) {
         // The cast holds because plate() hands over a component whose type name matches this row.
         auto& p = static_cast<skruvplatta&>(c);
         (i == 1 ? p.skruv1 : p.skruv2) = true;
         p.startRoutine(i == 1 ? p.Screw1Bort() : p.Screw2Bort());
     },
     [](Component& c) { return static_cast<skruvplatta&>(c).skruvBorta; }},
    {"skruvplattaOutside", 4,
     [](Component& c, int i) {
         auto& p = static_cast<skruvplattaOutside&>(c);
         // Screws are numbered from 1 and the array from 0, hence the i - 1 when the flag is set.
         bool* flags[] = {&p.skruv1, &p.skruv2, &p.skruv3, &p.skruv4};
         *flags[i - 1] = true;
         p.startRoutine(i == 1   ? p.Screw1Bort()
                        : i == 2 ? p.Screw2Bort()
                        : i == 3 ? p.Screw3Bort()
                                 : p.Screw4Bort());
     },
     [](Component& c) { return static_cast<skruvplattaOutside&>(c).skruvBorta; }},
};

// Runs the same test on both plates. Everything that differs between them comes from the PlateKind
// row, and the scene is built to fit its number of screws.
class ScrewPlate : public testing::WorldFixture, public ::testing::WithParamInterface<PlateKind> {
protected:
    // The class is known just by its name at run time, so the components are searched by type
    // name. A missing one throws, which fails the test with a message where a null would crash it.
    Component& plate() {
        for (Component* c : at("Plate").getComponents<Component>())
            if (c->typeName() == GetParam().type) return *c;
        throw std::runtime_error("no plate");
    }
    // A kinematic body is held in place, so the plate counts as falling once that is switched off.
    bool falls() { return !on<Rigidbody>("Plate").isKinematic(); }

    void SetUp() override {
        const PlateKind& k = GetParam();
        std::string screws, refs;
        // Adds an object for each screw and a reference to it on the plate. With two screws the
        // references read "Screw1": "Screw1", "Screw2": "Screw2". The objects follow the plate in
        // the list, so each of them begins with a comma.
        for (int i = 1; i <= k.screws; ++i) {
            screws += ", {\"name\": \"Screw" + std::to_string(i) + "\"}";
            refs += std::string(i > 1 ? ", " : "") + "\"Screw" + std::to_string(i) + "\": \"Screw" +
                    std::to_string(i) + "\"";
        }
        loadText(std::string(R"({"objects": [{"name": "Plate", "components": {"BoxCollider": {},
            "Rigidbody": {"isKinematic": true}, ")") +
                 k.type + "\": {" + refs + "}}}" + screws + "]}");
        frames(1);
    }
};

TEST_P(ScrewPlate, FallsOneSecondAfterItsLastScrewAndOnlyThen) {
    const PlateKind& k = GetParam();
    // Takes out all screws but the last, then waits two seconds, twice the delay of the fall, to
    // show that the one remaining screw is enough to hold the plate.
    for (int i = 1; i < k.screws; ++i)
        k.unscrew(plate(), i);
    seconds(2);
    EXPECT_FALSE(k.released(plate())) << "a screw still holds it";
    EXPECT_FALSE(falls());
    for (int i = 1; i < k.screws; ++i)
        EXPECT_EQ(world.findByPath("Screw" + std::to_string(i)), nullptr) << "screw " << i << " dropped away";
    EXPECT_NE(world.findByPath("Screw" + std::to_string(k.screws)), nullptr);

    k.unscrew(plate(), k.screws);
    frames(1);
    EXPECT_TRUE(k.released(plate()));
    // The times add up from the last screw: about 0.7 s here, 0.9 s after the next wait and 1.05 s
    // after the one following. They lie on either side of the screw's end at 0.8 s and the fall at
    // 1 s.
    seconds(0.7);
    EXPECT_NE(world.findByPath("Screw" + std::to_string(k.screws)), nullptr)
        << "the last screw is still seen";
    seconds(0.2);
    EXPECT_EQ(world.findByPath("Screw" + std::to_string(k.screws)), nullptr) << "0.8 s after it came out";
    EXPECT_FALSE(falls()) << "never before a second has passed";
    seconds(0.15);
    EXPECT_TRUE(falls());

    // Held up again, the plate stays where it is put: it is let go once, not every frame.
    on<Rigidbody>("Plate").setKinematic(true);
    // Two more seconds with all the screws out would show a plate that goes on letting itself go.
    seconds(2);
    EXPECT_FALSE(falls());
}

INSTANTIATE_TEST_SUITE_P(Plates, ScrewPlate, ::testing::ValuesIn(kPlates),
                         [](const auto& info) { return std::string(info.param.type); });

// ---------------------------------------------------------------- sliding tiles

struct TileCase {
    const char* name;
    // The ways that are free, of which several can be set at once. The rows fix two orders of
    // preference: up comes before right, and left before down.
    bool upp, h, ner, v;
    // Measured along the board's own axes, from the tile's starting place at 0.5, 0, 0.5. Up, for
    // example, takes z from 0.5 to 0.
    Vec3 step;  // local
    bool sound; // the scrape
};

void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.name;
}

// One row for each way, two with a pair of ways free, and one with none, where the tile must stay
// put and make no sound.
const TileCase kTiles[] = {
    {"Up", true, false, false, false, {0, 0, -0.5f}, true},
    {"Left", false, true, false, false, {-0.5f, 0, 0}, true},
    {"Down", false, false, true, false, {0, 0, 0.5f}, true},
    {"Right", false, false, false, true, {0.5f, 0, 0}, true},
    {"UpWinsOverRight", true, false, false, true, {0, 0, -0.5f}, true},
    {"LeftWinsOverDown", false, true, true, false, {-0.5f, 0, 0}, true},
    {"Stuck", false, false, false, false, {0, 0, 0}, false},
};

class SlidingTile : public testing::WorldFixture, public ::testing::WithParamInterface<TileCase> {};

TEST_P(SlidingTile, SlidesHalfAMetreItsFreeWayWithinTheBoard) {
    const TileCase& c = GetParam();
    world.assets().addAudioClip({"scrape", 0.4f, "effect", ""});
    // The board is turned, so a tile's ways are the board's, not the world's.
    loadText(R"({"objects": [{"name": "Board", "position": [3, 1, 2], "rotation": [0, 90, 0], "children": [
        {"name": "Tile", "tag": "platta", "position": [0.5, 0, 0.5],
         "components": {"plattaflyttas": {"flyttaPlatta": "scrape"}}}]}]})");
    auto& tile = on<plattaflyttas>("Board/Tile");
    // All four are written, so the result rests on the row alone and not on what the component
    // starts with.
    tile.Upp = c.upp, tile.H = c.h, tile.Ner = c.ner, tile.V = c.v;
    frames(1);
    events();
    tile.MovePlatta();
    // Read before another frame runs, so the move has to be complete when MovePlatta() returns.
    // The local position is compared because the board is turned: a step along its z axis runs
    // along x in the world.
    const Vec3 p = tile.transform().localPosition();
    EXPECT_NEAR(p.x, 0.5f + c.step.x, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.5f + c.step.z, 1e-5f);
    frames(1);
    EXPECT_EQ(countEvents(events(), "oneshot scrape"), c.sound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, SlidingTile, ::testing::ValuesIn(kTiles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- pressure plate

class PressurePlate : public testing::WorldFixture {
protected:
    // Wires the plate to the panel it opens and to the object that keeps the standing flag.
    // "Pictures" fills every picture slot, since these tests look at none of them. The grinding
    // comes from the panel's own audio source.
    void SetUp() override {
        addFloor(world);
        world.assets().addAudioClip({"click", 0.2f, "effect", ""});
        world.assets().addAudioClip({"grind", 1.0f, "effect", ""});
        loadText(R"({"objects": [
            {"name": "Panel", "position": [20.607349, 0, 0], "components": {"AudioSource": {},
             "doorSlide": {"slidingDoor": "grind"}}},
            {"name": "Pictures", "components": {"haveObjects": {"handleBild": "Pictures", "ironKlumpBild": "Pictures",
             "plankaDoorHolder": "Pictures", "crowbarBild": "Pictures"}}},
            {"name": "Plate", "components": {"tryckplatta": {"slideDoor": "Panel", "standOnPlatta": "Pictures",
             "tryckplattaLjud": "click", "soundHolder": "Panel", "bildVit": "white", "bildGreen": "green"}}},
            {"name": "Player", "tag": "Player", "components": {"BoxCollider": {}}},
            {"name": "Crate", "components": {"BoxCollider": {}}}]})");
        frames(1);
    }
    tryckplatta& plate() { return on<tryckplatta>("Plate"); }
    doorSlide& panel() { return on<doorSlide>("Panel"); }
    Collider& collider(const char* name) { return on<Collider>(name); }
};

// The handlers are called directly, so no body has to be moved onto the plate. The steps form one
// story: each starts from the state that the one before it left.
TEST_F(PressurePlate, HoldsThePanelOpenOnlyWhileStoodOnOrWeighedDown) {
    struct Step {
        const char* what;
        bool weight;
        const char* who;
        bool enter;
        // The first is read from the panel and the second from haveObjects, so a step fails if the
        // plate tells one of them and not the other.
        bool pressed, stoodOn;
    };
    const Step steps[] = {
        {"the player steps on", false, "Player", true, true, true},
        {"and off again", false, "Player", false, false, false},
        {"a crate is no one standing there", false, "Crate", true, false, false},
        {"the player steps on again", false, "Player", true, true, true},
        {"the lump is laid down; the player steps off", true, "Player", false, true, true},
    };
    for (const Step& s : steps) {
        // Laid down before the event is sent, so that stepping off already finds the weight in
        // place.
        plate().ironKlumpOnPlace = s.weight;
        if (s.enter)
            plate().onTriggerEnter(collider(s.who));
        else
            plate().onTriggerExit(collider(s.who));
        frames(1);
        EXPECT_EQ(panel().plattaTryck, s.pressed) << s.what;
        EXPECT_EQ(on<haveObjects>("Pictures").playerStandOnPlatta, s.stoodOn) << s.what;
    }
    // The weight holds the panel open whatever cleared it.
    panel().plattaTryck = false;
    // The lump is still there from the last step, so a single frame must be enough for the plate
    // to set the flag again.
    frames(1);
    EXPECT_TRUE(panel().plattaTryck);
}

TEST_F(PressurePlate, ClicksAsItGoesDownAndGrindsThePanelBothWays) {
    events();
    plate().onTriggerEnter(collider("Player"));
    frames(1);
    // Fetched once and kept, since a second reading would no longer contain the lines of the
    // first.
    std::vector<std::string> down = events();
    EXPECT_EQ(countEvents(down, "oneshot click"), 1);
    EXPECT_EQ(countEvents(down, "sound Panel grind"), 1);
    seconds(0.5);
    // Throws away what was logged on the way down, so the grinding counted next belongs to the
    // panel's return.
    events();
    plate().onTriggerExit(collider("Player"));
    frames(1);
    std::vector<std::string> up = events();
    // The click belongs to the plate going down and must be absent when it comes up, while the
    // panel grinds in both directions.
    EXPECT_EQ(countEvents(up, "oneshot click"), 0);
    EXPECT_EQ(countEvents(up, "sound Panel grind"), 1);
}

// ---------------------------------------------------------------- shotgun table

class ShotgunTable : public testing::WorldFixture {
protected:
    // Built in code: the inventory's many other references play no part here.
    void SetUp() override {
        addFloor(world);
        world.assets().addAudioClip({"lay", 0.3f, "effect", ""});
        inv = &add<InventoryController>(make("GameController"));
        GameObject& t = make("Table");
        add<AudioSource>(t);
        table = &add<DeliverShotgunParts>(t);
        table->gameController = inv;
        // Pointers to the table's own fields, so one loop can fill the three pairs of parts, on
        // the table and in the hand.
        Ref<GameObject>* onTable[] = {&table->shotgunPart1Table, &table->shotgunPart2Table,
                                      &table->shotgunPart3Table};
        Ref<GameObject>* inHand[] = {&table->shotgunPart1Hand, &table->shotgunPart2Hand,
                                     &table->shotgunPart3Hand};
        for (int i = 0; i < 3; ++i) {
            *onTable[i] = hidden("Table" + std::to_string(i + 1));
            *inHand[i] = hidden("Hand" + std::to_string(i + 1));
        }
        // Left visible at first, unlike the hidden things around it, because laying a part down
        // has to hide it.
        table->dropObjectButton = &make("Drop");
        table->Shotgun = hidden("Gun");
        table->moreAmmo = hidden("Shells");
        table->placeObjectSound = world.assets().audioClip("lay");
        GameObject& player = make("Player");
        player.setTag("Player");
        add<BoxCollider>(player);
        frames(1);
    }
    // Makes an object that starts switched off, so a later check that it is shown proves that
    // something switched it on.
    GameObject& hidden(const std::string& name) {
        GameObject& o = make(name);
        o.setActive(false);
        return o;
    }
    InventoryController* inv = nullptr;
    DeliverShotgunParts* table = nullptr;
};

// Each round gives the player one part, lets the player stand at the table for two calls, and
// checks what has changed. The third part to be laid, whichever it is, turns the parts into the
// gun.
TEST_F(ShotgunTable, TakesOnePartAVisitAndMakesTheGunOfTheThird) {
    DeliverShotgunParts& table = *this->table;
    bool* have[] = {&inv->havegunDel1, &inv->havegunDel2, &inv->havegunDel3};
    // The parts in the order a player happens to bring them.
    const int order[] = {3, 1, 2};
    // Part 3 comes first and part 2 last, so a gun tied to part 3 would appear too soon and fail
    // in the first round.
    for (int n = 0; n < 3; ++n) {
        const int part = order[n];
        *have[part - 1] = true;
        at("Hand" + std::to_string(part)).setActive(true);
        at("Drop").setActive(true);
        events();
        table.onTriggerStay(on<Collider>("Player"));
        // The second call stands for a player who stays. It must lay nothing more, as the part has
        // already left the hand.
        table.onTriggerStay(on<Collider>("Player"));
        frames(1);
        EXPECT_FALSE(*have[part - 1]) << "part " << part;
        EXPECT_FALSE(shown("Hand" + std::to_string(part)));
        EXPECT_FALSE(shown("Drop"));
        EXPECT_EQ(countEvents(events(), "lay"), 1) << "laid once, however long the player stays";
        const bool last = n == 2;
        // A laid part stays visible on the table for two rounds. The last one is hidden at once,
        // because the gun takes its place.
        EXPECT_EQ(shown("Table" + std::to_string(part)), !last);
        EXPECT_EQ(shown("Gun"), last);
        EXPECT_EQ(shown("Shells"), last);
    }
    // The flags for the laid parts stay set even though the parts themselves are hidden once the
    // gun is there.
    EXPECT_TRUE(table.shotgunPart1 && table.shotgunPart2 && table.shotgunPart3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(shown("Table" + std::to_string(i))) << "the parts became the gun";
}

TEST_F(ShotgunTable, WantsThePlayerAndAPart) {
    DeliverShotgunParts& table = *this->table;
    events();
    inv->havegunDel2 = true;
    GameObject& stranger = make("Stranger");
    stranger.addComponent<BoxCollider>();
    // The part is in the inventory, so the missing player tag is the one thing that can stop it
    // from being laid down.
    table.onTriggerStay(*stranger.getComponent<Collider>());
    EXPECT_TRUE(inv->havegunDel2) << "only the player lays a part down";
    // Takes the part away again, so the player's visit now tests the empty hands alone.
    inv->havegunDel2 = false;
    table.onTriggerStay(on<Collider>("Player"));
    frames(1);
    EXPECT_EQ(countEvents(events(), "lay"), 0) << "empty-handed, nothing is laid";
    EXPECT_FALSE(table.shotgunPart1 || table.shotgunPart2 || table.shotgunPart3);
}

// ---------------------------------------------------------------- well winch

struct WinchCase {
    const char* name;
    bool mounted;
    bool held;
    const char* lookAt; // the tag of what the ray meets; "" for nothing
    bool turns;
    // True in the two rows where the mounted handle is in view, whether it is held or not: the
    // button is an offer to turn it.
    bool buttonShown;
    bool creaks; // the crank sound after the case's frames
};

void PrintTo(const WinchCase& c, std::ostream* os) {
    *os << c.name;
}

// The first row meets all the conditions for turning. Each of the others changes just one input,
// so a failure points to the condition that was missed.
const WinchCase kWinch[] = {
    {"CranksWhileHeld", true, true, "brunnsvev", true, true, true},
    {"ButtonOnlyWhenNotHeld", true, false, "brunnsvev", false, true, false},
    {"HandleNotMounted", false, true, "brunnsvev", false, false, false},
    {"LooksAtTheGravel", true, true, "grus", false, false, false},
    {"LooksAtSomethingPlain", true, true, "Untagged", false, false, false},
    {"LooksAtNothing", true, true, "", false, false, false},
    // Anything else in view leaves the crank sound as it was.
    {"LooksAtAnotherTag", true, true, "golv", false, false, true},
};

class WellWinch : public testing::WorldFixture, public ::testing::WithParamInterface<WinchCase> {
protected:
    // The eye looks along z straight at the handle, 2 m ahead at the same height. Drum and rope
    // stand a metre to the side and have no colliders, so the ray cannot meet them.
    void SetUp() override {
        addFloor(world);
        world.assets().addAudioClip({"creak", 1.0f, "effect", ""});
        loadText(R"({"objects": [
            {"name": "Eye", "position": [0, 1, 0]},
            {"name": "Handle", "tag": "brunnsvev", "position": [0, 1, 2], "components": {"BoxCollider": {}}},
            {"name": "Drum", "position": [1, 1, 2]},
            {"name": "Rope", "position": [1, 0, 2]},
            {"name": "Button", "active": false},
            {"name": "Sound", "components": {"AudioSource": {"loop": true}, "vevarBrunnLjud": {"vevLjud": "creak"}}},
            {"name": "Holder", "components": {"playerVevar": {"layerMask": 0, "brunnsVevButton": "Button",
             "doorRay": "Eye", "rope": "Rope", "winch": "Drum", "brunnsLjud": "Sound"}}},
            {"name": "Hold", "components": {"vevaBrunnsVev": {"brunnsVevScriptHolder": "Holder", "brunnsLjud": "Sound"}}}
            ]})");
        frames(1);
    }
    playerVevar& winch() { return on<playerVevar>("Holder"); }
    vevarBrunnLjud& creak() { return on<vevarBrunnLjud>("Sound"); }
};

// Sets up what is mounted, held and seen, runs one second, then checks drum, handle, rope, button
// and sound together.
TEST_P(WellWinch, TurnsOnlyWhileHeldOnTheMountedHandle) {
    const WinchCase& c = GetParam();
    // Start from a crank in full swing, as if the player had been turning it.
    creak().PlayerVevar = true;
    frames(1);
    // Without a crank already sounding, the rows that expect silence would pass even if nothing
    // had stopped it.
    ASSERT_TRUE(on<AudioSource>("Sound").isPlaying());
    // What the eye sees is changed on the handle itself: switched off, it leaves nothing for the
    // ray to meet, and with another tag it passes for something else in the same place.
    if (std::string(c.lookAt).empty())
        at("Handle").setActive(false);
    else
        at("Handle").setTag(c.lookAt);
    // A handle that is not mounted cannot have been turning, so this row starts with the crank
    // quiet.
    if (!c.mounted) creak().PlayerVevar = false;
    winch().vevInPlace = c.mounted;
    if (c.held)
        on<vevaBrunnsVev>("Hold").onPointerDown();
    else
        on<vevaBrunnsVev>("Hold").onPointerUp();
    // Kept from before the second runs, so the rope is measured by how far it has moved.
    const float ropeZ = at("Rope").transform().position().z;
    seconds(1.0);
    // Turned about its own z axis, a side of the drum swings round from x toward y.
    const Vec3 drumSide = at("Drum").transform().rotation() * Vec3(1, 0, 0);
    const Vec3 handleSide = at("Handle").transform().rotation() * Vec3(1, 0, 0);
    if (c.turns) {
        EXPECT_NEAR(math::angleBetween(drumSide, Vec3(1, 0, 0)), 100.0f, 3.0f) << "100 degrees a second";
        // The angle alone would be 100 degrees either way round. Turned the right way, the side
        // points to y = sin 100, about 0.98; the wrong way gives -0.98.
        EXPECT_GT(drumSide.y, 0.9f) << "turned about z, the right way round";
        EXPECT_NEAR(math::angleBetween(handleSide, Vec3(1, 0, 0)), 100.0f, 3.0f);
        // Half a metre in the second that has passed. The margin of 0.02 m allows for about 0.04 s
        // of turning.
        EXPECT_NEAR(at("Rope").transform().position().z, ropeZ - 0.5f, 0.02f)
            << "the rope runs back along itself";
    } else {
        EXPECT_NEAR(math::angleBetween(drumSide, Vec3(1, 0, 0)), 0.0f, 0.05f);
        EXPECT_NEAR(at("Rope").transform().position().z, ropeZ, 1e-5f);
    }
    EXPECT_EQ(shown("Button"), c.buttonShown);
    EXPECT_EQ(creak().PlayerVevar, c.creaks);
    EXPECT_EQ(on<AudioSource>("Sound").isPlaying(), c.creaks);
}

INSTANTIATE_TEST_SUITE_P(Cases, WellWinch, ::testing::ValuesIn(kWinch),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the plank over the hole

struct PlankCase {
    const char* name;
    bool carrying;
    bool holeOpen;
    bool plankAbout; // a plank lies somewhere to be fetched
    bool hintedBefore;
    // Which trigger handler is called. The highlight comes on by entering or staying, while the
    // hint belongs to entering alone.
    enum Event { Enter, Stay, Exit } event;
    // One value for three things that must agree, so the place button cannot show without the
    // outline and the inventory's flag.
    bool highlighted; // the outline, the inventory's flag and the place button
    bool hint;
};

void PrintTo(const PlankCase& c, std::ostream* os) {
    *os << c.name;
}

// The first three rows carry the plank. EmptyHandedAtTheOpenHole gets the hint, and the rows after
// it each change one of its inputs and must not get it.
const PlankCase kPlank[] = {
    {"CarriedUpToIt", true, true, false, false, PlankCase::Enter, true, false},
    {"CarriedWhileThere", true, true, false, false, PlankCase::Stay, true, false},
    {"CarriedAway", true, true, false, false, PlankCase::Exit, false, false},
    {"EmptyHandedAtTheOpenHole", false, true, true, false, PlankCase::Enter, false, true},
    {"NoPlankToFetch", false, true, false, false, PlankCase::Enter, false, false},
    {"FloorStillWhole", false, false, true, false, PlankCase::Enter, false, false},
    {"HintOnEnteringOnly", false, true, true, false, PlankCase::Stay, false, false},
    {"HintOnce", false, true, true, true, PlankCase::Enter, false, false},
};

class PlankOverHole : public testing::WorldFixture, public ::testing::WithParamInterface<PlankCase> {
protected:
    void SetUp() override {
        addFloor(world);
        inv = &add<InventoryController>(make("GameController"));
        inv->MaybeUsePlanksText = hidden("MaybeUsePlanksText");
        inv->highlightedPlanka = hidden("Outline");
        inv->highlightedPlankaTrigger = &make("HoleTrigger");
        inv->plankaHole = hidden("PlankAcross");
        inv->planka = hidden("PlankInHand");
        inv->placeObjectButton = hidden("PlaceButton");
        inv->dropObjectButton = &make("DropButton");
        GameObject& ring = make("Ring");
        inv->mittenRing = &add<Image>(ring);
        // The script sits on the very object that the inventory knows as the highlight's trigger,
        // so hiding that object after the plank is laid hides the hole's script with it.
        hole = &add<placePlanka>(*inv->highlightedPlankaTrigger);
        hole->gameController = inv;
        // The hole and the inventory point to the same outline and button: the hole shows them and
        // the inventory puts them away once the plank is laid.
        hole->highlightPlanka = inv->highlightedPlanka;
        hole->PlaceButton = inv->placeObjectButton;
        GameObject& player = make("Player");
        player.setTag("Player");
        add<BoxCollider>(player);
        frames(1);
    }
    GameObject& hidden(const std::string& name) {
        GameObject& o = make(name);
        o.setActive(false);
        return o;
    }
    InventoryController* inv = nullptr;
    placePlanka* hole = nullptr;
};

TEST_P(PlankOverHole, ShowsWhereThePlankGoesOrHintsAtOne) {
    const PlankCase& c = GetParam();
    inv->haveplanka = c.carrying;
    hole->holeOpen = c.holeOpen;
    hole->startText = c.hintedBefore;
    // The hint depends on a plank still lying somewhere, so one with this tag is added. It needs
    // no place near the hole.
    if (c.plankAbout) make("LoosePlank").setTag("plankawalk");
    Collider& player = on<Collider>("Player");
    // Enters first, so that the outline is showing. Leaving would otherwise have nothing to clear
    // and the case would pass by itself.
    if (c.event == PlankCase::Exit) hole->onTriggerEnter(player);
    switch (c.event) {
    case PlankCase::Enter:
        hole->onTriggerEnter(player);
        break;
    case PlankCase::Stay:
        hole->onTriggerStay(player);
        break;
    case PlankCase::Exit:
        hole->onTriggerExit(player);
        break;
    }
    EXPECT_EQ(shown("Outline"), c.highlighted);
    EXPECT_EQ(inv->plankaHighlighted, c.highlighted);
    EXPECT_EQ(shown("PlaceButton"), c.highlighted);
    EXPECT_EQ(shown("MaybeUsePlanksText"), c.hint);
    // Once set, the flag stays: it is true when the hint has just been given and also when it had
    // been given before.
    EXPECT_EQ(hole->startText, c.hint || c.hintedBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlankOverHole, ::testing::ValuesIn(kPlank),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the scene of PlankOverHole for plain tests. No row is bound to them, so GetParam() must not
// be called here or in SetUp.
class PlacingThePlank : public PlankOverHole {};

TEST_F(PlacingThePlank, LaysTheCarriedPlankAcrossOnlyWhereItIsShown) {
    inv->haveplanka = true;
    at("PlankInHand").setActive(true);
    // The plank is in hand but the hole was never entered, so nothing is highlighted and the call
    // must change nothing.
    inv->placePlankaHole();
    EXPECT_FALSE(shown("PlankAcross")) << "away from the hole the button does nothing";
    EXPECT_TRUE(inv->haveplanka);

    hole->onTriggerEnter(on<Collider>("Player"));
    // Set by hand in place of the button, so the check further down can show that placing the
    // plank clears it.
    inv->placeObject = true;
    inv->placePlankaHole();
    EXPECT_TRUE(shown("PlankAcross"));
    EXPECT_FALSE(shown("PlankInHand"));
    EXPECT_FALSE(inv->haveplanka);
    EXPECT_FALSE(inv->plankaHighlighted);
    EXPECT_FALSE(inv->placeObject);
    // With the trigger gone as well, the hole can no longer light up or give its hint after it has
    // been covered.
    for (const char* gone : {"Outline", "HoleTrigger", "PlaceButton", "DropButton", "Ring"})
        EXPECT_FALSE(shown(gone)) << gone;
}

// ---------------------------------------------------------------- one-shot triggers

class OneShot : public testing::WorldFixture {
protected:
    // Puts all the one-shot pieces into one scene, each test using its own. The animations do not
    // start by themselves, so one that is playing was started by its trigger. DoorTrigger names
    // itself as the object to remove.
    void SetUp() override {
        addFloor(world);
        world.assets().addAudioClip({"scrape", 1.0f, "effect", ""});
        world.assets().addAudioClip({"cough", 1.0f, "effect", ""});
        world.assets().addAudioClip({"hum", 3.0f, "effect", ""});
        loadText(R"({"objects": [
            {"name": "Player", "tag": "Player", "components": {"BoxCollider": {}}},
            {"name": "Dart", "tag": "arrow", "components": {"BoxCollider": {}}},
            {"name": "Box", "components": {"BoxCollider": {}}},
            {"name": "Lid", "components": {"BoxCollider": {}, "AudioSource": {},
             "Animation": {"clips": ["TunnelLock {\"length\": 1}"], "playAutomatically": false},
             "moveTunnellock": {"ObjectLjud": "scrape"}}},
            {"name": "SecretDoor", "components": {"Animation": {"clips": ["SecretDoorOpen {\"length\": 1}"],
             "playAutomatically": false}}},
            {"name": "DoorSound", "active": false},
            {"name": "DoorTrigger", "components": {"openSecretDoorTrigger": {"door": "SecretDoor",
             "doorljud": "DoorSound", "doorTrigger": "DoorTrigger"}}},
            {"name": "Painting", "components": {"BoxCollider": {}, "Rigidbody": {"isKinematic": true},
             "rivNerTavla": {}}},
            {"name": "Generator", "components": {"AudioSource": {"clip": "hum", "loop": true},
             "generatorSound": {"generatorStart": "cough", "generatorRun": "hum"}}}]})");
        frames(1);
        // Empties the log, so the tests count no sound from the setting up.
        events();
    }
};

TEST_F(OneShot, TheTunnelLidMovesOnceAndIsGoneTwentySecondsLater) {
    auto& lid = on<moveTunnellock>("Lid");
    lid.onTriggerEnter(on<Collider>("Box"));
    EXPECT_FALSE(lid.LockMoved) << "only the player moves it";
    lid.onTriggerEnter(on<Collider>("Player"));
    frames(1);
    EXPECT_TRUE(lid.LockMoved);
    EXPECT_TRUE(on<Animation>("Lid").isPlaying("TunnelLock"));
    std::vector<std::string> first = events();
    EXPECT_EQ(countEvents(first, "scrape"), 1);
    // Outlasts the one-second animation, so if it is found playing after the second touch, it must
    // have been started again.
    seconds(1.5);
    lid.onTriggerEnter(on<Collider>("Player"));
    frames(1);
    EXPECT_FALSE(on<Animation>("Lid").isPlaying("TunnelLock")) << "it moves once";
    EXPECT_EQ(countEvents(events(), "scrape"), 0);
    // Together with the 1.5 s before, this comes to 19.8 s and a couple of frames, just short of
    // the twenty. The 0.3 s that follow take it past.
    seconds(18.3);
    EXPECT_NE(world.findByPath("Lid"), nullptr);
    seconds(0.3);
    EXPECT_EQ(world.findByPath("Lid"), nullptr);
}

TEST_F(OneShot, TheSecretDoorOpensForThePlayerAndItsTriggerGoes) {
    auto& trigger = on<openSecretDoorTrigger>("DoorTrigger");
    trigger.onTriggerEnter(on<Collider>("Box"));
    // The box gets a full frame as well, so an opening that came a frame late would still be
    // noticed.
    frames(1);
    EXPECT_FALSE(shown("DoorSound"));
    trigger.onTriggerEnter(on<Collider>("Player"));
    frames(1);
    EXPECT_TRUE(on<Animation>("SecretDoor").isPlaying("SecretDoorOpen"));
    EXPECT_TRUE(shown("DoorSound"));
    EXPECT_EQ(world.findByPath("DoorTrigger"), nullptr);
}

TEST_F(OneShot, ThePaintingFallsForThePlayerOrADartOnly) {
    struct Case {
        const char* who;
        bool falls;
    };
    for (const Case& c : {Case{"Box", false}, Case{"Dart", true}, Case{"Player", true}}) {
        // Hangs the painting up again for each case, since a fall in the case before would have
        // left it loose.
        on<Rigidbody>("Painting").setKinematic(true);
        on<rivNerTavla>("Painting").onTriggerEnter(on<Collider>(c.who));
        EXPECT_EQ(!on<Rigidbody>("Painting").isKinematic(), c.falls) << c.who;
    }
}

TEST_F(OneShot, TheGeneratorCoughsThenHumsTwoSecondsLater) {
    on<generatorSound>("Generator").startGen();
    frames(1);
    EXPECT_EQ(countEvents(events(), "cough"), 1);
    // The cough has been logged, yet the source must not count as playing: that is kept for the
    // running loop.
    EXPECT_FALSE(on<AudioSource>("Generator").isPlaying());
    // Counted from the start, the checks fall at about 1.9 s and 2.05 s, on either side of the two
    // seconds.
    seconds(1.9);
    EXPECT_FALSE(on<AudioSource>("Generator").isPlaying());
    seconds(0.15);
    EXPECT_TRUE(on<AudioSource>("Generator").isPlaying()) << "the running loop";
}

} // namespace
} // namespace wendra
