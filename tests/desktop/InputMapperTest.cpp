// The desktop's input as the game sees it: the mouse as a finger and as a clicker of buttons by
// the same rule as a script's tap, what lies on top taking the click, toggles and dropdowns, the
// keyboard's finger on the movement stick and its double tap, action keys pressing the scene's
// own controls, mouse look, and walking the menus by keyboard.
#include "platform/desktop/InputMapper.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

namespace wendra {

// A game-like holder of a control, for targets written "@Type.field".
class DesktopTestHand : public Component {
    WENDRA_COMPONENT(DesktopTestHand)
public:
    // The name given here is the one used as text elsewhere: the scene JSON fills the field under
    // the key "btn1", and a binding reaches it as "@DesktopTestHand.btn1". Renaming the field
    // means changing both.
    void describe(Fields& f) override { WENDRA_FIELDS(f, btn1); }
    Ref<Button> btn1;
};
// Registration ties the type's name to the class, so that a scene's "components" and an
// "@Type.field" target can find it by text.
WENDRA_REGISTER_COMPONENT(DesktopTestHand);

namespace {

using K = DesktopEvent::Kind;

// Buttons A (left of centre) and B (right of centre), each 100 pixels square on a 1280 x 720 screen.
const char* kTwoButtons = R"({"objects": [
  {"name": "Canvas", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
   "children": [
    {"name": "A", "components": {"RectTransform": {"anchoredPosition": [-200, 0]}, "Image": {}, "Button": {}},
     "children": [{"name": "Label", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                                   "Text": {"text": "A"}}}]},
    {"name": "B", "components": {"RectTransform": {"anchoredPosition": [200, 0]}, "Image": {}, "Button": {}}}
  ]}]})";

// Events go straight into the mapper and the world is stepped by hand, with no window. Clicks and
// menu keys act inside handle(), so their counts can be read at once; touches and look axes show
// only after frame(). Positions are in pixels with y upward: the centre is (640, 360), and an
// anchoredPosition of [0, 200] lies at y 560.
class DesktopInput : public ::testing::Test {
protected:
    World world;
    InputMapper input;
    // Counted by the path given to button(). Reading a path that was not registered there gives 0
    // as well, so a check for no clicks means something only after button() was called for it.
    std::map<std::string, int> clicks;

    // The tracker is installed before a test loads its objects.
    DesktopInput() { SceneTracker::install(world); }

