/*
 * Exercises the controls a player touches: images that fill and fade, buttons, toggles, dropdowns,
 * and the rectangles that decide where an element lies and what a touch hits. A probe component
 * records which operations ran, so the tests can check order and count as well as the controls'
 * own answers. Handlers come from two sides: actions written in the scene, which name an object
 * and one of its operations, and listeners added in code. Many tests load a small scene from text
 * and then act as the player or as a script would. Mistakes in a scene's text throw while loading,
 * whereas faults at run time are gathered and read through faults().
 */
#include "MediaFixture.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenTexture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

#include <gmock/gmock.h>
#include <ostream>

namespace wendra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stands in for the game's handlers: notes which operation ran, and the pointer going down and up.
class UiProbe : public Component {
    WENDRA_COMPONENT(UiProbe)
public:
    // The names given here are what a scene writes after the type, as in UiProbe.first. Each
    // lambda holds this, so an operation records into the probe it was described on, which is how
    // the copying test tells the two probes apart.
    void describe(Fields& f) override {
        f.op("first", [this] { calls.push_back("first"); });
        f.op("second", [this] { calls.push_back("second"); });
    }
    void onPointerDown() override { calls.push_back("down"); }
    void onPointerUp() override { calls.push_back("up"); }
    std::vector<std::string> calls;
};
// Registered under its type's name, which lets the scene texts below create a UiProbe.
WENDRA_REGISTER_COMPONENT(UiProbe);

class UiControls : public testing::MediaFixture {};

// ---- images ----

TEST_F(UiControls, FillAmountStaysWithinZeroAndOne) {
    auto& img = add<Image>(make("Bar"));
    img.fillAmount = 0.5f;
    img.fillAmount += 0.6f;
    // 0.5 + 0.6 would be 1.1. The field itself holds the limit on every kind of write used here,
    // including the adding assignment, so the callers need no clamp of their own.
    EXPECT_EQ(float(img.fillAmount), 1.0f) << "a bar filling up reaches exactly 1";
    img.fillAmount = -0.1f;
    EXPECT_EQ(float(img.fillAmount), 0.0f);
    // A value out of range is not an error when written by name: the write succeeds and 1 is
    // stored.
    EXPECT_EQ(setField(img, "fillAmount", Value(1.25)), "");
    EXPECT_EQ(getField(img, "fillAmount").number(), 1.0);
}

struct FadeCase {
    const char* what;
    float timeScale;
    // Whether the fade runs on real time instead of the world's scaled time.
    bool ignoreTimeScale;
    float colorAlpha;
    // Frames to run before looking; 30 of them are half a second.
    int frames;
    // The alpha expected at the end, with the colour's own alpha multiplied in.
    float alpha;
};
// Named by what the case shows, so the test list reads as sentences rather than bytes.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.what;
}

// Joins the media fixture with gtest's parameter interface, because a test case can have only one
// fixture class.
class ImageFades : public UiControls, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(ImageFades, AlphaReadsTheFadeAsItIsThisFrame) {
    const FadeCase& c = GetParam();
    auto& img = add<Image>(make("Title"));
    img.color.a = c.colorAlpha;
    world.time().timeScale = c.timeScale;
    // Fade to 0 over one second. The fade starts from full, so the image's alpha is at first just
    // its colour's.
    img.crossFadeAlpha(0, 1, c.ignoreTimeScale);
    EXPECT_FLOAT_EQ(img.alpha(), c.colorAlpha) << "nothing moves before the first frame";
    frames(c.frames);
    EXPECT_NEAR(img.alpha(), c.alpha, 1e-4) << c.what;
    // Scripts read alpha as a field, and must see the same moving value as the method gives.
    EXPECT_NEAR(getField(img, "alpha").number(), c.alpha, 1e-4);
}

// Every fade goes from 1 to 0 in one second. At half time scale 30 frames cover a quarter of a
// second, which leaves 0.75; a colour alpha of 0.5 times a half-done fade gives 0.25; 90 frames
// run past the end and must not go below 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFades,
    ::testing::Values(FadeCase{"half way through a one second fade", 1, false, 1, 30, 0.5f},
                      FadeCase{"time scale 0 holds a scaled fade", 0, false, 1, 120, 1},
                      FadeCase{"an unscaled fade runs at time scale 0", 0, true, 1, 30, 0.5f},
                      FadeCase{"half time scale, half the progress", 0.5f, false, 1, 30, 0.75f},
                      FadeCase{"the colour's alpha multiplies the fade", 1, false, 0.5f, 30, 0.25f},
                      FadeCase{"a finished fade stays at its end", 1, false, 1, 90, 0}));

