/*
 * Works the pause menu of a small game scene: the option button hides six controls, stops time and
 * shows Pause, and the menu's own buttons either resume the game or leave for the main menu.
 * Closing depends on how the controls stood before opening, so a test arranges them, opens, checks
 * and then closes. The sensitivity takes a longer path, from the slider to the holder over a few
 * frames and on to the store when Resume or Leave is clicked. The last test checks that one holder
 * survives a scene load with its value.
 */
#include "AppFixture.h"
#include "app/clickOptionButtonIG.h"
#include "app/saveSensitivityData.h"
#include "game/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerFreeze.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// The house's play controls and its pause menu, wired as the game scene wires them.
const char* kHouse = R"({"objects": [
  {"name": "GameController", "components": {"FetchAds": {"blackScreen": "Black", "optionMenu": "Pause", "wendra": "Wendra"},
      "PlayerFreeze": {}}},
  {"name": "Wendra"},
  {"name": "Holder", "components": {"saveSensitivityData": {}}},
  {"name": "Sound", "components": {"AudioSource": {}, "backgroundSound": {"knappLjud": "click"}}},
  {"name": "OptionButton", "components": {
      "Button": {"onClick": ["OptionButton -> clickOptionButtonIG.TaskOnClick"]},
      "clickOptionButtonIG": {"optionMenu": "Pause", "optionButton": "OptionButton", "joystick": "Joystick",
          "crouchButton": "Crouch", "bedButtons": "Bed", "soundHolder": "Sound", "carControls": "Car",
          "diffButtons": "Diff", "btn1": "OptionButton"}}},
  {"name": "Joystick"}, {"name": "Crouch"}, {"name": "Bed"}, {"name": "Car"}, {"name": "Diff"},
  {"name": "Pause", "active": false, "children": [
    {"name": "Slider", "components": {"SensitivitySlider": {"savedValue": "Holder"}}},
    {"name": "Resume", "components": {"Button": {}, "closeOptionMenuIG": {"gameController": "GameController",
        "optionMenu": "Pause", "optionButton": "OptionButton", "joystick": "Joystick", "crouchButton": "Crouch",
        "bedButtons": "Bed", "savedValue": "Holder", "soundHolder": "Sound", "carControls": "Car",
        "diffButtons": "Diff", "btn1": "Pause/Resume"}}},
    {"name": "Leave", "components": {"Button": {}, "BackToMenu": {"savedValue": "Holder", "soundHolder": "Sound",
        "gameController": "GameController", "btn1": "Pause/Leave"}}}
  ]},
  {"name": "Black", "active": false}
]})";

const char* kControls[] = {"OptionButton", "Joystick", "Crouch", "Bed", "Car", "Diff"};

class PauseMenu : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loadText(kHouse);
        // Only the freeze's flag matters here, not the trap's frost and timer.
        on<PlayerFreeze>("GameController").setEnabled(false);
        frames(1);
    }
    // A failed ASSERT leaves only this helper, so the test that called it goes on running.
    void open() {
        ASSERT_TRUE(on<Button>("OptionButton").click());
        frames(1); // the menu's own buttons start listening once it is shown
    }
    void close() { ASSERT_TRUE(on<Button>("Pause/Resume").click()); }
    void freezePlayer(bool stuck) { on<PlayerFreeze>("GameController").playerStuckTimer = stuck; }
};

