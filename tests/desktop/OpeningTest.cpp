// The house in the window from the day's opening on: the title's words, written on its picture,
// are not there on the first frame and come in with the picture's fade; the menu key and the
// pad's Start open the in-game menu while the opening plays, as they do after it, and the opening
// waits for it; and each control of the house that a key presses carries that key's prompt.
#include "ScreenRegions.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/ControlPrompts.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/InputMapper.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace wendra {
namespace {

using testing::region;

class Opening : public ::testing::Test {
protected:
    std::unique_ptr<DesktopApp> app;

    void SetUp() override {
        std::filesystem::path root = defaultAssetsRoot();
        ASSERT_TRUE(std::filesystem::exists(root / "scenes" / "Scene.json"))
            << "the house's scene is missing: " << root / "scenes" / "Scene.json";
        if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        DesktopApp::Setup setup;
        setup.assets = root;
        setup.sound = false;
        setup.settings = std::make_shared<SettingsStore>();
        DesktopOptions options;
        options.vsync = false;
        app = std::make_unique<DesktopApp>(options, setup);
        ASSERT_EQ(app->open(), "");
        world().scenes().loadSceneNow("Scene");
    }
    World& world() { return app->world(); }
    // Steps without drawing, up to `seconds` since the scene loaded.
    void stepTo(double seconds) {
        while (world().time().realTime < seconds - 1e-6)
            world().step(1.0 / 60);
    }
    Rect rectOf(const std::string& path) {
        return world().findByPath(path)->getComponent<RectTransform>()->screenRect();
    }
    PixelImage shot() {
        app->draw();
        return app->capture();
    }
    // A key or a pad button pressed and let go, a frame each.
    void press(bool pad, const char* key, const char* button) {
        DesktopEvent e;
        e.kind = pad ? DesktopEvent::Kind::PadButtonDown : DesktopEvent::Kind::KeyDown;
        e.name = pad ? button : key;
        app->handle(e);
        app->frame(1.0 / 60, false);
        e.kind = pad ? DesktopEvent::Kind::PadButtonUp : DesktopEvent::Kind::KeyUp;
        app->handle(e);
        app->frame(1.0 / 60, false);
    }
    bool shown(const char* path) { return world().findByPath(path)->activeInHierarchy(); }
};

TEST_F(Opening, EachControlOfTheHouseThatAKeyPressesCarriesItsPrompt) {
    InputMapper input; // the default bindings, as a first start writes them
    auto shown = [&] {
        std::string out;
        for (const ControlPrompt& p : ControlPrompts::collect(world(), input))
            out += (out.empty() ? "" : " ") + std::string(actionName(p.action)) + "=" + p.label + "@" +
                   objectPath(p.object.get());
        return out;
    };
    world().step(1.0 / 60);
    EXPECT_EQ(shown(), "menu=Esc@Canvas/OptionButton") << "the opening has only the option button";
    stepTo(23);
    // The hand, the door and the drop come with what the player looks at and carries; the hide
    // button with the bed the player gets up beside.
    for (const char* b : {"Canvas/pickUpButton", "Canvas/openDoorButton", "Canvas/dropObjectButton"})
        world().findByPath(b)->setActive(true);
    EXPECT_EQ(
        shown(),
        "hand=E@Canvas/pickUpButton door=F@Canvas/openDoorButton drop=Q@Canvas/dropObjectButton "
        "crouch=C@Canvas/CrouchButtonParent/PlayerHukarSigButton hide=H@Canvas/AllBedButtons/bedButton1 "
        "menu=Esc@Canvas/OptionButton");
}

class OpeningMenu : public Opening, public ::testing::WithParamInterface<bool> {};

TEST_F(Opening, TheTitlesWordsAreNotThereOnTheFirstFrameAndFadeInWithItsPicture) {
    world().step(1.0 / 60);
    const Rect title = rectOf("Canvas/DayTitles/day1Text/day1/Label");
    const auto& picture = *world().findByPath("Canvas/DayTitles/day1Text/day1")->getComponent<Image>();
    testing::Region first = region(shot(), title);
    EXPECT_LT(first.brightness(), 2) << "the title's place is as black as the rest";
    EXPECT_LT(first.spread, 1) << "no letter shows";

    // Half way in, the words are there, and fainter than once the picture is in.
    stepTo(6.0);
    ASSERT_GT(picture.alpha(), 0.3f);
    ASSERT_LT(picture.alpha(), 0.7f);
    testing::Region half = region(shot(), title);
    stepTo(7.5);
    ASSERT_GT(picture.alpha(), 0.95f);
    testing::Region full = region(shot(), title);
    EXPECT_GT(half.spread, 5) << "fading in, the words show";
    EXPECT_GT(full.spread, half.spread * 1.4) << "and stand out more once the picture is in";
}

TEST_P(OpeningMenu, TheMenuOpensWhileTheTitleFadesInAndTheOpeningWaitsForIt) {
    const bool pad = GetParam();
    auto& picture = *world().findByPath("Canvas/DayTitles/day1Text/day1")->getComponent<Image>();
    stepTo(6.0);
    ASSERT_FALSE(shown("Canvas/JoystickParent")) << "still in the opening";
    press(pad, "Escape", "start");
    ASSERT_TRUE(shown("Canvas/OptionMenu"));
    EXPECT_EQ(world().time().timeScale, 0);
    const float title = picture.alpha();
    const double gameTime = world().time().time;
    for (int i = 0; i < 120; ++i)
        app->frame(1.0 / 60, false);
    EXPECT_EQ(picture.alpha(), title) << "the title waits with the menu open";
    EXPECT_EQ(world().time().time, gameTime);

    press(pad, "Escape", "start");
    EXPECT_FALSE(shown("Canvas/OptionMenu"));
    EXPECT_EQ(world().time().timeScale, 1);
    EXPECT_FALSE(shown("Canvas/JoystickParent")) << "the menu brings back no control the opening has not";
    for (int i = 0; i < 30; ++i)
        app->frame(1.0 / 60, false);
    EXPECT_GT(picture.alpha(), title) << "the title goes on coming in";
    // The rest of the opening, and the controls at its end.
    while (world().time().time < 22.5)
        world().step(1.0 / 60);
    EXPECT_TRUE(shown("Canvas/JoystickParent"));
    EXPECT_TRUE(shown("Canvas/OptionButton"));
}

INSTANTIATE_TEST_SUITE_P(Desktop, OpeningMenu, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "PadStart" : "EscapeKey";
                         });

} // namespace
} // namespace wendra