TEST_F(UiControls, FadesFollowTheirObjectBeingShown) {
    GameObject& title = make("Title");
    auto& img = add<Image>(title);
    title.setActive(false);
    // The object is inactive, so the fade would have no frames to run in.
    img.crossFadeAlpha(0.2f, 1);
    EXPECT_FLOAT_EQ(img.alpha(), 0.2f) << "asked of a hidden image, the fade jumps to its end";

    title.setActive(true);
    img.crossFadeAlpha(1, 1);
    frames(30);
    title.setActive(false);
    title.setActive(true);
    frames(30);
    // From 0.2 towards 1, half a second covers 0.4 of the 0.8, which makes 0.6. The 30 frames
    // after showing it again must add nothing, since hiding ended the fade.
    EXPECT_NEAR(img.alpha(), 0.6f, 1e-4) << "hiding the image mid-fade leaves it where it had got to";
    EXPECT_FALSE(img.fading());
}

// ---- buttons ----

class UiScene : public UiControls {
protected:
    // Takes only the objects, separated by commas, and wraps them into a whole scene.
    void load(const std::string& objects) { loadText(R"({"objects": [)" + objects + "]}"); }
    // Looked up afresh on each call and dereferenced unchecked, so the loaded scene must hold a
    // GameController with a UiProbe.
    UiProbe& probe() { return *world.findAny("GameController")->getComponent<UiProbe>(); }
};

TEST_F(UiScene, ButtonsRunSceneActionsInOrderThenListeners) {
    load(R"({"name": "GameController", "components": {"UiProbe": {}}},
            {"name": "Play", "components": {"Button": {"onClick": [
                "GameController -> UiProbe.second", "GameController -> UiProbe.first"]}}})");
    auto* b = world.find("Play")->getComponent<Button>();
    b->onClick.addListener([&] { probe().calls.push_back("listener"); });
    EXPECT_TRUE(b->click());
    // The scene lists second before first, the reverse of how the probe declares them, so this
    // order can only come from the button's list.
    EXPECT_THAT(probe().calls, ElementsAre("second", "first", "listener"));
    // Read back, each action is a pair of the object and its operation, not the arrow text it was
    // loaded from.
    EXPECT_EQ(formatValue(getField(*b, "onClick")),
              R"([[GameController, "UiProbe.second"], [GameController, "UiProbe.first"]])");
}

TEST_F(UiScene, AButtonThePlayerCannotUseRunsNothing) {
    load(R"({"name": "GameController", "components": {"UiProbe": {}}},
            {"name": "Play", "components": {"Button": {"onClick": ["GameController -> UiProbe.first"]}}})");
    GameObject& play = *world.find("Play");
    auto* b = play.getComponent<Button>();
    // Three bars are tried one at a time: not interactable, component off, object inactive. The
    // first two are lifted before the next is set, so each has to stop the button by itself.
    b->interactable = false;
    EXPECT_FALSE(b->click());
    b->interactable = true;
    b->setEnabled(false);
    EXPECT_FALSE(b->playerTap());
    b->setEnabled(true);
    play.setActive(false);
    EXPECT_FALSE(b->click());
    EXPECT_TRUE(probe().calls.empty());
}

TEST_F(UiScene, ActionsAreCheckedWhenBound) {
    try {
        // Five buttons, each wrong in its own way: no such operation, no such type, an object
        // without that component, a missing type, a missing object. All five must be reported by
        // one load, before anything is clicked.
        load(R"({"name": "GameController", "components": {"UiProbe": {}}},
                {"name": "A", "components": {"Button": {"onClick": ["GameController -> UiProbe.third"]}}},
                {"name": "B", "components": {"Button": {"onClick": ["GameController -> NoSuchType.first"]}}},
                {"name": "C", "components": {"Button": {"onClick": ["A -> UiProbe.first"]}}},
                {"name": "D", "components": {"Button": {"onClick": ["GameController -> first"]}}},
                {"name": "E", "components": {"Button": {"onClick": ["Nowhere -> UiProbe.first"]}}})");
        FAIL() << "the scene should not load";
    } catch (const SceneError& e) {
        std::string all = e.what();
        EXPECT_THAT(all, HasSubstr("A: Button.onClick: entry 0: UiProbe has no operation \"third\" "
                                   "(operations: first, second)"));
        EXPECT_THAT(all, HasSubstr("B: Button.onClick: entry 0: unknown component type \"NoSuchType\""));
        EXPECT_THAT(all, HasSubstr("C: Button.onClick: entry 0: A has no UiProbe"));
        EXPECT_THAT(all, HasSubstr("D: Button.onClick: entry 0: expected Type.operation after the object"));
        EXPECT_THAT(all, HasSubstr("E: Button.onClick: entry 0: no object at path \"Nowhere\""));
    }
}

