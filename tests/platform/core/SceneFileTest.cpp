/*
 * Checks that JSON scene text becomes live objects, and that a file with a fault is turned away
 * whole with messages naming what is wrong. The SceneFiles fixture writes clips and prefabs into a
 * temporary folder and points the world's assets at it; tests then pass scene text straight in, or
 * write scene files there to be loaded by name. Lamp offers fields of many kinds for the loader to
 * fill, and LoadWatcher records the loads it was told of. BadSceneFile runs one test body over a
 * table of broken inputs, each paired with part of the message it must give.
 */
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/render/RenderSettings.h"
#include "support/WorldFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace wendra {
namespace {

class Lamp : public Component {
    WENDRA_COMPONENT(Lamp)
public:
    // The names listed here are the keys a scene may give under "Lamp". A key outside the list,
    // such as colour in the faulty file below, is refused as an unknown field.
    void describe(Fields& f) override {
        WENDRA_FIELDS(f, intensity, count, on, label, tint, offset, target, speaker, switches, hum);
        WENDRA_OPS(f, toggle);
    }
    void toggle() { on = !on; }
    float intensity = 1;
    int count = 0;
    bool on = false;
    std::string label;
    Color tint;
    Vec3 offset{0};
    Ref<GameObject> target;
    Ref<AudioSource> speaker;
    std::vector<Ref<GameObject>> switches;
    AudioClipRef hum;
};
// Scenes name this type by the text "Lamp", so the loader has to be able to look it up; a name it
// does not know is a fault of the file.
WENDRA_REGISTER_COMPONENT(Lamp);

// Remembers the build indices of the loads it was told of.
class LoadWatcher : public Component {
    WENDRA_COMPONENT(LoadWatcher)
public:
    // Appends rather than overwrites, so a test can tell one load from two and an empty list from
    // a load of index 0.
    void onSceneLoaded(int buildIndex) override { told.push_back(buildIndex); }
    std::vector<int> told;
};
WENDRA_REGISTER_COMPONENT(LoadWatcher);

class SceneFiles : public testing::WorldFixture {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Tests within one process share the name, which works because they run in turn and
        // TearDown removes the folder.
        dir = std::filesystem::temp_directory_path() / ("wendra-scene-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "prefabs");
        std::filesystem::create_directories(dir / "audio");
        // Shows both ways to give a clip: a bare number is its length in seconds, so hum is 2.5
        // long, while an object can give a kind as well.
        write("audio/clips.json", R"({"hum": 2.5, "click": {"length": 0.2, "kind": "click"}})");
        // Paths inside a prefab start from the prefab's root: "Leaf" on the Door is its child, and
        // "." on the Leaf means the Door, not the Leaf itself. The test of prefabs checks both
        // after the instance is renamed.
        write("prefabs/Door.json", R"({
            "name": "Door", "tag": "innerdoorClosed",
            "components": {"Lamp": {"label": "door lamp", "target": "Leaf"}},
            "children": [{"name": "Leaf", "position": [0.5, 0, 0],
                          "components": {"Lamp": {"target": "."}}}]
        })");
        // Set after the files are written, so that they are there whenever the assets come to read
        // them.
        world.assets().setRoot(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The folder must exist already: ofstream makes none, and a failed open throws nothing, so the
    // text would be lost without a word. The stream is a temporary that closes at the end of the
    // statement, so the file is complete when this returns.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    std::filesystem::path dir;
};

TEST_F(SceneFiles, LoadsObjectsFieldsReferencesAndPrefabs) {
    // One scene covers the ways values reach a field: plain values, references to objects that
    // come later in the file, a clip by name, and a prefab changed both by its own components and
    // by a patch addressed to a path inside it.
    loadText(R"({
      "world": {"fog": true, "fogEndDistance": 18},
      "objects": [
        {"name": "GameController", "components": {
            "Lamp": {"intensity": 2.5, "count": 3, "on": true, "label": "hall", "tint": [1, 0, 0, 0.5],
                     "offset": [1, 2, 3], "target": "Player/Head", "speaker": "Player",
                     "switches": ["Player", "door1/Leaf"], "hum": "hum"}}},
        {"name": "Player", "tag": "Player", "layer": 8, "position": [0, 1, 0],
         "components": {"AudioSource": {"clip": "click", "volume": 0.5}},
         "children": [{"name": "Head", "position": [0, 0.8, 0], "rotation": [0, 90, 0]}]},
        {"name": "door1", "prefab": "Door", "position": [4, 0, 0],
         "components": {"Lamp": {"intensity": 0.25}},
         "patch": {"Leaf": {"active": false}}}
      ]})");
    GameObject* gc = world.find("GameController");
    ASSERT_NE(gc, nullptr);
    auto* lamp = gc->getComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FLOAT_EQ(lamp->intensity, 2.5f);
    EXPECT_EQ(lamp->count, 3);
    EXPECT_TRUE(lamp->on);
    EXPECT_EQ(lamp->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(lamp->target.get(), world.findByPath("Player/Head"))
        << "a reference forward in the file resolves";
    // The file gives an object's path, but the field refers to a component, so it resolves to the
    // AudioSource on that object.
    EXPECT_EQ(lamp->speaker.get(), world.find("Player")->getComponent<AudioSource>());
    ASSERT_EQ(lamp->switches.size(), 2u);
    EXPECT_EQ(lamp->switches[1].get(), world.findByPath("door1/Leaf"));
    ASSERT_TRUE(lamp->hum);
    EXPECT_FLOAT_EQ(lamp->hum->length, 2.5f);
    EXPECT_TRUE(world.render().fog);
    EXPECT_FLOAT_EQ(world.render().fogEndDistance, 18);

    GameObject* player = world.find("Player");
    EXPECT_EQ(player->layer(), 8);
    // Positions in the file are relative to the parent: 1 for the Player and 0.8 for the Head make
    // 1.8.
    EXPECT_NEAR(world.findByPath("Player/Head")->transform().position().y, 1.8f, 1e-6);

    GameObject* door = world.find("door1");
    ASSERT_NE(door, nullptr) << "a prefab instance takes the name the scene gives it";
    EXPECT_EQ(door->tag(), "innerdoorClosed");
    auto* doorLamp = door->getComponent<Lamp>();
    EXPECT_FLOAT_EQ(doorLamp->intensity, 0.25f) << "the scene overrides the prefab's field";
    EXPECT_EQ(doorLamp->label, "door lamp") << "fields the scene leaves alone keep the prefab's value";
    GameObject* leaf = world.findByPath("door1/Leaf");
    EXPECT_EQ(doorLamp->target.get(), leaf) << "prefab references point into the instance";
    EXPECT_EQ(leaf->getComponent<Lamp>()->target.get(), door);
    EXPECT_FALSE(leaf->activeSelf()) << "patched";
    // The door stands at x = 4 and the prefab puts its Leaf at 0.5 from it.
    EXPECT_NEAR(leaf->transform().position().x, 4.5f, 1e-5);
}

TEST_F(SceneFiles, AFaultyFileIsRejectedWholeWithEveryFaultNamed) {
    try {
        // Six faults of different kinds sit in one file: a wrong type, an unknown field, a path to
        // nobody, an unknown clip, an unknown component type and a layer out of range. All must be
        // reported in one go, so loading may not stop at the first.
        loadText(R"({"objects": [
            {"name": "GameController", "components": {
                "Lamp": {"intensity": "bright", "colour": [1, 1, 1], "target": "Nobody", "hum": "no-such-clip"},
                "EnemyAIWendraTypo": {}}},
            {"name": "Player", "layer": 40}
        ]})",
                 "Scene.json");
        // FAIL returns from the test rather than throwing, so the catch below cannot swallow it.
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        std::string all = e.what();
        for (const char* want :
             {"Scene.json: GameController: Lamp.intensity: expected a number",
              "GameController: Lamp.colour: unknown field",
              "GameController: Lamp.target: no object at path \"Nobody\"",
              "no audio clip named \"no-such-clip\"", "unknown component type \"EnemyAIWendraTypo\"",
              "Player: layer: expected an integer 0..31"})
            EXPECT_NE(all.find(want), std::string::npos) << "missing: " << want << "\nin:\n" << all;
        EXPECT_EQ(e.faults().size(), 6u);
    }
    // findAny also sees inactive objects, so a hidden leftover would be caught too.
    EXPECT_EQ(world.findAny("GameController"), nullptr) << "nothing half-wired is left";
    EXPECT_EQ(world.findAny("Player"), nullptr);
}

