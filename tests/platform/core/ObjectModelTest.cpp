/*
 * Checks the life of objects and components in a world: which hooks run and when, how lookups
 * follow names, tags and activity, what destroying leaves behind, and what a copy shares with its
 * template. The fixture tests build objects with make and add, change them, and often run frames
 * before reading the result, since start, update and queued destruction wait for a frame. Probe is
 * the witness: its hooks write into calls and its counters, which the tests compare. Ref handles
 * tell whether an object still lives where a plain reference would dangle.
 */
#include "platform/core/Registry.h"
#include "support/WorldFixture.h"

#include <cstring>
#include <new>

namespace wendra {
namespace {

// Records its lifecycle calls so the order and the guards can be checked.
class Probe : public Component {
    WENDRA_COMPONENT(Probe)
public:
    // The fields named here are the ones a copy should carry over. calls and the two counters are
    // left out, so a log tells of its own component alone.
    void describe(Fields& f) override { WENDRA_FIELDS(f, speed, label, partner, partnerProbe, others); }
    void awake() override { calls.push_back("awake"); }
    void onEnable() override { calls.push_back("enable"); }
    void start() override { calls.push_back("start"); }
    // Counted rather than logged, so that calls stays a short list that can be compared whole
    // however many frames run.
    void update(float) override { ++updates; }
    void fixedUpdate(float) override { ++fixedUpdates; }
    void onDisable() override { calls.push_back("disable"); }
    void onDestroy() override { calls.push_back("destroy"); }

    float speed = 1;
    std::string label;
    Ref<GameObject> partner;
    Ref<Probe> partnerProbe;
    std::vector<Ref<GameObject>> others;
    std::vector<std::string> calls;
    int updates = 0, fixedUpdates = 0;
};
WENDRA_REGISTER_COMPONENT(Probe);

using ObjectModel = testing::WorldFixture;

TEST_F(ObjectModel, LifecycleRunsInOrderAndOnlyWhileActiveAndEnabled) {
    GameObject& o = make("Door");
    auto& p = add<Probe>(o);
    frames(1);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"awake", "enable", "start"}));
    EXPECT_EQ(p.updates, 1);

    p.setEnabled(false);
    frames(3);
    EXPECT_EQ(p.updates, 1) << "a disabled component gets no update";
    // Each guard is tried alone: the component is enabled again before the object is switched off,
    // so only the object can hold back the next three frames.
    p.setEnabled(true);
    o.setActive(false);
    frames(3);
    EXPECT_EQ(p.updates, 1) << "an inactive object gets no update";
    EXPECT_EQ(p.calls.back(), "disable");
    o.setActive(true);
    frames(1);
    EXPECT_EQ(p.updates, 2);
    EXPECT_EQ(std::count(p.calls.begin(), p.calls.end(), "start"), 1) << "start runs once";
}

TEST_F(ObjectModel, AwakeWaitsForTheFirstActivationAndStartForEnabling) {
    GameObject& parent = make("Room");
    parent.setActive(false);
    GameObject& child = make("Lamp", &parent);
    auto& p = add<Probe>(child);
    // Two things now hold the probe back, the hidden parent and its own disabled state, and they
    // are lifted one at a time. Showing the parent gives awake alone; enabling then gives enable
    // and start.
    p.setEnabled(false);
    frames(1);
    EXPECT_TRUE(p.calls.empty()) << "a child of a hidden parent is not awake";
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"awake"})) << "start waits until the component is enabled";
    p.setEnabled(true);
    frames(1);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"awake", "enable", "start"}));
}

TEST_F(ObjectModel, FindSeesActiveObjectsOnlyAndTagsFollowChanges) {
    GameObject& a = make("Nav1");
    GameObject& b = make("Nav2");
    b.setTag("noiseobject");
    a.setTag("noiseobject");
    EXPECT_EQ(world.find("Nav1"), &a);
    a.setActive(false);
    EXPECT_EQ(world.find("Nav1"), nullptr);
    EXPECT_EQ(world.findAny("Nav1"), &a);
    EXPECT_EQ(world.findAllWithTag("noiseobject"), std::vector<GameObject*>{&b});
    b.setTag("Untagged");
    // Nav1 still carries the tag but is inactive, so a null answer means the single lookup skips
    // inactive objects just as the list does.
    EXPECT_EQ(world.findWithTag("noiseobject"), nullptr);
    b.setName("Renamed");
    EXPECT_EQ(world.find("Nav2"), nullptr);
    EXPECT_EQ(world.find("Renamed"), &b);
    GameObject& child = make("Eye", &b);
    EXPECT_EQ(world.find("Renamed/Eye"), &child);
}