TEST_F(UiControls, CopiesBindTheirActionsToTheCopyAndKeepNoListeners) {
    GameObject& panel = make("Panel");
    auto& probe = add<UiProbe>(panel);
    auto& ok = add<Button>(make("Ok", &panel));
    // The action is set as a pair of object and operation. It points at the panel, the root of
    // what is copied next, so the copy has a counterpart to point at instead.
    ASSERT_EQ(setField(ok, "onClick",
                       Value(ValueList{
                           Value(ValueList{Value(RefValue{&panel, nullptr}), Value("UiProbe.first")})})),
              "");
    int heard = 0;
    ok.onClick.addListener([&] { ++heard; });

    GameObject& copy = world.instantiate(panel);
    auto* copiedOk = copy.transform().find("Ok")->gameObject().getComponent<Button>();
    EXPECT_EQ(copiedOk->onClick.listenerCount(), 0u);
    copiedOk->click();
    EXPECT_THAT(copy.getComponent<UiProbe>()->calls, ElementsAre("first"));
    // A copied action still aimed at the original panel would show up here.
    EXPECT_TRUE(probe.calls.empty());
    // Listeners are code bound to the first button's surroundings, so the copy starts with none.
    EXPECT_EQ(heard, 0);
}

TEST_F(UiControls, AnActionWhoseTargetIsGoneIsReported) {
    GameObject& target = make("Target");
    add<UiProbe>(target);
    auto& b = add<Button>(make("Go"));
    setField(b, "onClick",
             Value(ValueList{Value(ValueList{Value(RefValue{&target, nullptr}), Value("UiProbe.first")})}));
    world.destroy(target);
    // Lets the destruction go through before the click.
    frames(1);
    // Still true: the button could be used and was. The missing target is a fault in the action,
    // reported without a throw.
    EXPECT_TRUE(b.click());
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Go.Button.onClick: the target of first is gone")));
}

TEST_F(UiControls, PressAndHoldReachesTheEnabledComponentsOfAUsableObject) {
    GameObject& well = make("Crank");
    auto& probe = add<UiProbe>(well);
    auto& b = add<Button>(well);
    EXPECT_TRUE(b.pointerDown());
    // False means the release; this sends it to the object rather than through its button.
    EXPECT_TRUE(Button::sendPointer(well, false));
    b.interactable = false;
    EXPECT_FALSE(b.pointerDown());
    b.interactable = true;
    well.setActive(false);
    EXPECT_FALSE(Button::sendPointer(well, true));
    well.setActive(true);
    probe.setEnabled(false);
    // The press is accepted because the button is usable, but the disabled probe is passed over.
    // That is why the record below ends with the first press and release.
    EXPECT_TRUE(b.pointerDown());
    EXPECT_THAT(probe.calls, ElementsAre("down", "up"));
}

// ---- toggles and dropdowns ----

