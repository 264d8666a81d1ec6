/*
 * Drives menus made of screen textures with simulated fingers and checks what they show, hide and
 * play. In the fixture's menu, Play fades in first and then brings up Help, Quit and MoreGames, so
 * tests that press one of those let a second pass beforehand. Pressing a button then swaps whole
 * screens or quits. Two tests at the end build worlds of their own: one for an option screen that
 * stops time, the other for a wall whose two materials follow a stored mode.
 */
#include "AppFixture.h"
#include "app/ClickOptionButton.h"
#include "app/fadeText.h"
#include "game/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/system/Application.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// The older touch-area main menu: screen textures that act when a finger lifts off them.
const char* kTouchMenu = R"({"objects": [
  {"name": "Sounds", "components": {"AudioSource": {}, "soundEffectsMenu": {"knappLjud": "softClick"},
      "ButtonClicks": {"buttonclick": "click", "bearTrap": "snap"}}},
  {"name": "Menu", "children": [
    {"name": "Play", "components": {"ScreenTexture": {"texture": "play", "rect": [500, 300, 200, 80]},
        "fadeText": {"text": "Menu/Play", "fadeTextSpeed": 2, "buttonReady": true, "ljudHolder": "Sounds",
            "difficultyMenu": "Difficulty", "Menu": "Menu", "helpButton": "Menu/Help", "quitButton": "Menu/Quit",
            "moreGamesButton": "Menu/MoreGames", "buttonEffect": "play-flash", "playButton": "play"}}},
    {"name": "Help", "active": false, "components": {"ScreenTexture": {"rect": [500, 200, 200, 80]},
        "pressHelpButton": {"HelpMenu": "HelpScreen", "playButton": "Menu/Play", "quitButton": "Menu/Quit",
            "helpButton": "Menu/Help", "ljudHolder": "Sounds"}}},
    {"name": "Quit", "active": false, "components": {"ScreenTexture": {"rect": [500, 100, 200, 80]},
        "QuitApp": {"ljudHolder": "Sounds"}}},
    {"name": "MoreGames", "active": false, "components": {"ScreenTexture": {"rect": [800, 100, 200, 80]}}},
    {"name": "Options", "position": [-0.28, -0.04, 2], "components": {
        "ScreenTexture": {"rect": [400, 100, 100, 60]},
        "ClickOptionButton": {"ljudHolder": "Sounds", "OptionsMenu": "OptionsScreen", "MenuButtons": "Menu"}}}
  ]},
  {"name": "HelpScreen", "active": false, "children": [
    {"name": "Close", "components": {"ScreenTexture": {"rect": [1000, 600, 100, 60]},
        "PressCloseButton": {"HelpMenu": "HelpScreen", "playButton": "Menu/Play", "quitButton": "Menu/Quit",
            "helpButton": "Menu/Help", "moreGamesButton": "Menu/MoreGames", "ljudHolder": "Sounds"}}}
  ]},
  {"name": "OptionsScreen", "active": false},
  {"name": "Difficulty", "active": false}
]})";

class TouchMenu : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loadText(kTouchMenu);
        frames(1);
    }
    ScreenTexture& play() { return on<ScreenTexture>("Menu/Play"); }
};

TEST_F(TouchMenu, ThePlayButtonFadesInFlashesAndThenBringsTheOtherButtons) {
    EXPECT_FLOAT_EQ(play().color.a, 0);
    EXPECT_FALSE(shown("Menu/Help"));
    seconds(0.25);
    EXPECT_NEAR(play().color.a, 0.5f, 0.05f) << "half way at two fades a second";
    // The alpha grows by fadeTextSpeed, 2, each second. After 0.25 s it is 0.5, and after 0.52 s
    // it would be 1.04, so it is held at 1. Reaching full alpha starts the flash texture and shows
    // the other buttons; the flash is over within another 0.1 s.
    seconds(0.27);
    EXPECT_FLOAT_EQ(play().color.a, 1);
    EXPECT_EQ(play().texture, "play-flash");
    EXPECT_TRUE(shown("Menu/Help") && shown("Menu/Quit") && shown("Menu/MoreGames"));
    seconds(0.1);
    EXPECT_EQ(play().texture, "play");
}