TEST_F(PauseMenu, ClosingBringsBackWhatOpeningHidAndNothingElse) {
    // Controls missing from a list must be visible at that point. The two lists agree except when
    // the player is frozen: Crouch was visible before opening, yet it must stay hidden after
    // closing, while the joystick comes back.
    struct Case {
        const char* what;
        std::vector<std::string> hiddenBefore;
        bool frozen;
        std::vector<std::string> hiddenAfter;
    } cases[] = {
        {"walking about", {"Bed", "Car"}, false, {"Bed", "Car"}},
        {"hiding under a bed", {"Joystick", "Crouch", "Car"}, false, {"Joystick", "Crouch", "Car"}},
        {"in the car", {"Bed", "Crouch", "Joystick"}, false, {"Bed", "Crouch", "Joystick"}},
        {"frozen in place", {"Bed", "Car"}, true, {"Bed", "Car", "Crouch"}},
    };
    for (auto& c : cases) {
        // The cases share one world, so each control is set explicitly to shown or hidden. Crouch,
        // for instance, is hidden in the car and has to be visible again at the start of the
        // frozen case.
        for (const char* o : kControls)
            at(o).setActive(std::find(c.hiddenBefore.begin(), c.hiddenBefore.end(), o) ==
                            c.hiddenBefore.end());
        freezePlayer(c.frozen);
        open();
        EXPECT_EQ(world.time().timeScale, 0) << c.what;
        EXPECT_TRUE(shown("Pause"));
        for (const char* o : kControls)
            EXPECT_FALSE(shown(o)) << o << " under the menu, " << c.what;
        close();
        // No frame has run since the click, so time, the menu and the controls must all be back
        // within it.
        EXPECT_EQ(world.time().timeScale, 1) << c.what;
        EXPECT_FALSE(shown("Pause"));
        for (const char* o : kControls) {
            bool hidden = std::find(c.hiddenAfter.begin(), c.hiddenAfter.end(), o) != c.hiddenAfter.end();
            EXPECT_EQ(shown(o), !hidden) << o << " after closing, " << c.what;
        }
        frames(1);
    }
}

TEST_F(PauseMenu, TheSensitivityReachesTheStoreTruncatedWhenTheMenuCloses) {
    open();
    EXPECT_EQ(pref(keys::slideData), 150) << "the slider's first run writes the default";
    world.ui().pushSliderValue("Pause/Slider", 432.9f);
    frames(2); // drawn, then handed to the holder
    EXPECT_FLOAT_EQ(on<saveSensitivityData>("Holder").sliderValue, 432.9f);
    EXPECT_EQ(pref(keys::slideData), 150) << "dragging alone stores nothing";
    close();
    // The fraction is cut off: 432.9 becomes 432, where rounding would give 433.
    EXPECT_EQ(pref(keys::slideData), 432);

    open();
    world.ui().pushSliderValue("Pause/Slider", 9000);
    frames(2);
    EXPECT_FLOAT_EQ(on<saveSensitivityData>("Holder").sliderValue, 600) << "the slider ends at 600";
}

TEST_F(PauseMenu, LeavingForTheMenuKeepsTheSensitivityAndForgetsTheTeddy) {
    // Set to 1 beforehand, because a key that was never set could pass the check for 0 below
    // without having been cleared.
    store().setInt(keys::teddyInPlace, 1);
    open();
    world.ui().pushSliderValue("Pause/Slider", 77.5f);
    frames(2);
    ASSERT_TRUE(on<Button>("Pause/Leave").click());
    EXPECT_EQ(pref(keys::slideData), 77);
    EXPECT_EQ(pref(keys::teddyInPlace), 0);
    EXPECT_EQ(world.time().timeScale, 1) << "the menu never opens frozen";
    EXPECT_TRUE(shown("Black"));
    EXPECT_FALSE(shown("Pause"));
    EXPECT_FALSE(shown("Wendra"));
    // The load is only requested here. No frame has run since the click, so the objects of the old
    // scene can still be looked up above.
    EXPECT_TRUE(world.scenes().hasPendingLoad());
}

using SensitivityHolder = testing::AppFixture;

TEST_F(SensitivityHolder, OneHolderServesTheWholeRun) {
    const char* scene = R"({"objects": [{"name": "Holder", "components": {"saveSensitivityData": {}}}]})";
    store().setInt(keys::slideData, 222);
    loadText(scene);
    frames(1);
    // This reference is used again after the next scene has loaded, which is valid only because
    // the holder is kept across loads.
    auto& first = on<saveSensitivityData>("Holder");
    EXPECT_FLOAT_EQ(first.sliderValue, 222);
    EXPECT_TRUE(first.gameObject().keptAcrossLoads());
    // Differs from the stored 222 on purpose: a holder that was replaced, or that read the store
    // again, would show 222 at the end.
    first.sliderValue = 300.5f; // as the slider left it

    world.scenes().loadSceneText(scene, "Next"); // the next scene comes in with a holder of its own
    frames(2);
    auto holders = world.findObjectsOfType<saveSensitivityData>();
    ASSERT_EQ(holders.size(), 1u) << "holders must not pile up across visits";
    // The survivor must be the old object, since only that one has the unsaved 300.5.
    EXPECT_EQ(holders[0], &first);
    EXPECT_FLOAT_EQ(first.sliderValue, 300.5f);
}

} // namespace
} // namespace wendra
