// The brightness slider: what the player moves it to reaches the picture at once and the store,
// a store that never had a brightness leaves the picture its own, and every scene after starts
// where the player left it.
#include "app/BrightnessSlider.h"

#include "AppFixture.h"
#include "game/SettingsKeys.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

const char* kPanel = R"({"objects": [
  {"name": "Panel", "children": [
    {"name": "Brightness", "components": {
        "RectTransform": {"anchorMin": [0.6, 0.25], "anchorMax": [0.6, 0.25], "sizeDelta": [220, 28]},
        "BrightnessSlider": {}}}]}
]})";
// What every scene that plays has: the stored picture options applied as it starts.
const char* kStart = R"({"objects": [{"name": "Start", "components": {"setGameQuality": {}}}]})";

class Brightness : public testing::AppFixture {
protected:
    void slide(float to) {
        world.ui().pushSliderValue("Panel/Brightness", to);
        frames(1);
    }
    float picture() { return world.render().brightness; }
};

TEST_F(Brightness, TheSliderChangesThePictureAtOnceAndStoresWholeSteps) {
    loadText(kPanel);
    frames(1);
    EXPECT_FALSE(store().hasKey(keys::brightness)) << "nothing is stored before the player moves it";
    EXPECT_FLOAT_EQ(picture(), 0);
    // Drawn over its own rectangle, which the immediate-mode pass counts from the top.
    const Rect r = on<RectTransform>("Panel/Brightness").screenRect();
    const Rect drawn = world.ui().drawnSliders.at("Panel/Brightness").rect;
    EXPECT_FLOAT_EQ(drawn.x, r.x);
    EXPECT_FLOAT_EQ(drawn.width, r.width);
    EXPECT_FLOAT_EQ(drawn.y, float(world.ui().screenHeight) - r.y - r.height);

    struct Case {
        float slid;
        int stored;
    } cases[] = {{3.4f, 3}, {-2.6f, -3}, {25, 10}, {-25, -10}, {0.2f, 0}};
    for (const Case& c : cases) {
        slide(c.slid);
        EXPECT_EQ(pref(keys::brightness), c.stored) << "slid to " << c.slid;
        EXPECT_FLOAT_EQ(picture(), float(c.stored) / 10) << "slid to " << c.slid;
    }
    EXPECT_EQ(eventsOf("pref").back(), "pref brightness 0");
    const std::size_t writes = eventsOf("pref").size();
    slide(0.3f);
    EXPECT_EQ(eventsOf("pref").size(), writes) << "a move within the same step writes nothing";
}

TEST_F(Brightness, UntilTheSliderMovesThePictureKeepsTheBrightnessItHas) {
    world.render().setBrightnessStep(4); // as a desktop's options file asks
    loadText(kStart);
    loadText(kPanel);
    frames(1);
    EXPECT_FLOAT_EQ(picture(), 0.4f);
    EXPECT_FLOAT_EQ(on<BrightnessSlider>("Panel/Brightness").value, 4) << "the slider shows it";
    EXPECT_FALSE(store().hasKey(keys::brightness));
    slide(0);
    EXPECT_TRUE(store().hasKey(keys::brightness));
    EXPECT_FLOAT_EQ(picture(), 0) << "moved back to the middle, the player's choice wins";
}

TEST_F(Brightness, EverySceneStartsOnTheStoredBrightness) {
    store().setInt(keys::brightness, -6);
    world.render().setBrightnessStep(4); // the desktop's file loses to a choice in the menus
    loadText(kStart);
    frames(1);
    EXPECT_FLOAT_EQ(picture(), -0.6f);
    loadText(kPanel);
    frames(1);
    EXPECT_FLOAT_EQ(on<BrightnessSlider>("Panel/Brightness").value, -6);
    world.scenes().loadSceneText(R"({"objects": []})", "Next");
    frames(1);
    EXPECT_FLOAT_EQ(picture(), -0.6f) << "a scene load keeps it, as it keeps the quality level";
    store().setInt(keys::brightness, 99); // a damaged store
    loadText(kStart);
    frames(1);
    EXPECT_FLOAT_EQ(picture(), 1) << "held at the brightest";
}

} // namespace
} // namespace wendra
