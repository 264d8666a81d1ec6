// The hand and the drop worked from the desktop: the hand key (or the pad's button) takes what
// the player looks at, with its prompt on the hand button meanwhile, and the drop key puts it
// down again, through the same buttons a finger taps.
#include "house/InventoryController.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/ControlPrompts.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/InputMapper.h"
#include "platform/settings/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace wendra {
namespace {

class HouseItems : public testing::TestWithParam<bool> {};

TEST_P(HouseItems, TheHandKeyTakesWhatIsInViewAndTheDropKeyPutsItDown) {
    const bool pad = GetParam();
    std::filesystem::path root = defaultAssetsRoot();
    ASSERT_TRUE(std::filesystem::exists(root / "scenes" / "Scene.json"));
    if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopApp::Setup setup;
    setup.assets = root;
    setup.sound = false;
    setup.settings = std::make_shared<SettingsStore>();
    DesktopOptions options;
    options.width = 320, options.height = 180;
    DesktopApp app(options, setup);
    ASSERT_EQ(app.open(), "");
    World& world = app.world();
    world.scenes().loadSceneNow("Scene");
    for (int i = 0; i < 23 * 60; ++i)
        world.step(1.0 / 60);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            app.frame(1.0 / 60, false);
    };
    auto press = [&](const char* key, const char* button) {
        DesktopEvent e;
        e.kind = pad ? DesktopEvent::Kind::PadButtonDown : DesktopEvent::Kind::KeyDown;
        e.name = pad ? button : key;
        app.handle(e);
        frames(1);
        e.kind = pad ? DesktopEvent::Kind::PadButtonUp : DesktopEvent::Kind::KeyUp;
        app.handle(e);
        frames(1);
    };
    auto& carried = *world.findByPath("GameController")->getComponent<InventoryController>();

    // The remote control held still before the eye.
    GameObject& remote = *world.findByPath("Items/remote");
    Transform& eye = world.findByPath("Player/CameraShakeAnim/Main Camera/PickUpRay")->transform();
    remote.transform().setPosition(eye.position() + eye.forward() * 1.2f);
    remote.getComponent<Rigidbody>()->setKinematic(true);
    frames(2);
    // The prompts as a player who used the pad, or the keyboard, last sees them: an unbound
    // button or key tells which.
    InputMapper input;
    DesktopEvent used;
    used.kind = pad ? DesktopEvent::Kind::PadButtonDown : DesktopEvent::Kind::KeyDown;
    used.name = pad ? "leftstick" : "Z";
    input.handle(world, used);
    std::string handPrompt;
    for (const ControlPrompt& p : ControlPrompts::collect(world, input))
        if (p.action == DesktopAction::Hand) handPrompt = p.label + "@" + objectPath(p.object.get());
    EXPECT_EQ(handPrompt, std::string(pad ? "X" : "E") + "@Canvas/pickUpButton");

    press("E", "x");
    EXPECT_TRUE(carried.haveremote) << "the hand key took the remote";
    EXPECT_TRUE(world.findByPath("Player/CameraShakeAnim/Main Camera/Hand/remote")->activeSelf());
    press("Q", "rightshoulder");
    EXPECT_FALSE(carried.haveremote) << "the drop key put it down";
    EXPECT_NE(world.find("newremote(Clone)"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Desktop, HouseItems, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? "Gamepad" : "KeyboardAndMouse";
                         });

} // namespace
} // namespace wendra