    void load(const std::string& json) { world.scenes().addObjects(json, "test.json"); }
    // Adds a listener on each call, so call it once per path in a test, or a single click counts
    // twice. The path must exist and hold a Button, as neither is checked.
    Button& button(const std::string& path) {
        Button* b = world.findByPath(path)->getComponent<Button>();
        b->onClick.addListener([this, path] { ++clicks[path]; });
        return *b;
    }
    // Fills the same event for the pointer, keys and focus; what a kind does not need stays at its
    // default. Position is where the pointer is, motion how far it moved, and the tests set them
    // separately.
    void send(K kind, Vec2 at = {}, std::string name = {}, Vec2 motion = {}) {
        DesktopEvent e;
        e.kind = kind;
        e.position = at;
        e.name = std::move(name);
        e.motion = motion;
        e.button = 1;
        input.handle(world, e);
    }
    void key(const std::string& name, bool down) { send(down ? K::KeyDown : K::KeyUp, {}, name); }
    // The mapper goes first, so that the step sees the touches and axes made from the events sent
    // since the last frame.
    void frame(double dt = 1.0 / 60) {
        input.beforeStep(world, dt);
        world.step(dt);
    }
    // Press and release come with no frame between them, the hardest case for the finger, which
    // still has to show a beginning and an end.
    void click(Vec2 at) {
        send(K::PointerDown, at);
        send(K::PointerUp, at);
    }
    // The touch of a finger the game saw in the last frame.
    const Touch* touchOf(int finger) {
        // The result points into the input's own list of touches, so fetch it again after a frame
        // instead of keeping it.
        for (const Touch& t : world.input().touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    }
    // Puts the game in the state where keys and mouse drive the player: a stick on screen and time
    // running. The knob rests at (200, 200) and the finger can go 50 pixels from it, so full
    // forward is (200, 250). Setting timeScale to 0 afterwards turns the same input over to the
    // menus.
    void playing() {
        world.input().stickArea = {true, Vec2(200, 200), 50};
        world.time().timeScale = 1;
    }
};

TEST_F(DesktopInput, AClickRunsAButtonWhenItsPressAndReleaseMeetOnIt) {
    load(kTwoButtons);
    button("Canvas/A");
    button("Canvas/B");
    click({440, 360});
    EXPECT_EQ(clicks["Canvas/A"], 1);
    // A spans 390 to 490 across and 310 to 410 up. Its label is stretched over all of it and is
    // drawn later, so the hit has to pass from the label up to the parent's button.
    click({460, 380}); // on the label inside A: the label belongs to its button
    EXPECT_EQ(clicks["Canvas/A"], 2);
    send(K::PointerDown, {440, 360});
    // Neither button counts: A had the press without the release, B the release without the press.
    send(K::PointerUp, {840, 360}); // slid off onto B before letting go
    EXPECT_EQ(clicks["Canvas/A"], 2);
    EXPECT_EQ(clicks["Canvas/B"], 0);
    click({640, 360}); // between them
    EXPECT_EQ(clicks["Canvas/A"] + clicks["Canvas/B"], 2);
}

// Three separate ways of being unavailable: not interactable, component disabled, object inactive.
// Each is undone before the next is tried, so a click that gets through points to one cause, and
// the single count at the end covers all three.
TEST_F(DesktopInput, ButtonsThatDoNotAcceptThePlayerIgnoreTheMouse) {
    load(kTwoButtons);
    Button& a = button("Canvas/A");
    a.interactable = false;
    click({440, 360});
    a.interactable = true;
    a.setEnabled(false);
    click({440, 360});
    a.setEnabled(true);
    world.findByPath("Canvas/A")->setActive(false);
    click({440, 360});
    EXPECT_EQ(clicks["Canvas/A"], 0);
}

// Objects later in the list are drawn over earlier ones. Veil and Cover are both 300 pixels square
// over the 100 pixel button and neither is a button itself; they differ in that Veil's colour has
// an alpha of 0.
TEST_F(DesktopInput, WhatIsOnTopTakesTheClickUnlessItIsSeeThrough) {
    load(R"({"objects": [
      {"name": "Under", "components": {"RectTransform": {}, "Image": {}, "Button": {}}},
      {"name": "Veil", "components": {"RectTransform": {"sizeDelta": [300, 300]}, "Image": {"color": [0, 0, 0, 0]}}},
      {"name": "Cover", "active": false, "components": {"RectTransform": {"sizeDelta": [300, 300]}, "Image": {}}}]})");
    button("Under");
    click({640, 360});
    EXPECT_EQ(clicks["Under"], 1) << "a picture faded to nothing lets the click through";
    world.findByPath("Cover")->setActive(true);
    click({640, 360});
    EXPECT_EQ(clicks["Under"], 1) << "an opaque picture drawn over the button takes the click";
}

TEST_F(DesktopInput, TheMouseIsAFingerWhoseTouchBeginsBeforeItEnds) {
    load(kTwoButtons);
    // The point lies off both buttons, so only the finger is at work. One quick click takes three
    // frames to play out: Began, Ended, then no touch. Were both phases put in one frame, game
    // code waiting for Began would miss the tap.
    click({100, 100}); // down and up between two frames
    frame();
    ASSERT_TRUE(touchOf(InputMapper::kMouseFinger));
    EXPECT_EQ(touchOf(InputMapper::kMouseFinger)->phase, TouchPhase::Began);
    frame();
    ASSERT_TRUE(touchOf(InputMapper::kMouseFinger));
    EXPECT_EQ(touchOf(InputMapper::kMouseFinger)->phase, TouchPhase::Ended)
        << "the end waits for the next frame";
    frame();
    EXPECT_FALSE(touchOf(InputMapper::kMouseFinger));

    send(K::PointerDown, {100, 100});
    frame();
    send(K::PointerMove, {120, 100});
    // The two moves fall in one frame and are merged: the delta runs from the last frame's (100,
    // 100) to (150, 110), which is (50, 10), and not just the last move's (30, 10).
    send(K::PointerMove, {150, 110});
    frame();
    const Touch* t = touchOf(InputMapper::kMouseFinger);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Moved);
    EXPECT_EQ(t->position, Vec2(150, 110)) << "a frame sees where the finger got to";
    EXPECT_EQ(t->deltaPosition, Vec2(50, 10));
}

