// The game's own menu on the first run, in the window: the consent panel and its two buttons
// drawn where the scene puts them. Skipped until the game's menu scene exists.
#include "ScreenRegions.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenTexture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using testing::expectPanelWithButtons;

// Where an object is on screen: its own rectangle, else the union of its shown parts'.
bool screenRect(GameObject& o, Rect& out) {
    // An object that has a rectangle of its own settles the answer here: its children are not
    // looked at, and its own active state is not checked, so callers assert that separately where
    // it matters.
    if (auto* r = o.getComponent<RectTransform>()) return out = r->screenRect(), true;
    if (auto* s = o.getComponent<ScreenTexture>()) return out = s->screenRect(), true;
    bool any = false;
    // Children without a rectangle are searched in turn, so a plain grouping object takes the
    // bounds of what lies deeper in it. Hidden children are passed over, and with no child left to
    // count the result is false and out stays as the caller gave it.
    for (Transform* t : o.transform().children()) {
        Rect c;
        if (!t->gameObject().activeInHierarchy() || !screenRect(t->gameObject(), c)) continue;
        // The first rectangle found is taken whole. Joining it to a default one instead could
        // stretch the union to a place where nothing is shown.
        if (!any) {
            out = c;
        } else {
            // The far edges are worked out before x and y move, because width and height are
            // measured from the old corner. With out at x 10, width 20 and c at x 5, width 10, x1
            // is 30, x becomes 5 and the width 25.
            float x1 = std::max(out.x + out.width, c.x + c.width),
                  y1 = std::max(out.y + out.height, c.y + c.height);
            out.x = std::min(out.x, c.x), out.y = std::min(out.y, c.y);
            out.width = x1 - out.x, out.height = y1 - out.y;
        }
        any = true;
    }
    return any;
}