std::string repeat(std::string_view s, int n) {
    std::string out;
    // n must not be negative: the cast would turn it into a huge size. Zero gives an empty string.
    out.reserve(s.size() * std::size_t(n));
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// A scene of one object named G whose Lamp has these fields.
std::string lamp(const std::string& fields) {
    // The argument is the inside of the Lamp object, without its braces. The text before it is 51
    // characters long and opens five levels, and the bad JSON cases count on that: after
    // "intensity": the value begins at column 65, and in a run of brackets from there level 129
    // falls at column 188. Changing this text moves the columns expected below.
    return R"({"objects": [{"name": "G", "components": {"Lamp": {)" + fields + "}}}]}";
}

// Objects named a, each the child of the one before, with a leaf at the bottom.
std::string chainOfChildren(int depth) {
    // The parents and the leaf make depth + 1 objects, and each parent adds two JSON levels. So 50
    // gives 51 objects, over the limit of 48, but only 2 + 2 * 50 + 1 = 103 JSON levels, under the
    // reader's 128, and the loader's own check must answer. At 50000 the reader stops first: 13
    // characters open two levels, 63 parents of 27 characters reach level 128 at column 1714, and
    // the next brace stands at column 1715.
    return R"({"objects": [)" + repeat(R"({"name": "a", "children": [)", depth) + R"({"name": "leaf"})" +
           repeat("]}", depth) + "]}";
}

// A file a player could be given that could never run, and what its refusal must say. The big ones
// are made when the case runs, so that none of them sits in the sources.
struct BadScene {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there; letters are enough.
    const char* name;
    std::function<std::string()> text;
    std::string fault; // part of one of its faults
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of BadScene.
void PrintTo(const BadScene& c, std::ostream* os) {
    *os << c.name; // never the text, which may be megabytes
}

// Adds the parameter to the SceneFiles fixture, so each case gets the clips, the Door and the
// clean-up of that fixture as well as the broken prefabs written here.
class BadSceneFile : public SceneFiles, public ::testing::WithParamInterface<BadScene> {
protected:
    void SetUp() override {
        // Must come first: it sets dir and makes the prefabs folder that the writes below need.
        SceneFiles::SetUp();
        std::filesystem::create_directories(dir / "scenes");
        // A real scene file outside the prefabs folder. The case that asks for "../scenes/Splash"
        // would reach it if the path were followed, so its refusal has to come from the name and
        // not from a missing file.
        write("scenes/Splash.json", R"({"objects": [{"name": "Logo"}]})");
        // Each of these two holds the other, so neither could ever be expanded to the end.
        write("prefabs/CycA.json", R"({"name": "CycA", "children": [{"name": "b", "prefab": "CycB"}]})");
        write("prefabs/CycB.json", R"({"name": "CycB", "children": [{"name": "a", "prefab": "CycA"}]})");
        // Chain0 holds Chain1 holds ... Chain19, each a prefab of its own.
        for (int i = 0; i < 20; ++i)
            write("prefabs/Chain" + std::to_string(i) + ".json",
                  R"({"name": "c", "children": [{"name": "n", "prefab": "Chain)" + std::to_string(i + 1) +
                      R"("}]})");
        // Chain19 names this one, so the chain ends in a real file and its depth is the fault, not
        // a missing prefab.
        write("prefabs/Chain20.json", R"({"name": "end"})");
        // A prefab forty objects tall: within the limit alone, past it under a deep parent.
        write("prefabs/Tall.json",
              repeat(R"({"name": "t", "children": [)", 39) + R"({"name": "top"})" + repeat("]}", 39));
    }
};

