#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/render/RenderSettings.h"
#include "support/WorldFixture.h"

#include <filesystem>
#include <fstream>

namespace wendra {
namespace {

class Lamp : public Component {
    WENDRA_COMPONENT(Lamp)
public:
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
WENDRA_REGISTER_COMPONENT(Lamp);

// Remembers the build indices of the loads it was told of.
class LoadWatcher : public Component {
    WENDRA_COMPONENT(LoadWatcher)
public:
    void onSceneLoaded(int buildIndex) override { told.push_back(buildIndex); }
    std::vector<int> told;
};
WENDRA_REGISTER_COMPONENT(LoadWatcher);

class SceneFiles : public testing::WorldFixture {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("wendra-scene-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "prefabs");
        std::filesystem::create_directories(dir / "audio");
        write("audio/clips.json", R"({"hum": 2.5, "click": {"length": 0.2, "kind": "click"}})");
        write("prefabs/Door.json", R"({
            "name": "Door", "tag": "innerdoorClosed",
            "components": {"Lamp": {"label": "door lamp", "target": "Leaf"}},
            "children": [{"name": "Leaf", "position": [0.5, 0, 0],
                          "components": {"Lamp": {"target": "."}}}]
        })");
        world.assets().setRoot(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    std::filesystem::path dir;
};

TEST_F(SceneFiles, LoadsObjectsFieldsReferencesAndPrefabs) {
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
    EXPECT_EQ(lamp->speaker.get(), world.find("Player")->getComponent<AudioSource>());
    ASSERT_EQ(lamp->switches.size(), 2u);
    EXPECT_EQ(lamp->switches[1].get(), world.findByPath("door1/Leaf"));
    ASSERT_TRUE(lamp->hum);
    EXPECT_FLOAT_EQ(lamp->hum->length, 2.5f);
    EXPECT_TRUE(world.render().fog);
    EXPECT_FLOAT_EQ(world.render().fogEndDistance, 18);

    GameObject* player = world.find("Player");
    EXPECT_EQ(player->layer(), 8);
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
    EXPECT_NEAR(leaf->transform().position().x, 4.5f, 1e-5);
}

TEST_F(SceneFiles, AFaultyFileIsRejectedWholeWithEveryFaultNamed) {
    try {
        loadText(R"({"objects": [
            {"name": "GameController", "components": {
                "Lamp": {"intensity": "bright", "colour": [1, 1, 1], "target": "Nobody", "hum": "no-such-clip"},
                "EnemyAIWendraTypo": {}}},
            {"name": "Player", "layer": 40}
        ]})",
                 "Scene.json");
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
    EXPECT_EQ(world.findAny("GameController"), nullptr) << "nothing half-wired is left";
    EXPECT_EQ(world.findAny("Player"), nullptr);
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
    loadText(R"({"objects": [{"name": "GameController", "components": {"Lamp": {}}}]})");
    auto* lamp = world.find("GameController")->getComponent<Lamp>();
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
    world.scenes().loadSceneNow("Splash");
    EXPECT_EQ(world.scenes().currentIndex(), 0);
    world.scenes().loadScene("Menu");
    EXPECT_NE(world.find("Logo"), nullptr) << "the request waits for the end of the frame";
    frames(1);
    EXPECT_EQ(world.find("Logo"), nullptr);
    EXPECT_NE(world.find("Buttons"), nullptr);
    EXPECT_EQ(world.scenes().currentName(), "Menu");
    EXPECT_EQ(world.scenes().currentIndex(), 1);
    EXPECT_THROW(world.scenes().loadSceneNow("Nowhere"), SceneError);
}

TEST_F(SceneFiles, ObjectsFromTextJoinTheSceneAndASceneFromTextReplacesIt) {
    std::filesystem::create_directories(dir / "scenes");
    write("scenes/build.json", R"({"scenes": ["Splash", "Menu"]})");
    write("scenes/Splash.json", R"({"objects": [{"name": "Logo", "components": {"LoadWatcher": {}}}]})");
    world.scenes().loadSceneNow("Splash");
    Ref<GameObject> logo = world.find("Logo");
    world.dontDestroyOnLoad(make("Kept"));
    auto& kept = add<LoadWatcher>(at("Kept"));
    events();

    auto roots = world.scenes().addObjects(
        R"({"objects": [{"name": "Extra", "components": {"LoadWatcher": {}}}]})", "extra.json");
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_EQ(world.find("Extra"), roots[0]) << "woken at once";
    EXPECT_TRUE(on<LoadWatcher>("Extra").awoken());
    EXPECT_TRUE(logo);
    EXPECT_EQ(world.scenes().currentName(), "Splash");
    EXPECT_EQ(world.scenes().loadCount(), 1);
    EXPECT_TRUE(on<LoadWatcher>("Extra").told.empty()) << "joining objects is not a load";
    EXPECT_EQ(on<LoadWatcher>("Logo").told, std::vector<int>{0});
    EXPECT_TRUE(events().empty());
    EXPECT_THROW(world.scenes().addObjects(R"({"objects": [{"name": "Bad", "components": {"Nope": {}}}]})",
                                           "bad.json"),
                 SceneError);
    EXPECT_EQ(world.findAny("Bad"), nullptr) << "rejected whole";

    Ref<GameObject> extra = world.find("Extra");
    world.scenes().loadSceneText(R"({"objects": [{"name": "Buttons"}]})", "Menu");
    EXPECT_FALSE(logo);
    EXPECT_FALSE(extra);
    EXPECT_NE(world.find("Buttons"), nullptr);
    EXPECT_NE(world.find("Kept"), nullptr);
    EXPECT_EQ(kept.told, std::vector<int>{1}) << "the build list's index of the scene that came in";
    EXPECT_EQ(world.scenes().currentName(), "Menu");
    EXPECT_EQ(events(), std::vector<std::string>{"t=0.00 scene Menu"});
}

} // namespace
} // namespace wendra