TEST_F(DesktopInput, TogglesFlipAndDropdownsOpenToPickAnEntry) {
    load(R"({"objects": [
      {"name": "Fog", "components": {"RectTransform": {"anchoredPosition": [0, 200], "sizeDelta": [200, 40]}, "Toggle": {"isOn": true}}},
      {"name": "Level", "components": {"RectTransform": {"sizeDelta": [200, 40]},
                                       "Dropdown": {"options": ["Extreme", "Hard", "Normal", "Easy"], "value": 2}}}]})");
    auto* fog = world.findByPath("Fog")->getComponent<Toggle>();
    auto* level = world.findByPath("Level")->getComponent<Dropdown>();
    int changes = 0;
    // Added after loading, so the starting value of 2 is not counted as a change.
    level->onValueChanged.addListener([&](int) { ++changes; });
    click({640, 560});
    EXPECT_FALSE(fog->isOn());
    click({640, 560});
    EXPECT_TRUE(fog->isOn());

    click({640, 360}); // opens the list below the box, an entry a box high
    EXPECT_EQ(input.ui().openDropdown.get(), world.findByPath("Level"));
    // The box is 40 high around y 360, so its lower edge is at 340. Three entries of 40 are
    // skipped and 20 more reach the middle of the fourth: 340 - 120 - 20 = 200, which is index 3.
    click({640, 340 - 40 * 3 - 20}); // the fourth entry
    EXPECT_EQ(level->value(), 3);
    EXPECT_FALSE(input.ui().openDropdown);
    click({640, 360});
    click({100, 100}); // outside the open list: it closes, nothing chosen, nothing else pressed
    EXPECT_EQ(level->value(), 3);
    // One change for the one entry picked; opening the list and closing it from outside do not
    // fire the event.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(input.ui().openDropdown);
}

TEST_F(DesktopInput, MovementKeysHoldAFingerOnTheStick) {
    playing();
    key("W", true);
    frame();
    const Touch* t = touchOf(InputMapper::kStickFinger);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, Vec2(200, 200)) << "the finger comes down on the knob first";
    frame();
    // Starting on the knob and moving out a frame later gives the stick a drag to measure; W alone
    // then takes the full reach of 50 upward.
    EXPECT_EQ(touchOf(InputMapper::kStickFinger)->position, Vec2(200, 250));
    key("D", true);
    frame();
    Vec2 p = touchOf(InputMapper::kStickFinger)->position;
    // The finger stays 50 from the knob but 30 degrees off straight ahead, not 45: 50 * sin 30 =
    // 25 across and 50 * cos 30 = 43.3 up.
    EXPECT_NEAR(p.x, 225, 0.01f);
    EXPECT_NEAR(p.y, 243.3f, 0.01f) << "a key diagonal leans toward walking";
    key("W", false);
    key("D", false);
    frame();
    EXPECT_EQ(touchOf(InputMapper::kStickFinger)->phase, TouchPhase::Ended);
    frame();
    EXPECT_FALSE(touchOf(InputMapper::kStickFinger));

    world.time().timeScale = 0; // the in-game menu is open: the keys walk the menu instead
    key("W", true);
    frame();
    EXPECT_FALSE(touchOf(InputMapper::kStickFinger));
}

TEST_F(DesktopInput, SpaceIsADoubleTapOnTheStick) {
    playing();
    // Down and up arrive before any frame, so the tap has to outlast the key: it is still there to
    // begin in the next frame and ends by itself.
    key("Space", true);
    key("Space", false);
    frame();
    const Touch* t = touchOf(InputMapper::kStickFinger);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->tapCount, 2);
    for (int i = 0; i < 6; ++i)
        frame();
    EXPECT_FALSE(touchOf(InputMapper::kStickFinger)) << "the tap lets go after a few frames";

    key("W", true);
    frame();
    // The second frame brings the finger out to (200, 250), so Space meets a finger already held
    // away from the knob.
    frame();
    key("Space", true);
    frame();
    // A touch that is already down cannot begin again, so the double tap takes two frames here:
    // Ended first, then Began with a tapCount of 2. W is still held throughout, which is why the
    // new touch starts at (200, 250) and not on the knob.
    EXPECT_EQ(touchOf(InputMapper::kStickFinger)->phase, TouchPhase::Ended)
        << "walking, the finger lifts first";
    frame();
    t = touchOf(InputMapper::kStickFinger);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->tapCount, 2);
    EXPECT_EQ(t->position, Vec2(200, 250)) << "and comes down where the keys hold it";
}