TEST_P(BadSceneFile, IsRefusedWholeNamingTheFault) {
    const BadScene& c = GetParam();
    // Built here, outside the try, so that only the load itself is expected to throw.
    std::string text = c.text();
    try {
        loadText(text);
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        std::string all = e.what();
        EXPECT_NE(all.find(c.fault), std::string::npos) << "missing: " << c.fault << "\nin:\n"
                                                        << all.substr(0, 4000);
        // Holds for each fault, not just the expected one: a megabyte string given for a number
        // must be quoted in part.
        for (auto& f : e.faults())
            EXPECT_LE(f.size(), 500u)
                << "a fault repeats the file rather than naming it: " << f.substr(0, 200);
        // A hundred faults at most, and one more line that counts the rest.
        EXPECT_LE(e.faults().size(), 101u);
    }
    // Looks at all objects rather than at a name, since the cases use different names and some
    // give none that could be found.
    EXPECT_TRUE(world.allObjects().empty()) << "nothing of the file stays";
}

// Each row pairs a broken input with the start or a part of its message, file name and object path
// included. The rows on numbers fail at different stages: 1e400 is past any double and stops the
// reader at its column, while -1e39 is a good double and is refused at the field, whose float ends
// near 3.4e38. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadSceneFile,
    ::testing::Values(
        // Nesting: the reader stops a chain long before the loader's recursion could go deep.
        BadScene{"ChildrenFiftyThousandDeep", [] { return chainOfChildren(50000); },
                 "test.json: bad JSON at line 1, column 1715: lists and objects nested more than 128 deep"},
        BadScene{"ValueHundredThousandDeep",
                 [] { return lamp(R"("intensity": )" + repeat("[", 100000) + repeat("]", 100000)); },
                 "test.json: bad JSON at line 1, column 188: lists and objects nested more than 128 deep"},
        BadScene{"ChildrenFiftyDeep", [] { return chainOfChildren(50); },
                 ": objects nested more than 48 deep"},
        BadScene{"PrefabPartsPastTheDepth",
                 [] {
                     // Twenty parents and the forty levels of Tall make 60, over the limit of 48,
                     // though neither part is too deep alone. The fault is therefore laid on the
                     // object that brings the prefab in.
                     return R"({"objects": [)" + repeat(R"({"name": "a", "children": [)", 20) +
                            R"({"name": "tall", "prefab": "Tall"})" + repeat("]}", 20) + "]}";
                 },
                 "test.json: a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/tall: objects nested more than 48 deep "
                 "with the parts of prefab \"Tall\""},
        BadScene{"PrefabsTwentyDeep", [] { return R"({"objects": [{"name": "c", "prefab": "Chain0"}]})"; },
                 "Chain14.json: c/n: prefabs nested more than 16 deep: \"Chain0\" -> \"Chain1\" -> "},
        // Values are named in part, however large they are.
        BadScene{"WrongTypeDeepValue",
                 [] { return lamp(R"("intensity": )" + repeat("[", 100) + repeat("]", 100)); },
                 "test.json: G: Lamp.intensity: expected a number, got [[[[...]]]]"},
        BadScene{"WrongTypeLongString",
                 [] { return lamp(R"("intensity": ")" + std::string(1 << 20, 'x') + "\""); },
                 "test.json: G: Lamp.intensity: expected a number, got \"xxxxxxxxxx"},
        BadScene{"LongName",
                 [] { return R"({"objects": [{"name": ")" + std::string(100000, 'n') + R"("}]})"; },
                 "test.json: name: expected a string of at most 256 characters, got \"nnnn"},
        // Numbers that do not fit.
        BadScene{"NumberPastADouble", [] { return lamp(R"("intensity": 1e400)"); },
                 "test.json: bad JSON at line 1, column 65: a number too large for a double"},
        BadScene{"NumberPastAFloat", [] { return lamp(R"("intensity": -1e39)"); },
                 "test.json: G: Lamp.intensity: a number too large: -1e+39 does not fit a float"},
        BadScene{"VectorPastAFloat", [] { return lamp(R"("offset": [0, 1e39, 0])"); },
                 "test.json: G: Lamp.offset: a number too large: 1e+39 does not fit a float"},
        BadScene{
            "IntegerPastSixtyFourBits",
            [] {
                // This is 2^64 - 1, above the largest signed 64-bit integer; a plain cast would
                // read it as -1. The two rows after it use 4294967301, which is 2^32 + 5: cut to
                // 32 bits it would pass as a harmless 5, both as a count and as a layer.
                return R"({"objects": [{"name": "T", "components": {"Text": {"fontSize": 18446744073709551615}}}]})";
            },
            "test.json: T: Text.fontSize: an integer too large: 18446744073709551615"},
        BadScene{"IntegerPastAnInt", [] { return lamp(R"("count": 4294967301)"); },
                 "test.json: G: Lamp.count: integer out of range"},
        BadScene{"LayerPastThirtyTwoBits",
                 [] { return R"({"objects": [{"name": "T", "layer": 4294967301}]})"; },
                 "test.json: T: layer: expected an integer 0..31, got 4294967301"},
        // Bodies the physics could not build.
        BadScene{
            "ZeroScale",
            [] {
                // One flat axis is enough to refuse the scale: 0 is below the least size of
                // 0.0001, though the other two parts are in range.
                return R"({"objects": [{"name": "F", "scale": [1, 0, 1], "components": {"BoxCollider": {}}}]})";
            },
            "test.json: F: scale: each part must be from 0.0001 to 10000 either way, got (1, 0, 1)"},
        BadScene{
            "MoverWithoutRadius",
            [] { return R"({"objects": [{"name": "P", "components": {"CharacterMover": {"radius": 0}}}]})"; },
            "test.json: P: CharacterMover.radius: must be above 0 and at most 1e+05, got 0"},
        BadScene{"NegativeMass",
                 [] { return R"({"objects": [{"name": "B", "components": {"Rigidbody": {"mass": -3}}}]})"; },
                 "test.json: B: Rigidbody.mass: must be above 0 and at most 1e+06, got -3"},
        BadScene{
            "NegativeBoxSize",
            [] {
                // Only the sign is wrong here. A size of 0 is allowed, as the test of the limits
                // shows, unlike a scale of 0.
                return R"({"objects": [{"name": "B", "components": {"BoxCollider": {"size": [1, -2, 1]}}}]})";
            },
            "test.json: B: BoxCollider.size: each part must be at least 0 and at most 1e+05, got (1, -2, 1)"},
        BadScene{
            "HugeBox",
            [] {
                // 1e30 fits a float, so the check for numbers too large lets it through and the
                // field's own range, up to 1e5, has to stop it.
                return R"({"objects": [{"name": "B", "components": {"BoxCollider": {"size": [1e30, 1, 1e30]}}}]})";
            },
            "test.json: B: BoxCollider.size: each part must be at least 0 and at most 1e+05"},
        BadScene{"NegativeSpeed",
                 [] { return R"({"objects": [{"name": "W", "components": {"NavAgent": {"speed": -1}}}]})"; },
                 "test.json: W: NavAgent.speed: must be at least 0 and at most 1e+05, got -1"},
        BadScene{
            "NegativeFieldOfView",
            [] { return R"({"objects": [{"name": "C", "components": {"Camera": {"fieldOfView": -60}}}]})"; },
            "test.json: C: Camera.fieldOfView: must be above 0 and below 180, got -60"},
        // Navigation the mesh could not be built for.
        BadScene{"AgentRadiusPastAnInt",
                 [] { return R"({"world": {"navigation": {"agentRadius": 1e9}}, "objects": []})"; },
                 "test.json: world.navigation.agentRadius: must be above 0 and at most 10, got 1e+09"},
        BadScene{"NegativeAgentRadius",
                 [] { return R"({"world": {"navigation": {"agentRadius": -0.5}}, "objects": []})"; },
                 "test.json: world.navigation.agentRadius: must be above 0 and at most 10, got -0.5"},
        BadScene{"AgentShorterThanItsVoxels",
                 [] { return R"({"world": {"navigation": {"agentHeight": 0.2}}, "objects": []})"; },
                 "test.json: world.navigation: agentHeight must be at least three cellHeight"},
        BadScene{
            "FloorsTooFarApart",
            [] {
                // Each floor is small; the distance between them is the fault. F reaches from -5
                // to 5 and G, a box one unit wide, to 900.5, so together they span 905.5 each way,
                // and the message names G.
                return R"({"objects": [{"name": "F", "components": {"BoxCollider": {"size": [10, 1, 10]}}},
                                 {"name": "G", "position": [900, 0, 900], "components": {"BoxCollider": {}}}]})";
            },
            "test.json: G: the navigation mesh cannot be built: the walkable geometry spans 905.5 by 905.5 "
            "m"},
        // Prefabs.
        BadScene{"PrefabCycle", [] { return R"({"objects": [{"name": "T", "prefab": "CycA"}]})"; },
                 "CycB.json: CycB/a: prefab \"CycA\" contains itself: \"CycA\" -> \"CycB\" -> \"CycA\""},
        BadScene{"PrefabOutsideItsFolder",
                 [] { return R"({"objects": [{"name": "T", "prefab": "../scenes/Splash"}]})"; },
                 "test.json: T: prefab \"../scenes/Splash\" is no name of a file under the prefabs folder"},
        BadScene{"PrefabFromTheRoot", [] { return R"({"objects": [{"name": "T", "prefab": "/Door"}]})"; },
                 "test.json: T: prefab \"/Door\" is no name of a file under the prefabs folder"},
        // Keys.
        BadScene{"KeyGivenTwice", [] { return lamp(R"("intensity": 1, "count": 2, "intensity": 3)"); },
                 "test.json: bad JSON: \"intensity\" is given twice in one object (at "
                 "objects[0].components.Lamp)"},
        BadScene{"KeyGivenTwiceInAManyKeyedObject",
                 [] {
                     std::string keys;
                     // Each key ends with a comma and a space, so the repeated k500 can follow
                     // directly. With a thousand keys before it, this covers objects far larger
                     // than the row above.
                     for (int i = 0; i < 1000; ++i)
                         keys += "\"k" + std::to_string(i) + "\": 1, ";
                     return R"({"objects": [{"name": "K", )" + keys + R"("k500": 2}]})";
                 },
                 "test.json: bad JSON: \"k500\" is given twice in one object (at objects[0])"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

TEST_F(SceneFiles, AFileOfManyFaultsListsTheFirstHundredAndCountsTheRest) {
    std::string keys;
    // The comma goes before each key but the first, since a trailing one would be bad JSON and
    // hide the faults wanted here.
    for (int i = 0; i < 100000; ++i)
        keys += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
    try {
        loadText(R"({"objects": [{"name": "K", )" + keys + "}]}");
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        // None of the 100000 keys is known, so there are as many faults: k0 to k99 are listed in
        // file order, and one last line counts the remaining 99900.
        ASSERT_EQ(e.faults().size(), 101u);
        EXPECT_EQ(e.faults().front(), "test.json: K: unknown key \"k0\"");
        EXPECT_EQ(e.faults()[99], "test.json: K: unknown key \"k99\"");
        EXPECT_EQ(e.faults().back(), "... and 99900 faults more");
    }
}

TEST_F(SceneFiles, TheLimitsLeaveRoomForWhatScenesNeed) {
    // The deepest hierarchy a file may give, many siblings, and values at the edges of their ranges.
    std::string siblings;
    // The number in the name keeps the siblings apart, and the comma is again left out before the
    // first.
    for (int i = 0; i < 20000; ++i)
        siblings += (i ? R"(, {"name": "s)" : R"({"name": "s)") + std::to_string(i) + "\"}";
    // 47 parents and the leaf are 48 objects, exactly the limit. The loads here add to the world
    // rather than replace what is there: the checks at the end find objects from all four.
    loadText(chainOfChildren(47));
    loadText(R"({"objects": [{"name": "Many", "children": [)" + siblings + "]}]}");
    // Values at or just inside the limits the bad cases go past: radius 10, layer 31, mass 1e6,
    // box sizes 0 and 1e5, scales 0.0001 and 10000, and a field of view just below 180.
    loadText(R"({"world": {"navigation": {"agentRadius": 10, "agentSlope": 89.9}},
                 "objects": [{"name": "Body", "scale": [0.0001, 1, 10000], "layer": 31, "components": {
                     "Rigidbody": {"mass": 1e6}, "BoxCollider": {"size": [0, 1e5, 1]},
                     "Camera": {"fieldOfView": 179.5}, "Text": {"fontSize": 1000}}}]})");
    // The lowest 32-bit integer, floats just short of the largest at either sign, and 1e-45, which
    // is so small that it rounds to the least float above zero and must not count as a fault.
    loadText(lamp(R"("intensity": 3.4e38, "count": -2147483648, "offset": [-3.4e38, 0, 1e-45])"));
    EXPECT_NE(world.findByPath(repeat("a/", 47) + "leaf"), nullptr);
    EXPECT_EQ(world.find("Many")->transform().children().size(), 20000u);
    EXPECT_EQ(on<Rigidbody>("Body").mass, 1e6f);
    EXPECT_EQ(on<Lamp>("G").count, -2147483648);
    EXPECT_FLOAT_EQ(on<Lamp>("G").intensity, 3.4e38f);
}

TEST_F(SceneFiles, ABuildListWithoutAUsableSceneIsAFaultOfItsFile) {
    std::filesystem::create_directories(dir / "scenes");
    // Returns the text of the fault, or an empty string when the list is accepted. Each call uses
    // a new World, so a list read by one call cannot answer for the next.
    auto faults = [&](const std::string& list) {
        write("scenes/build.json", list);
        World fresh;
        fresh.assets().setRoot(dir);
        try {
            fresh.scenes().buildList();
        } catch (const SceneError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(faults(R"({"scenes": []})").find("build.json: the build list names no scene"),
              std::string::npos);
    // Two bad entries follow a good one, and both must be named in the same error.
    std::string stray = faults(R"({"scenes": ["Splash", "../Menu", 3]})");
    EXPECT_NE(stray.find("build.json: scenes: \"../Menu\" is no name of a scene file"), std::string::npos)
        << stray;
    EXPECT_NE(stray.find("build.json: scenes: 3 is no name of a scene file"), std::string::npos) << stray;
    EXPECT_NE(faults(R"({"scenes": "Splash"})").find("expected {\"scenes\": [names]}"), std::string::npos);
    // A name may lead into a subfolder. Neither scene file exists in this test, so the list is
    // judged by its names alone.
    EXPECT_EQ(faults(R"({"scenes": ["Splash", "house/Cellar"]})"), "");
}

TEST_F(SceneFiles, BadJsonNamesTheLine) {
    try {
        loadText("{\"objects\": [\n  {\"name\": \"A\",}\n]}", "Menu.json");
        FAIL();
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("Menu.json: bad JSON at line 2"), std::string::npos) << e.what();
    }
}

TEST_F(SceneFiles, AnEmptyReferenceReadsNullAndItsFirstUseIsReportedOnce) {
    // Lamp is given without a speaker, so the reference stays empty. The loader still names it
    // after its object, component and field, and the report uses that name.
    loadText(R"({"objects": [{"name": "GameController", "components": {"Lamp": {}}}]})");
    auto* lamp = world.find("GameController")->getComponent<Lamp>();
    // Testing the reference is not a use: only the calls through it below may be reported, and the
    // two of them just once.
    EXPECT_FALSE(lamp->speaker);
    lamp->speaker->setVolume(0.2f);
    lamp->speaker->setVolume(0.3f);
    int reports = 0;
    for (auto& l : events())
        reports += l.find("null reference used: GameController.Lamp.speaker") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(SceneFiles, ABuildListSceneLoadsAtTheEndOfTheFrame) {
    write("scenes/build.json", R"({"scenes": ["Splash", "Menu"]})");
    std::filesystem::create_directories(dir / "scenes");
    write("scenes/build.json", R"({"scenes": ["Splash", "Menu"]})");
    write("scenes/Splash.json", R"({"objects": [{"name": "Logo"}]})");
    write("scenes/Menu.json", R"({"objects": [{"name": "Buttons"}]})");
    // Loads at once, without a frame. The index comes from the place in the build list, so Splash
    // is 0 and Menu is 1.
    world.scenes().loadSceneNow("Splash");
    EXPECT_EQ(world.scenes().currentIndex(), 0);
    world.scenes().loadScene("Menu");
    EXPECT_NE(world.find("Logo"), nullptr) << "the request waits for the end of the frame";
    frames(1);
    EXPECT_EQ(world.find("Logo"), nullptr);
    EXPECT_NE(world.find("Buttons"), nullptr);
    EXPECT_EQ(world.scenes().currentName(), "Menu");
    EXPECT_EQ(world.scenes().currentIndex(), 1);
    // This scene is neither in the build list nor on disk.
    EXPECT_THROW(world.scenes().loadSceneNow("Nowhere"), SceneError);
}

TEST_F(SceneFiles, ObjectsFromTextJoinTheSceneAndASceneFromTextReplacesIt) {
    std::filesystem::create_directories(dir / "scenes");
    write("scenes/build.json", R"({"scenes": ["Splash", "Menu"]})");
    write("scenes/Splash.json", R"({"objects": [{"name": "Logo", "components": {"LoadWatcher": {}}}]})");
    world.scenes().loadSceneNow("Splash");
    Ref<GameObject> logo = world.find("Logo");
    // Made after the load of Splash, so its watcher has not heard of that one and should later
    // hold a single entry.
    world.dontDestroyOnLoad(make("Kept"));
    auto& kept = add<LoadWatcher>(at("Kept"));
    // Reading the events also clears them. Dropping those of the first load here lets the check
    // below show that joining objects logs nothing.
    events();

    // Joins objects to the running scene: Logo stays, and the current name and the load count do
    // not change.
    auto roots = world.scenes().addObjects(
        R"({"objects": [{"name": "Extra", "components": {"LoadWatcher": {}}}]})", "extra.json");
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_EQ(world.find("Extra"), roots[0]) << "woken at once";
    EXPECT_TRUE(on<LoadWatcher>("Extra").awoken());
    EXPECT_TRUE(logo);
    EXPECT_EQ(world.scenes().currentName(), "Splash");
    EXPECT_EQ(world.scenes().loadCount(), 1);
    EXPECT_TRUE(on<LoadWatcher>("Extra").told.empty()) << "joining objects is not a load";
    // A scene's own objects are told of the load that brought them, with Splash's index, and the
    // joining of Extra adds no second entry.
    EXPECT_EQ(on<LoadWatcher>("Logo").told, std::vector<int>{0});
    EXPECT_TRUE(events().empty());
    EXPECT_THROW(world.scenes().addObjects(R"({"objects": [{"name": "Bad", "components": {"Nope": {}}}]})",
                                           "bad.json"),
                 SceneError);
    EXPECT_EQ(world.findAny("Bad"), nullptr) << "rejected whole";

    Ref<GameObject> extra = world.find("Extra");
    // The text comes from here, but the name Menu is in the build list, so the load counts as
    // index 1 although no Menu.json was written. Extra, which had joined Splash, goes with it;
    // Kept stays.
    world.scenes().loadSceneText(R"({"objects": [{"name": "Buttons"}]})", "Menu");
    EXPECT_FALSE(logo);
    EXPECT_FALSE(extra);
    EXPECT_NE(world.find("Buttons"), nullptr);
    EXPECT_NE(world.find("Kept"), nullptr);
    EXPECT_EQ(kept.told, std::vector<int>{1}) << "the build list's index of the scene that came in";
    EXPECT_EQ(world.scenes().currentName(), "Menu");
    // One line in all since the last reading: the rejected addObjects left none. The time is 0.00
    // because no frame has run.
    EXPECT_EQ(events(), std::vector<std::string>{"t=0.00 scene Menu"});
}

} // namespace
} // namespace wendra
