// The prompts by the on-screen controls: which name each binding shows, as the bindings file has
// it now, and on which controls, for the device the player used last.
#include "platform/desktop/ControlPrompts.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using A = DesktopAction;
using D = InputDevice;

// A file the player rebinds only some actions in: what it gives no key keeps its defaults, or says
// that they went to another action; any other message would be a fault in the case itself.
std::string labelIn(const std::string& file, A action, D device) {
    std::vector<std::string> errors;
    DesktopOptions o =
        DesktopOptions::parse(file.empty() ? DesktopOptions::defaultText() : file, "desktop.txt", errors);
    for (const std::string& e : errors)
        EXPECT_TRUE(e.find("keeps its default") != std::string::npos ||
                    e.find("does something else") != std::string::npos)
            << e;
    return ControlPrompts::label(o.bindings, action, device);
}

TEST(ControlPrompts, EachActionShowsWhatTheBindingsFileBindsToItNow) {
    struct Case {
        const char* file;
        A action;
        D device;
        const char* shown;
    } cases[] = {
        // The defaults, on the keyboard and on the pad.
        {"", A::Hand, D::KeyboardAndMouse, "E"},
        {"", A::Door, D::KeyboardAndMouse, "F"},
        {"", A::Drop, D::KeyboardAndMouse, "Q"},
        {"", A::Crouch, D::KeyboardAndMouse, "C"},
        {"", A::Menu, D::KeyboardAndMouse, "Esc"},
        {"", A::Hand, D::Gamepad, "X"},
        {"", A::Door, D::Gamepad, "Y"},
        {"", A::Drop, D::Gamepad, "RB"},
        {"", A::Crouch, D::Gamepad, "B"},
        {"", A::Menu, D::Gamepad, "Start"},
        // The defaults as the game writes them on its first start, then rebound: the file's own keys
        // replace an action's defaults, and an action it gives none keeps the defaults the file has
        // not given to another.
        {"key g = hand\nkey MouseLeft = hand\n", A::Hand, D::KeyboardAndMouse, "G"},
        {"key MouseLeft = hand\nkey G = hand\n", A::Hand, D::KeyboardAndMouse, "G"},
        {"key MouseRight = door\n", A::Door, D::KeyboardAndMouse, "Right click"},
        {"key Return = menu\n", A::Menu, D::KeyboardAndMouse, "Enter"},
        {"key Left Shift = crouch\n", A::Crouch, D::KeyboardAndMouse, "Left Shift"},
        {"key G = hand\n", A::Drop, D::KeyboardAndMouse, "Q"},
        {"key E = drop\n", A::Hand, D::KeyboardAndMouse, "Left click"},
        {"pad a = hand\npad lefttrigger = door\n", A::Hand, D::Gamepad, "A"},
        {"pad a = hand\npad lefttrigger = door\n", A::Door, D::Gamepad, "LT"},
        {"pad dpup = crouch\n", A::Crouch, D::Gamepad, "D-pad up"},
        {"pad a = hand\n", A::Menu, D::Gamepad, "Start"},
        {"key G = hand\n", A::Hand, D::Gamepad, "X"},
        // A finger presses the controls itself.
        {"", A::Hand, D::Touch, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::string(actionName(c.action)));
        EXPECT_EQ(labelIn(c.file, c.action, c.device), c.shown);
    }
}

// The hand and the menu of the house as a handler's button and an object by name, a door button
// that is hidden, and a panel that can cover the hand.
const char* kControls = R"({"objects": [
  {"name": "Canvas", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
   "children": [
    {"name": "pickUpButton", "components": {"RectTransform": {"anchoredPosition": [300, -100], "sizeDelta": [120, 120]},
                                            "Image": {"color": [1, 1, 1, 0.8]}, "Button": {}}},
    {"name": "openDoorButton", "active": false, "components": {"RectTransform": {}, "Image": {}, "Button": {}}},
    {"name": "optionButton", "components": {"RectTransform": {"anchoredPosition": [560, 300], "sizeDelta": [72, 72]},
                                            "Image": {}, "Button": {}}},
    {"name": "Panel", "active": false, "components": {
        "RectTransform": {"anchoredPosition": [300, -100], "sizeDelta": [300, 300]}, "Image": {"color": [0, 0, 0, 0.8]}}}]}]})";

class Prompts : public ::testing::Test {
protected:
    World world;
    InputMapper input;

    Prompts() {
        SceneTracker::install(world);
        world.scenes().addObjects(kControls, "test.json");
    }
    void send(DesktopEvent::Kind kind, std::string name = {}, float value = 0, Vec2 motion = {}) {
        DesktopEvent e;
        e.kind = kind;
        e.name = std::move(name);
        e.value = value;
        e.motion = motion;
        e.button = 1;
        input.handle(world, e);
    }
    // "action=label" for every prompt, in the order of the actions.
    std::string shown() {
        std::string out;
        for (const ControlPrompt& p : ControlPrompts::collect(world, input))
            out += (out.empty() ? "" : " ") + std::string(actionName(p.action)) + "=" + p.label;
        return out;
    }
    GameObject& at(const char* path) { return *world.findByPath(path); }
};

