// The player in the house, driven the way a desktop player drives it: keys and the mouse, then a
// gamepad, through the window's events. What a script reaches with `stick` and `set` is reached
// here through the bindings, so a binding that points at a moved control or a look axis that
// never reaches the camera fails here and not only in play.
#include "platform/bodies/CharacterMover.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/settings/SettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra {
namespace {

class HousePlay : public testing::TestWithParam<bool> {};

TEST_P(HousePlay, WalksLooksAndCrouchesThePlayerAfterTheOpening) {
    const bool pad = GetParam();
    std::filesystem::path root = defaultAssetsRoot();
    ASSERT_TRUE(std::filesystem::exists(root / "scenes" / "Scene.json"))
        << "the house's scene is missing: " << root / "scenes" / "Scene.json";
    if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopApp::Setup setup;
    setup.assets = root;
    setup.sound = false;
    setup.settings = std::make_shared<SettingsStore>();
    DesktopOptions options;
    options.width = 320, options.height = 180; // the picture is not what is looked at here
    DesktopApp app(options, setup);
    ASSERT_EQ(app.open(), "");
    World& world = app.world();
    world.scenes().loadSceneNow("Scene");
    // The opening (black screen, titles, getting up) without drawing it.
    for (int i = 0; i < 23 * 60; ++i)
        world.step(1.0 / 60);
    GameObject* player = world.findByPath("Player");
    ASSERT_TRUE(player);
    auto* mover = player->getComponent<CharacterMover>();
    ASSERT_TRUE(mover);
    ASSERT_TRUE(mover->isGrounded()) << "the player stands by the bed after the opening";
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            app.frame(1.0 / 60, false);
    };
    frames(2);
    auto send = [&](DesktopEvent::Kind kind, const char* name, float value = 0) {
        DesktopEvent e;
        e.kind = kind;
        e.name = name;
        e.value = value;
        app.handle(e);
    };

    // Forward for a second: the player leaves where they stood.
    const Vec3 from = player->transform().position();
    if (pad)
        send(DesktopEvent::Kind::PadAxis, "lefty", 1);
    else
        send(DesktopEvent::Kind::KeyDown, "W");
    frames(60);
    if (pad)
        send(DesktopEvent::Kind::PadAxis, "lefty", 0);
    else
        send(DesktopEvent::Kind::KeyUp, "W");
    frames(10);
    const Vec3 to = player->transform().position();
    EXPECT_GT(std::hypot(to.x - from.x, to.z - from.z), 1.5f) << "walked forward";

    // Looking: the body turns about the vertical.
    const float yaw = player->transform().eulerAngles().y;
    if (pad) {
        send(DesktopEvent::Kind::PadAxis, "rightx", 1);
        frames(20);
        send(DesktopEvent::Kind::PadAxis, "rightx", 0);
    } else {
        for (int i = 0; i < 20; ++i) {
            DesktopEvent e;
            e.kind = DesktopEvent::Kind::PointerMove;
            e.motion = Vec2(8, 0);
            app.handle(e);
            frames(1);
        }
    }
    frames(5);
    float turned = std::fmod(std::abs(player->transform().eulerAngles().y - yaw), 360.0f);
    EXPECT_GT(std::min(turned, 360 - turned), 5.0f) << "looked to the side";

    // Crouch and stand again with the crouch binding.
    auto tap = [&](const char* key, const char* button) {
        send(pad ? DesktopEvent::Kind::PadButtonDown : DesktopEvent::Kind::KeyDown, pad ? button : key);
        frames(1);
        send(pad ? DesktopEvent::Kind::PadButtonUp : DesktopEvent::Kind::KeyUp, pad ? button : key);
        frames(30);
    };
    const float standing = mover->height;
    tap("C", "b");
    EXPECT_LT(mover->height, standing - 0.5f) << "crouched";
    tap("C", "b");
    EXPECT_FLOAT_EQ(mover->height, standing) << "stood up again";
}

INSTANTIATE_TEST_SUITE_P(Desktop, HousePlay, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? "Gamepad" : "KeyboardAndMouse";
                         });

} // namespace
} // namespace wendra