TEST_F(TouchMenu, OnlyAFingerThatLiftsOnAnElementCounts) {
    seconds(1);
    // The second point lies outside the rect of each button in the scene, so a swipe from or to it
    // touches Help at one end only.
    Vec2 help = centreOf("Menu/Help"), elsewhere{20, 700};
    swipe(help, elsewhere);
    EXPECT_FALSE(shown("HelpScreen")) << "slid off before lifting";
    swipe(elsewhere, help);
    EXPECT_TRUE(shown("HelpScreen")) << "lifted on it";
    EXPECT_FALSE(shown("Menu/Play") || shown("Menu/Quit") || shown("Menu/Help"));
    // Counted over both swipes, so the first one, which slid off, must not have made a sound.
    EXPECT_EQ(eventsOf("sound").size(), 1u) << "one click for the one press";
}

TEST_F(TouchMenu, ThePlayButtonAnswersAgainOnceItHasFadedBackIn) {
    seconds(1);
    tapTexture("Menu/Help");
    tapTexture("HelpScreen/Close");
    EXPECT_TRUE(shown("Menu/Play"));
    EXPECT_FALSE(shown("HelpScreen"));
    // Closing the help screen shows Play again but restarts its fade, and until that ends a tap on
    // it does nothing, as the next lines check.
    EXPECT_FALSE(on<fadeText>("Menu/Play").buttonReady) << "not while it fades in again";
    tapTexture("Menu/Play");
    EXPECT_FALSE(shown("Difficulty"));
    // At 2 a second the fade needs half a second, so one second is enough for the button to become
    // ready.
    seconds(1);
    EXPECT_TRUE(on<fadeText>("Menu/Play").buttonReady);
    tapTexture("Menu/Play");
    EXPECT_TRUE(shown("Difficulty")) << "the play button must not stay dead after one use";
    EXPECT_FALSE(shown("Menu"));
    EXPECT_FALSE(shown("Menu/Help") || shown("Menu/Quit") || shown("Menu/MoreGames"));
    // Using the button puts its alpha back to 0, the value its fade starts from.
    EXPECT_FLOAT_EQ(play().color.a, 0);
}

TEST_F(TouchMenu, TheOptionsButtonSinksUnderTheFingerAndOpensOnRelease) {
    // Taken before the button sinks, and used for both the press and the release, so the finger
    // itself does not move.
    Vec2 p = centreOf("Menu/Options");
    world.input().feedTouch(1, TouchPhase::Began, p);
    frames(1);
    // The press shifts the button by 0.03, from -0.28 to -0.25, and the release has to take back
    // exactly that much.
    EXPECT_NEAR(at("Menu/Options").transform().localPosition().x, -0.25f, 1e-6f);
    frames(3); // the finger stays down
    // This button's click is recorded as a oneshot, whereas Help and Quit leave a sound event. It
    // comes from the press, and the three frames of holding must not repeat it.
    EXPECT_EQ(eventsOf("oneshot").size(), 1u) << "one click per press, however long it is held";
    EXPECT_FALSE(shown("OptionsScreen"));
    // The same finger id as in the press, so this ends that touch and does not start another.
    world.input().feedTouch(1, TouchPhase::Ended, p);
    frames(2);
    EXPECT_NEAR(at("Menu/Options").transform().localPosition().x, -0.28f, 1e-6f);
    EXPECT_TRUE(shown("OptionsScreen"));
    EXPECT_FALSE(shown("Menu"));
}

TEST_F(TouchMenu, QuitClicksAndQuits) {
    seconds(1);
    tapTexture("Menu/Quit");
    EXPECT_TRUE(world.app().quitRequested());
    EXPECT_EQ(eventsOf("sound").size(), 1u);
}