TEST_F(Prompts, EveryShownControlOfTheBindingsCarriesTheNameOfWhatPressesIt) {
    EXPECT_EQ(shown(), "hand=E menu=Esc") << "the keyboard's names to begin with; the door is hidden";
    auto prompts = ControlPrompts::collect(world, input);
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].object.get(), &at("Canvas/pickUpButton"));
    const Rect r = at("Canvas/pickUpButton").getComponent<RectTransform>()->screenRect();
    EXPECT_EQ(prompts[0].control.x, r.x);
    EXPECT_EQ(prompts[0].control.width, 120);
    EXPECT_FLOAT_EQ(prompts[0].alpha, 0.8f) << "as faint as the control";

    at("Canvas/openDoorButton").setActive(true);
    EXPECT_EQ(shown(), "hand=E door=F menu=Esc");
    at("Canvas/Panel").setActive(true);
    EXPECT_EQ(shown(), "door=F menu=Esc") << "a control out of sight under a panel has none";
    at("Canvas/Panel").getComponent<Image>()->color.a = 0;
    EXPECT_EQ(shown(), "hand=E door=F menu=Esc") << "a panel that cannot be seen hides nothing";
    at("Canvas/Panel").setActive(false);
    at("Canvas/pickUpButton").getComponent<Button>()->interactable = false;
    EXPECT_EQ(shown(), "door=F menu=Esc") << "a control that takes no press has no prompt";

    DesktopOptions o;
    o.bindings.clearKeys();
    o.bindings.bindKey("Backspace", A::Menu);
    o.bindings.bindKey("R", A::Door);
    input.setOptions(o);
    EXPECT_EQ(shown(), "door=R menu=Bksp") << "rebound keys show at once";
}

TEST_F(Prompts, TheNamesAreThoseOfTheDeviceUsedLast) {
    send(DesktopEvent::Kind::PadButtonDown, "leftstick");
    EXPECT_EQ(shown(), "hand=X menu=Start") << "any button of the pad";
    send(DesktopEvent::Kind::KeyDown, "Z");
    EXPECT_EQ(shown(), "hand=E menu=Esc") << "any key";
    send(DesktopEvent::Kind::PadAxis, "leftx", 0.1f);
    EXPECT_EQ(shown(), "hand=E menu=Esc") << "a stick resting off centre is not the player";
    send(DesktopEvent::Kind::PadAxis, "righty", -0.7f);
    EXPECT_EQ(shown(), "hand=X menu=Start") << "a stick pushed is";
    send(DesktopEvent::Kind::PointerMove, {}, 0, {1, 1});
    EXPECT_EQ(shown(), "hand=X menu=Start") << "a mouse nudged by the desk is not";
    send(DesktopEvent::Kind::PointerMove, {}, 0, {12, -4});
    EXPECT_EQ(shown(), "hand=E menu=Esc") << "a mouse moved is";
    send(DesktopEvent::Kind::PadButtonDown, "a");
    send(DesktopEvent::Kind::PointerDown);
    EXPECT_EQ(shown(), "hand=E menu=Esc") << "and so is a click";
    send(DesktopEvent::Kind::TouchDown);
    EXPECT_EQ(shown(), "") << "a finger on the screen needs no names";
    send(DesktopEvent::Kind::PadButtonDown, "start");
    EXPECT_EQ(shown(), "hand=X menu=Start");
}

TEST_F(Prompts, AHandlersButtonIsFoundAgainAsHandlersComeAndGo) {
    // The handler is a component of the input tests' ("@DesktopTestHand.btn1").
    DesktopOptions o;
    o.bindings.setTargets(A::Door, {"@DesktopTestHand.btn1", "Canvas/openDoorButton"});
    input.setOptions(o);
    world.scenes().addObjects(R"({"objects": [
      {"name": "Holder", "components": {"DesktopTestHand": {"btn1": "Canvas/pickUpButton"}}}]})",
                              "holder.json");
    auto doorOn = [&]() -> GameObject* {
        for (const ControlPrompt& p : ControlPrompts::collect(world, input))
            if (p.action == A::Door) return p.object.get();
        return nullptr;
    };
    EXPECT_EQ(doorOn(), &at("Canvas/pickUpButton"));
    EXPECT_EQ(doorOn(), &at("Canvas/pickUpButton")) << "asked again, found as before";
    world.destroy(at("Holder"));
    world.step(1.0 / 60);
    EXPECT_EQ(doorOn(), nullptr) << "gone with its handler; the door button is hidden";
    world.scenes().addObjects(R"({"objects": [
      {"name": "Holder2", "components": {"DesktopTestHand": {"btn1": "Canvas/optionButton"}}}]})",
                              "holder2.json");
    EXPECT_EQ(doorOn(), &at("Canvas/optionButton")) << "a handler that comes later is found";
}

} // namespace
} // namespace wendra