TEST_F(DesktopInput, ActionKeysPressTheFirstOfTheirControlsThatAcceptsThePlayer) {
    load(R"({"objects": [
      {"name": "Holder", "components": {"DesktopTestHand": {"btn1": "Canvas/Hand"}}},
      {"name": "Canvas", "components": {"RectTransform": {}}, "children": [
        {"name": "Hand", "active": false, "components": {"RectTransform": {}, "Button": {}}},
        {"name": "pickUpButton", "components": {"RectTransform": {}, "Button": {}}}]}]})");
    DesktopOptions o;
    // Order is priority: the targets are tried from the first, and one that is hidden is passed
    // over. The first goes through the component's field, the second is a plain scene path.
    o.bindings.setTargets(DesktopAction::Hand, {"@DesktopTestHand.btn1", "Canvas/pickUpButton"});
    input.setOptions(o);
    button("Canvas/Hand");
    button("Canvas/pickUpButton");
    key("E", true);
    EXPECT_EQ(clicks["Canvas/pickUpButton"], 0) << "a click happens on release, as with the mouse";
    key("E", false);
    EXPECT_EQ(clicks["Canvas/pickUpButton"], 1) << "the handler's own button is hidden, so the next target";
    // With Hand shown, the same key and the same bindings now reach the first target, so the
    // choice is made anew at each press and not stored.
    world.findByPath("Canvas/Hand")->setActive(true);
    key("E", true);
    key("E", false);
    EXPECT_EQ(clicks["Canvas/Hand"], 1);
    EXPECT_EQ(InputMapper::resolveTarget(world, "@DesktopTestHand.btn1"), world.findByPath("Canvas/Hand"));
    // An unknown field or type resolves to null instead of failing, so a target that names nothing
    // can be told from one that is found.
    EXPECT_EQ(InputMapper::resolveTarget(world, "@DesktopTestHand.nothing"), nullptr);
    EXPECT_EQ(InputMapper::resolveTarget(world, "@NoSuchType.btn1"), nullptr);
}

TEST_F(DesktopInput, TheMouseLooksWhilePlayingAndIsAFingerInMenus) {
    playing();
    send(K::PointerMove, {}, {}, {10, -5});
    frame();
    // 0.12 degrees a pixel at the game's default sensitivity, where a full axis turns 750 a second.
    EXPECT_NEAR(world.input().axis("Horizontal"), 10 * 0.12 / 750 * 60, 1e-4);
    EXPECT_NEAR(world.input().axis("Vertical"), -5 * 0.12 / 750 * 60, 1e-4);
    frame();
    EXPECT_EQ(world.input().axis("Horizontal"), 0) << "no motion, no turning";
    send(K::PointerDown, {300, 300});
    frame();
    EXPECT_FALSE(touchOf(InputMapper::kMouseFinger)) << "while playing the mouse does not touch the screen";

    world.time().timeScale = 0;
    // Motion that would turn the camera during play must leave the axis at 0 here, while the press
    // that follows becomes a touch.
    send(K::PointerMove, {300, 300}, {}, {40, 0});
    send(K::PointerDown, {300, 300});
    frame();
    EXPECT_EQ(world.input().axis("Horizontal"), 0);
    ASSERT_TRUE(touchOf(InputMapper::kMouseFinger));
}

TEST_F(DesktopInput, TheKeyboardWalksTheMenu) {
    load(kTwoButtons);
    button("Canvas/A");
    button("Canvas/B");
    key("Down", true);
    EXPECT_EQ(input.ui().focused.get(), world.findByPath("Canvas/A")) << "the first control in reading order";
    key("Right", true);
    EXPECT_EQ(input.ui().focused.get(), world.findByPath("Canvas/B"));
    // Return presses on the way down, with no release needed, unlike the action keys, which click
    // on release.
    key("Return", true);
    EXPECT_EQ(clicks["Canvas/B"], 1);
    key("Tab", true);
    EXPECT_EQ(input.ui().focused.get(), world.findByPath("Canvas/A")) << "Tab wraps round";
    world.findByPath("Canvas/B")->setActive(false);
    // B is the only control to the right; with it hidden the focus stays on A instead of being
    // lost or landing on B.
    key("Right", true);
    EXPECT_EQ(input.ui().focused.get(), world.findByPath("Canvas/A")) << "a hidden control is not reached";
}