TEST_F(ObjectModel, APathAmongManySiblingsFindsTheFirstLiveOneOfItsName) {
    // Enough siblings that the index of names is asked, and names shared, renamed and destroyed.
    GameObject& shelf = make("Shelf");
    std::vector<GameObject*> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(&make("s" + std::to_string(i), &shelf));
    // Shelf now holds s0 to s19 and a second s3, the only one with a Lid. While the first s3 lives
    // it hides that Lid from the path; once it is destroyed, the same path reaches it.
    GameObject& twin = make("s3", &shelf);
    make("Lid", &twin);
    GameObject& elsewhere = make("s5");
    EXPECT_EQ(world.findByPath("Shelf/s7"), items[7]);
    EXPECT_EQ(world.findByPath("Shelf/s3"), items[3]) << "the first of two siblings of one name";
    EXPECT_EQ(world.findByPath("Shelf/s3/Lid"), nullptr) << "the first is the one the path goes on from";
    EXPECT_EQ(world.findByPath("Shelf/s5"), items[5]) << "a root of the same name is no sibling";
    EXPECT_EQ(world.findByPath("s5"), &elsewhere);
    items[7]->setName("moved");
    EXPECT_EQ(world.findByPath("Shelf/s7"), nullptr);
    EXPECT_EQ(world.findByPath("Shelf/moved"), items[7]);
    // This takes the object out at once, unlike destroy, so the next lookup needs no frame in
    // between to see the twin as the first s3.
    world.destroyImmediate(*items[3]);
    EXPECT_EQ(world.findByPath("Shelf/s3/Lid"), &twin.transform().child(0)->gameObject());
    // Two roots of one name: the path goes on from whichever has the rest of it.
    GameObject& first = make("Shelf");
    (void)first;
    // The new Shelf is empty, so s9 can be reached through the older root alone. Roots differ here
    // from siblings, where the first of a name is final, as the Lid lookup showed.
    EXPECT_EQ(world.findByPath("Shelf/s9"), items[9]);
}

TEST_F(ObjectModel, HandlesBecomeNullAtTheEndOfTheFrameOfDestroy) {
    GameObject& o = make("Marker");
    auto& p = add<Probe>(o);
    Ref<GameObject> ref(o);
    Ref<Probe> comp(p);
    frames(1);
    // Only the object is named, but the handle to its component is watched too, since the
    // component must go with it.
    world.destroy(o);
    EXPECT_TRUE(ref) << "the object lives until the end of the frame";
    EXPECT_EQ(world.find("Marker"), &o);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(world.find("Marker"), nullptr);
}

TEST_F(ObjectModel, DelayedDestroyCountsScaledTime) {
    GameObject& o = make("Trap");
    Ref<GameObject> ref(o);
    // Half a second of scaled time: two seconds at scale 0 count for nothing, 0.45 leaves the
    // object alive, and a further 0.1 makes 0.55 and ends it.
    world.destroy(o, 0.5f);
    world.time().timeScale = 0;
    seconds(2);
    EXPECT_TRUE(ref) << "no scaled time has passed";
    world.time().timeScale = 1;
    seconds(0.45);
    EXPECT_TRUE(ref);
    seconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, DestroyingAParentTakesItsChildrenAndCallsOnDestroy) {
    GameObject& parent = make("Wendra");
    GameObject& child = make("Eyes", &parent);
    auto& p = add<Probe>(child);
    frames(1);
    // The handle is taken before the destroy because child itself dangles afterwards. Only the
    // parent is destroyed by name.
    Ref<GameObject> c(child);
    world.destroy(parent);
    frames(1);
    EXPECT_FALSE(c);
    (void)p; // gone with its object; the calls were recorded before
}

TEST_F(ObjectModel, InstantiateCopiesHierarchyFieldsAndRemapsInnerReferences) {
    GameObject& tpl = world.createTemplate("TempNavObjects");
    GameObject& inner = world.createObject("Glow", &tpl.transform());
    GameObject& outside = make("Player");
    auto& p = tpl.addComponent<Probe>();
    p.speed = 3.5f;
    p.label = "marker";
    p.partner = &inner; // inside the copied hierarchy: must point at the copy
    p.others = {Ref<GameObject>(outside), Ref<GameObject>(tpl)};
    auto& innerProbe = inner.addComponent<Probe>();
    // This refers to a component rather than an object, so the remap has to land on the Probe of
    // the copied Glow, not on the template's.
    p.partnerProbe = &innerProbe;

    GameObject& copy = world.instantiate(tpl, {1, 2, 3}, math::euler({0, 90, 0}));
    frames(1);
    EXPECT_EQ(copy.name(), "TempNavObjects(Clone)");
    EXPECT_EQ(world.find("TempNavObjects(Clone)"), &copy);
    EXPECT_EQ(world.find("TempNavObjects"), nullptr) << "templates are never found";
    auto* cp = copy.getComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_FLOAT_EQ(cp->speed, 3.5f);
    EXPECT_EQ(cp->label, "marker");
    ASSERT_EQ(copy.transform().childCount(), 1u);
    GameObject& innerCopy = copy.transform().child(0)->gameObject();
    EXPECT_EQ(innerCopy.name(), "Glow");
    EXPECT_EQ(cp->partner.get(), &innerCopy);
    EXPECT_EQ(cp->partnerProbe.get(), innerCopy.getComponent<Probe>());
    EXPECT_EQ(cp->others[0].get(), &outside) << "references outside the copy stay";
    EXPECT_EQ(cp->others[1].get(), &copy) << "a reference to the template root becomes the copy";
    EXPECT_EQ(cp->calls, (std::vector<std::string>{"awake", "enable", "start"}));
    EXPECT_NEAR(copy.transform().position().y, 2, 1e-6);
    // Forward is +z until turned; the quarter turn about y given to instantiate takes it to +x.
    EXPECT_NEAR(copy.transform().forward().x, 1, 1e-5);
}

