// The day's opening in the window: the title's words, written on its picture, are not there on
// the first frame and come in with the picture's fade.
#include "ScreenRegions.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopApp.h"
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
};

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

} // namespace
} // namespace wendra