TEST_F(DesktopInput, AGamepadWalksLooksPressesAndWalksTheMenu) {
    load(kTwoButtons);
    button("Canvas/A");
    DesktopEvent pad;
    pad.kind = K::PadButtonDown;
    pad.name = "dpdown";
    input.handle(world, pad);
    EXPECT_EQ(input.ui().focused.get(), world.findByPath("Canvas/A")) << "in menus the pad moves the focus";
    pad.name = "a";
    input.handle(world, pad);
    EXPECT_EQ(clicks["Canvas/A"], 1) << "and its A button presses";

    // From here the same pad drives the player. An axis is sent once and holds its value until the
    // next event for it, unlike mouse motion, which is used up by one frame.
    playing();
    DesktopEvent axis;
    axis.kind = K::PadAxis;
    axis.name = "lefty";
    axis.value = 0.6f;
    input.handle(world, axis);
    axis.name = "rightx";
    axis.value = 1.0f;
    input.handle(world, axis);
    frame();
    // The first frame sets the finger on the knob, the second moves it: 0.6 of the reach of 50 is
    // 30, hence y 230.
    frame();
    EXPECT_EQ(touchOf(InputMapper::kStickFinger)->position, Vec2(200, 230))
        << "the left stick holds the finger";
    EXPECT_NEAR(world.input().axis("Horizontal"), 0.3f, 1e-6f) << "the right stick looks";
    axis.name = "lefty";
    axis.value = 0.05f; // inside the dead zone
    input.handle(world, axis);
    frame();
    EXPECT_EQ(touchOf(InputMapper::kStickFinger)->phase, TouchPhase::Ended);
}

// A panel over the screen with its own way back, and the screen under it with one too.
const char* kPanelOverScreen = R"({"objects": [
  {"name": "Screen", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
   "children": [
    {"name": "Leave", "components": {"RectTransform": {"anchoredPosition": [0, -300]}, "Image": {},
                                     "Button": {"cancel": true}}},
    {"name": "Other", "components": {"RectTransform": {"anchoredPosition": [300, 0]}, "Image": {}, "Button": {}}}]},
  {"name": "Panel", "components": {"RectTransform": {"sizeDelta": [400, 300]}, "Image": {}},
   "children": [
    {"name": "Back", "components": {"RectTransform": {"anchoredPosition": [0, -100]}, "Image": {},
                                    "Button": {"cancel": true}}}]}]})";

// Panel is listed after Screen and so lies on top. It covers y 210 to 510, while Leave sits at y
// 60 in plain view, so the choice goes by which screen is on top and not by whether the button is
// covered. Both the key and the pad's button act on the press.
TEST_F(DesktopInput, EscapeAndTheGamepadsBPressTheTopmostScreensWayBack) {
    load(kPanelOverScreen);
    button("Screen/Leave");
    button("Screen/Other");
    button("Panel/Back");
    key("Escape", true);
    EXPECT_EQ(clicks["Panel/Back"], 1) << "the panel on top answers, not the screen under it";
    EXPECT_EQ(clicks["Screen/Leave"], 0);
    world.findByPath("Panel")->setActive(false);
    DesktopEvent pad;
    pad.kind = K::PadButtonDown;
    pad.name = "b";
    input.handle(world, pad);
    EXPECT_EQ(clicks["Screen/Leave"], 1) << "with the panel gone, the screen's own way back";
    // Other can still be used but is not marked as cancel, so it must not stand in for Leave. Both
    // ways of asking are tried, and the count stays at the 1 from before.
    world.findByPath("Screen/Leave")->getComponent<Button>()->interactable = false;
    key("Escape", true);
    input.handle(world, pad);
    EXPECT_EQ(clicks["Screen/Leave"], 1) << "a way back the player cannot use is not pressed";
    EXPECT_EQ(clicks["Screen/Other"], 0) << "nor anything else in its place";
}

TEST_F(DesktopInput, LosingTheFocusLetsGoOfWhatWasHeld) {
    playing();
    key("W", true);
    frame();
    // No KeyUp for W is sent, as one released in another window would not arrive. The loss of
    // focus alone has to end the touch, or the player would walk on.
    send(K::FocusLost);
    frame();
    EXPECT_EQ(touchOf(InputMapper::kStickFinger)->phase, TouchPhase::Ended);
}

} // namespace
} // namespace wendra