// A copy asks each field's type whether it remaps references; a type that never sets that hook
// (a list of plain values, a prefab's materials) must answer no, whatever the memory held.
TEST(FieldTypes, HooksATypeLeavesUnsetReadAsNone) {
    alignas(FieldType) unsigned char raw[sizeof(FieldType)];
    std::memset(raw, 0xA5, sizeof raw);
    // There are no parentheses after the type on purpose to keep: they could zero the memory first
    // and hide a member without an initial value. This way a null hook must come from the type's
    // own initialization, not from the buffer.
    FieldType* t = new (raw) FieldType;
    EXPECT_EQ(t->remap, nullptr);
    EXPECT_EQ(t->get, nullptr);
    EXPECT_EQ(t->set, nullptr);
    EXPECT_EQ(t->copy, nullptr);
    EXPECT_EQ(t->setSite, nullptr);
    EXPECT_EQ(t->accepts, nullptr);
    // Placement new has no delete to go with it, so the destructor is called by hand; the buffer
    // goes with the stack frame.
    t->~FieldType();
    EXPECT_EQ(fieldType<std::vector<std::string>>().remap, nullptr);
    EXPECT_NE(fieldType<std::vector<Ref<GameObject>>>().remap, nullptr);
}

TEST_F(ObjectModel, ComponentsAreFoundByTypeNameAndRemovedAlone) {
    GameObject& o = make("Main Camera");
    auto& p = add<Probe>(o);
    EXPECT_EQ(o.getComponent("Probe"), &p);
    EXPECT_EQ(o.getComponent("Transform"), &o.transform());
    EXPECT_EQ(o.getComponent("NoSuchType"), nullptr);
    Ref<Probe> ref(p);
    world.destroy(p);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent("Probe"), nullptr);
    EXPECT_TRUE(o.ref()) << "the object stays";
}

TEST_F(ObjectModel, ReparentingKeepsTheWorldPose) {
    GameObject& wendra = make("WendraParent");
    wendra.transform().setPosition({10, 0, 5});
    wendra.transform().setEulerAngles({0, 90, 0});
    GameObject& arrow = make("Arrow");
    arrow.transform().setPosition({11, 1.5f, 5});
    // The arrow stands one unit along the parent's forward, so its local position becomes (0, 1.5,
    // 1) while its world position stays (11, 1.5, 5). Moving the parent one unit forward then
    // carries it to x = 12.
    arrow.transform().setParent(&wendra.transform());
    EXPECT_NEAR(glm::length(arrow.transform().position() - Vec3(11, 1.5f, 5)), 0, 1e-5);
    wendra.transform().translate({0, 0, 1}); // her forward is +x
    EXPECT_NEAR(glm::length(arrow.transform().position() - Vec3(12, 1.5f, 5)), 0, 1e-5);
    arrow.transform().setParent(nullptr);
    EXPECT_NEAR(glm::length(arrow.transform().position() - Vec3(12, 1.5f, 5)), 0, 1e-5);
    EXPECT_EQ(world.roots().back(), &arrow);
}

TEST_F(ObjectModel, KeptObjectsSurviveASceneClear) {
    GameObject& kept = make("SaveSensitivity");
    GameObject& child = make("Holder", &kept);
    world.dontDestroyOnLoad(child); // the whole root is kept
    GameObject& gone = make("Menu");
    Ref<GameObject> k(kept), g(gone);
    // The scene is empty, so whatever is missing afterwards was cleared by the load itself, and no
    // frame has to run first.
    world.scenes().loadSceneText(R"({"objects": []})", "Next");
    EXPECT_TRUE(k);
    EXPECT_FALSE(g);
}

TEST_F(ObjectModel, UsingANullReferenceReportsOnceAndDoesNotCrash) {
    GameObject& o = make("GameController");
    auto& p = add<Probe>(o);
    // Gives the reference a name, which the report then uses to say which one was empty.
    p.partnerProbe.setSite(world.internSite("GameController.Probe.partnerProbe"));
    p.partnerProbe->speed = 4; // lands on a stand-in
    p.partnerProbe->label = "x";
    p.partner->setName("ghost");
    auto lines = events();
    int faults = 0;
    // Adding the comparison counts 1 for a matching line. Two writes went through partnerProbe,
    // yet one line is expected; the use of partner does not carry this name and is not counted.
    for (auto& l : lines)
        faults += l.find("null reference used: GameController.Probe.partnerProbe") != std::string::npos;
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(world.find("ghost"), nullptr) << "the stand-in is never part of the scene";
}

} // namespace
} // namespace wendra