// The older in-game option screen, also worked by lifting a finger off its buttons.
TEST(OlderPauseScreen, OpeningFreezesTheGameAndClosingBringsTheControlsBack) {
    World w;
    w.makeCurrent();
    w.scenes().addObjects(R"({"objects": [
      {"name": "Open", "components": {"ScreenTexture": {"rect": [0, 0, 100, 100]}, "PressOptionButton": {
          "optionMenu": "Screen", "joystick": "Stick", "joystickRing": "Ring", "mapButton": "Map",
          "swordButton": "Sword", "allapapperslappar": "Notes", "pianoCollider": "Piano"}}},
      {"name": "Screen", "active": false, "children": [
        {"name": "Close", "components": {"ScreenTexture": {"rect": [200, 0, 100, 100]}, "CloseOptionButton": {
            "optionMenu": "Screen", "joystick": "Stick", "joystickRing": "Ring", "mapButton": "Map",
            "swordButton": "Sword", "allapapperslappar": "Notes", "pianoCollider": "Piano"}}}]},
      {"name": "Stick"}, {"name": "Ring"}, {"name": "Map"}, {"name": "Sword"}, {"name": "Notes"}, {"name": "Piano"}
    ]})",
                          "older.json");
    // Feeds only the end of a touch, with no beginning, since these buttons act on the lift alone.
    // Two frames follow, so the effects are in place when the checks run.
    auto lift = [&](Vec2 at) {
        w.input().feedTouch(0, TouchPhase::Ended, at);
        w.runFrames(2, 1.0 / 60);
    };
    const char* controls[] = {"Stick", "Ring", "Map", "Sword", "Notes", "Piano"};
    w.runFrames(1, 1.0 / 60);
    lift({50, 50});
    EXPECT_EQ(w.time().timeScale, 0);
    EXPECT_TRUE(w.findByPath("Screen")->activeSelf());
    for (const char* c : controls)
        EXPECT_FALSE(w.findByPath(c)->activeSelf()) << c;
    // Inside Close, which spans x from 200 to 300, and outside Open, which ends at 100, so the
    // lift cannot reach the wrong button.
    lift({250, 50});
    EXPECT_EQ(w.time().timeScale, 1);
    EXPECT_FALSE(w.findByPath("Screen")->activeSelf());
    for (const char* c : controls)
        EXPECT_TRUE(w.findByPath(c)->activeSelf()) << c;
}

TEST(NightmareTextures, EachSurfacePicksItsTextureByTheStoredMode) {
    for (int stored : {0, 1, 2}) {
        World w;
        auto store = std::make_shared<SettingsStore>();
        // The mode is stored before the wall is added, because the textures are checked after a
        // single frame.
        store->setInt(keys::NightMareOnOff, stored);
        w.setSettings(store);
        w.makeCurrent();
        // Two components sit on the one wall and each looks after one material:
        // changeTextureNightmare sets the first, changeTextureNightmareSecond the second.
        // Different texture names in the two slots would show it if one wrote to the other's.
        w.scenes().addObjects(R"({"objects": [
          {"name": "Wall", "components": {"Renderer": {"materials": ["texture=wallpaper", "texture=trim"]},
              "changeTextureNightmare": {"normalTexture": "wallpaper", "nightmareTexture": "wallpaper-bloody"},
              "changeTextureNightmareSecond": {"normalTexture": "trim", "nightmareTexture": "trim-rotten"}}}
        ]})",
                              "wall.json");
        w.runFrames(1, 1.0 / 60);
        auto& r = *w.findByPath("Wall")->getComponent<Renderer>();
        bool nightmare = stored == 1; // only 1 means nightmare mode
        EXPECT_EQ(r.materials[0].mainTexture, nightmare ? "wallpaper-bloody" : "wallpaper") << stored;
        EXPECT_EQ(r.materials[1].mainTexture, nightmare ? "trim-rotten" : "trim") << stored;
    }
}

} // namespace
} // namespace wendra