struct WindowSize {
    int width, height;
};
// GoogleTest finds this by argument lookup and names the size in its messages; without it a
// failing parameter would be shown as raw bytes.
void PrintTo(const WindowSize& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class GameMenuAtSize : public ::testing::TestWithParam<WindowSize> {};

TEST_P(GameMenuAtSize, TheConsentPanelAndItsTwoButtonsAreDrawnOnTheFirstRun) {
    std::filesystem::path root = defaultAssetsRoot();
    ASSERT_TRUE(std::filesystem::exists(root / "scenes" / "Menu.json"))
        << "the game's menu scene is missing: " << root / "scenes" / "Menu.json";
    // SDL reads the driver's name when its video starts, so this has to come before the app is
    // opened. Setting WENDRA_TEST_WINDOW to any value leaves the driver as it is.
    if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopApp::Setup setup;
    setup.assets = root;
    setup.sound = false;
    setup.settings = std::make_shared<SettingsStore>(); // a first run: nothing answered yet
    DesktopOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    DesktopApp app(options, setup);
    ASSERT_EQ(app.open(), "");
    // The rectangles and the captured pixels are compared in window units, so a window opened at
    // another width would spoil the checks below.
    ASSERT_EQ(app.width(), GetParam().width);
    World& world = app.world();
    world.scenes().loadSceneNow("Menu");
    // Sixty steps of a sixtieth make one second of game time for the menu to start and settle
    // before it is measured.
    for (int i = 0; i < 60; ++i)
        app.frame(1.0 / 60, false);

    // The panel is the one the menu's start shows when consent has not been given.
    GameObject* panel = nullptr;
    // The panel is reached through the component's described fields, by name, so the test needs no
    // header of the game's own for it. The type is checked before the value is read as a
    // reference; a field of another kind leaves panel null for the assertion below.
    for (GameObject* o : world.allObjects())
        if (Component* c = o->getComponent("StartTheApp")) {
            Fields f;
            c->describe(f);
            if (const FieldSlot* s = f.findField("GDPRmenu")) {
                Value v = s->type->get(s->ptr);
                if (v.is<RefValue>()) panel = v.as<RefValue>().object;
            }
        }
    ASSERT_TRUE(panel) << "no StartTheApp with its consent panel in the menu";
    ASSERT_TRUE(panel->activeInHierarchy()) << "on a first run the consent panel is up";
    // Its buttons: those that answer the question, wherever they sit.
    std::vector<Rect> buttons;
    for (GameObject* o : world.allObjects()) {
        auto* b = o->getComponent<Button>();
        // Buttons that accept no press are left out, so what is collected is what the player could
        // really answer with.
        if (!b || !b->accepts()) continue;
        for (const UiAction& a : b->onClick.actions)
            if (a.operation == "AcceptGdprButton" || a.operation == "RejectGdprButton") {
                Rect r;
                if (screenRect(*o, r)) buttons.push_back(r);
                // One rectangle a button is enough, even if several of its actions match.
                break;
            }
    }
    Rect panelRect;
    ASSERT_TRUE(screenRect(*panel, panelRect)) << "the consent panel has no place on the screen";
    // No frame is stepped between measuring the rectangles and this draw, so the picture shows the
    // layout that was measured.
    app.draw();
    PixelImage img = app.capture();
    expectPanelWithButtons(img, panelRect, buttons, "the game's consent panel");
    const Rect screen{0, 0, float(app.width()), float(app.height())};
    // The far corner is tested one pixel in: in a window 1280 wide, a button at x 1180 and 100
    // wide has its last pixel at 1279, which still counts as inside.
    for (const Rect& b : buttons)
        EXPECT_TRUE(screen.contains({b.x, b.y}) && screen.contains({b.x + b.width - 1, b.y + b.height - 1}))
            << "a button of the panel is cut off by the screen's edge";
    // The title above the panel is left whole: its words stand out on the night sky.
    Rect title;
    ASSERT_TRUE(screenRect(*world.findByPath("Canvas/Background/Title"), title));
    // Screen y grows upward here, so the title's lower edge has to be at or over the panel's upper
    // edge; touching is allowed.
    EXPECT_GE(title.y, panelRect.y + panelRect.height) << "the panel covers the title";
    EXPECT_GT(testing::region(img, title).spread, 15) << "the title is written";
}

// All three sizes are 16:9, so they try the same shape of window at different scales.
INSTANTIATE_TEST_SUITE_P(Sizes, GameMenuAtSize,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{800, 450}, WindowSize{480, 270}),
                         [](const ::testing::TestParamInfo<WindowSize>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

TEST(GameMenu, TheKeyboardAndTheGamepadPlayThroughTheMenu) {
    std::filesystem::path root = defaultAssetsRoot();
    ASSERT_TRUE(std::filesystem::exists(root / "scenes" / "Menu.json"))
        << "the game's menu scene is missing: " << root / "scenes" / "Menu.json";
    if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Each pass builds its own settings and app, so the gamepad's run starts from an untouched
    // menu and not from where the keyboard left it.
    for (bool pad : {false, true}) {
        DesktopApp::Setup setup;
        setup.assets = root;
        setup.sound = false;
        setup.settings = std::make_shared<SettingsStore>();
        setup.settings->setInt("GDPRoption", 1); // asked before: straight to the menu's buttons
        DesktopApp app(DesktopOptions{}, setup);
        ASSERT_EQ(app.open(), "");
        World& world = app.world();
        world.scenes().loadSceneNow("Menu");
        app.frame(1.0 / 60, false);
        GameObject* panel = world.findByPath("Canvas/DifficultyPanel");
        ASSERT_TRUE(panel) << "the menu's difficulty panel";
        // Hidden to begin with, or finding it shown after the press would prove nothing.
        ASSERT_FALSE(panel->activeInHierarchy());
        // The press and its release are both handed over before the one frame runs, so a tap
        // shorter than a frame must still count.
        auto press = [&](const char* name) {
            DesktopEvent e;
            e.kind = pad ? DesktopEvent::Kind::PadButtonDown : DesktopEvent::Kind::KeyDown;
            e.name = name;
            app.handle(e);
            e.kind = pad ? DesktopEvent::Kind::PadButtonUp : DesktopEvent::Kind::KeyUp;
            app.handle(e);
            app.frame(1.0 / 60, false);
        };
        // The first control in reading order is the top button, Play.
        press(pad ? "dpdown" : "Down");
        press(pad ? "a" : "Return");
        // Ten frames, a sixth of a second, give the menu time to change panels before it is looked
        // at.
        for (int i = 0; i < 10; ++i)
            app.frame(1.0 / 60, false);
        EXPECT_TRUE(panel->activeInHierarchy()) << (pad ? "the gamepad" : "the keyboard") << " pressed Play";
        // Escape or B: the panel's way back, to the menu's buttons.
        press(pad ? "b" : "Escape");
        for (int i = 0; i < 10; ++i)
            app.frame(1.0 / 60, false);
        EXPECT_FALSE(panel->activeInHierarchy()) << (pad ? "B" : "Escape") << " leaves the panel";
        EXPECT_TRUE(world.findByPath("Canvas/MenuButtons")->activeInHierarchy()) << "for the menu's buttons";
    }
}

TEST(GameMenu, TheDesktopFilesBrightnessHoldsUntilTheMenusSliderIsMoved) {
    std::filesystem::path root = defaultAssetsRoot();
    ASSERT_TRUE(std::filesystem::exists(root / "scenes" / "Menu.json"));
    if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopApp::Setup setup;
    setup.assets = root;
    setup.sound = false;
    setup.settings = std::make_shared<SettingsStore>();
    setup.settings->setInt("GDPRoption", 1);
    DesktopOptions options;
    // The option counts in tenths: 4 here is expected as 0.4 in the render settings below.
    options.brightness = 4;
    DesktopApp app(options, setup);
    ASSERT_EQ(app.open(), "");
    World& world = app.world();
    world.scenes().loadSceneNow("Menu");
    app.frame(1.0 / 60, false);
    EXPECT_FLOAT_EQ(world.render().brightness, 0.4f) << "the file's, while the store has none";
    // Into the options panel, and the slider dragged to its dark end with the mouse.
    GameObject* play = world.findByPath("Canvas/MenuButtons/PlayButton");
    ASSERT_TRUE(play);
    // Unlike the key presses above, a frame runs after each mouse event, so the press, the drag
    // and the release are seen one after another.
    auto mouse = [&](DesktopEvent::Kind kind, Vec2 at) {
        DesktopEvent e;
        e.kind = kind;
        e.position = at;
        e.button = 1;
        app.handle(e);
        app.frame(1.0 / 60, false);
    };
    Rect playRect;
    ASSERT_TRUE(screenRect(*play, playRect));
    // The click goes to the middle of the measured rectangle, so the test holds if the layout
    // moves the button.
    Vec2 playAt{playRect.x + playRect.width / 2, playRect.y + playRect.height / 2};
    mouse(DesktopEvent::Kind::PointerDown, playAt);
    mouse(DesktopEvent::Kind::PointerUp, playAt);
    for (int i = 0; i < 10; ++i)
        app.frame(1.0 / 60, false);
    GameObject* slider = world.findByPath("Canvas/DifficultyPanel/BrightnessSlider");
    ASSERT_TRUE(slider && slider->activeInHierarchy()) << "the brightness slider on the options panel";
    Rect track;
    ASSERT_TRUE(screenRect(*slider, track));
    Vec2 middle{track.x + track.width / 2, track.y + track.height / 2};
    mouse(DesktopEvent::Kind::PointerDown, middle);
    // The pointer goes 50 pixels past the track's left edge, so the value has to stop at the
    // slider's end wherever the handle began, and the drag has to go on outside the track.
    mouse(DesktopEvent::Kind::PointerMove, {track.x - 50, middle.y});
    mouse(DesktopEvent::Kind::PointerUp, {track.x - 50, middle.y});
    // The store keeps the slider's whole number and the renderer takes a tenth of it: -10 becomes
    // -1, where the file's 4 would still give 0.4.
    EXPECT_EQ(world.settings().getInt("brightness"), -10);
    EXPECT_FLOAT_EQ(world.render().brightness, -1) << "the player's choice wins over the file's";
}

} // namespace
} // namespace wendra