TEST_F(UiScene, TogglesRunTheirHandlersOnlyWhenTheValueChanges) {
    load(R"({"name": "GameController", "components": {"UiProbe": {}}},
            {"name": "Fog", "components": {"Toggle": {"isOn": true,
                "onValueChanged": ["GameController -> UiProbe.first"]}}})");
    auto* t = world.find("Fog")->getComponent<Toggle>();
    std::vector<bool> heard;
    t->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
    EXPECT_TRUE(t->isOn()) << "loading sets the value without running handlers";
    // True means the player's choice was accepted, not that anything changed: the toggle was
    // already on.
    EXPECT_TRUE(t->playerToggle(true));
    t->setIsOn(true);
    EXPECT_TRUE(probe().calls.empty());
    t->setIsOn(false);
    // A write by field name takes the same path as setIsOn and runs the handlers too.
    EXPECT_EQ(setField(*t, "isOn", Value(true)), ""); // a script's write
    t->interactable = false;
    EXPECT_FALSE(t->playerToggle(false));
    EXPECT_TRUE(t->isOn());
    // Two real changes, off and on again, so the scene's action ran twice, the same as the
    // listener.
    EXPECT_THAT(probe().calls, ElementsAre("first", "first"));
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(UiScene, DropdownsPickEntriesAndKeepTheValueWithinTheOptions) {
    load(R"({"name": "GameController", "components": {"UiProbe": {}}},
            {"name": "Quality", "components": {"Dropdown": {"value": 1, "options": ["Low", "Medium", "High"],
                "onValueChanged": ["GameController -> UiProbe.second"]}}})");
    auto* d = world.find("Quality")->getComponent<Dropdown>();
    std::vector<int> heard;
    d->onValueChanged.addListener([&](int v) { heard.push_back(v); });
    // The text gives the value before the options it is checked against, and it is still kept.
    EXPECT_EQ(d->value(), 1);
    EXPECT_TRUE(d->playerChoose(2));
    EXPECT_EQ(d->selectedText(), "High");
    EXPECT_FALSE(d->playerChoose(3)) << "no such entry";
    // Picking the entry already chosen is accepted but tells nobody, so 2 appears only once in
    // what was heard.
    EXPECT_TRUE(d->playerChoose(2));
    d->setValue(-4);
    // Below the list the value is brought up to the first entry, and that counts as a change from
    // 2.
    EXPECT_EQ(d->value(), 0);
    d->interactable = false;
    EXPECT_FALSE(d->playerChoose(1));
    // Three calls changed nothing or were refused: entry 3, the second pick of 2, and the pick
    // while not interactable.
    EXPECT_THAT(heard, ElementsAre(2, 0));
    EXPECT_THAT(probe().calls, ElementsAre("second", "second"));
}

TEST_F(UiScene, ADropdownValueOutsideItsOptionsIsAFault) {
    load(R"({"name": "Difficulty", "components": {"Dropdown": {"options": ["Easy", "Hard"], "value": 4}}})");
    // Brought down to the last of the two entries. Unlike a misspelt action this does not stop the
    // scene from loading; it is reported as a fault instead.
    EXPECT_EQ(world.find("Difficulty")->getComponent<Dropdown>()->value(), 1);
    EXPECT_THAT(faults(),
                ElementsAre(HasSubstr("Dropdown on Difficulty: value 4 is not one of its 2 options")));
}

// ---- layout and legacy textures ----

TEST_F(UiControls, RectTransformsLayOutAgainstTheirParentsAndTheScreen) {
    GameObject& canvas = make("Canvas");
    auto& full = add<RectTransform>(canvas);
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {-40, -40}; // a 20 pixel margin all round
    // On a screen of 1280 by 720, stretched anchors add the size to the parent's: 1280 - 40 by 720
    // - 40, centred.
    EXPECT_EQ(full.screenRect(), (Rect{20, 20, 1240, 680}));

    GameObject& hud = make("Hud", &canvas);
    GameObject& corner = make("Corner", &hud); // under an object without a layout: the canvas is its parent
    auto& r = add<RectTransform>(corner);
    r.anchorMin = r.anchorMax = {1, 0};
    r.pivot = {1, 0};
    r.anchoredPosition = {-10, 5};
    r.sizeDelta = {100, 50};
    // The canvas ends at 20 + 1240 = 1260 on the right and starts at 20 below, so the corner's x
    // is 1150 and its y 20 + 5 = 25. Measured against the whole screen, x would be 1170.
    EXPECT_EQ(r.screenRect(), (Rect{1260 - 10 - 100, 25, 100, 50}));
    EXPECT_TRUE(r.contains({1200, 40}));

    auto& mid = add<RectTransform>(make("Centre", &canvas));
    mid.sizeDelta = {200, 100};
    world.ui().screenWidth = 800;
    world.ui().screenHeight = 600;
    // With anchors and pivot left alone an element is centred: the middle of 800 by 600 is (400,
    // 300), less half of 200 by 100.
    EXPECT_EQ(mid.screenRect(), (Rect{300, 250, 200, 100}));
    mid.setSize({100, 100});
    // Resizing keeps the pivot in place, so the element narrows evenly from both sides and the
    // left edge moves from 300 to 350.
    EXPECT_EQ(mid.screenRect(), (Rect{350, 250, 100, 100}));
}

TEST_F(UiControls, ScreenTexturesHitWhereTheyAreDrawn) {
    GameObject& stick = make("Joystick");
    auto& tex = add<ScreenTexture>(stick);
    tex.rect = {100, 50, 64, 64};
    EXPECT_TRUE(tex.hitTest({100, 50}));
    EXPECT_TRUE(tex.hitTest({163.5f, 113.5f}));
    // The lower and left edges belong to the texture, the upper and right ones do not: 100 + 64 =
    // 164 is already outside, so textures side by side never share a point.
    EXPECT_FALSE(tex.hitTest({164, 60}));
    EXPECT_FALSE(tex.hitTest({99, 60}));
    stick.transform().setPosition({0.5f, 0.25f, 0});
    // The object's position is a fraction of the screen added to the rect: 0.5 * 1280 + 100 = 740
    // and 0.25 * 720 + 50 = 230.
    EXPECT_EQ(tex.screenRect(), (Rect{740, 230, 64, 64}));
    EXPECT_TRUE(tex.hitTest({750, 240}));
    tex.setEnabled(false);
    // The same point hit a moment ago, so only the disabled component makes the difference.
    EXPECT_FALSE(tex.hitTest({750, 240}));
}

} // namespace
} // namespace wendra
