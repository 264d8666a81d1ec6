// What the window shows, drawn offscreen: the menu's panel, buttons and texts where the scene
// puts them, pressed and hidden states, the prompts of the keys and pad buttons by the controls, the 3D
// picture's fog, field of view, far plane, blending and quality, and screenshots that hold what was on
// screen.
#include "ScreenRegions.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/PngFile.h"
#include "platform/desktop/TextLimits.h"
#include "platform/desktop/UiScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace wendra {
namespace {

using testing::distance;
using testing::inset;
using testing::region;
using testing::Region;

class Window : public ::testing::Test {
protected:
    std::unique_ptr<DesktopApp> app;

    static void SetUpTestSuite() {
        // Drawn offscreen unless someone wants to watch.
        if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void open(DesktopOptions o = {}) {
        DesktopApp::Setup s;
        s.assets = WENDRA_DESKTOP_TEST_ASSETS;
        s.sound = false;
        o.vsync = false;
        app = std::make_unique<DesktopApp>(o, s);
        std::string err = app->open();
        ASSERT_EQ(err, "") << "the offscreen window needs Mesa's llvmpipe";
        ASSERT_EQ(app->width(), 1280);
        ASSERT_EQ(app->height(), 720);
    }
    World& world() { return app->world(); }
    void scene(const std::string& name) {
        world().scenes().loadSceneNow(name);
        app->frame(1.0 / 60, false);
    }
    void objects(const std::string& json) {
        world().scenes().addObjects(json, "test.json");
        app->frame(1.0 / 60, false);
    }
    PixelImage shot() {
        app->draw();
        return app->capture();
    }
    Rect rectOf(const std::string& path) {
        return world().findByPath(path)->getComponent<RectTransform>()->screenRect();
    }
};

TEST_F(Window, TheConsentPanelAndItsButtonsAreDrawnWhereTheMenuPutsThem) {
    open();
    scene("Consent");
    PixelImage img = shot();
    Rect panel = rectOf("Canvas/GDPRmenu");
    Region background = region(img, {80, panel.y + 100, 150, 100});
    // Between the two buttons, under the question: the panel itself.
    Region panelOnly = region(img, {panel.x + panel.width * 0.45f, panel.y + 40, panel.width * 0.1f, 40});
    EXPECT_GT(distance(panelOnly, background), 25) << "the panel stands out from the menu behind it";
    for (const char* b : {"Canvas/GDPRmenu/AcceptButton", "Canvas/GDPRmenu/RejectButton"}) {
        Rect r = rectOf(b);
        ASSERT_TRUE(panel.contains({r.x, r.y}) && panel.contains({r.x + r.width - 1, r.y + r.height - 1}))
            << b;
        // Its left end, clear of the centred label, is the button's own colour.
        Region end = region(img, {r.x + 8, r.y + 12, 24, r.height - 24});
        EXPECT_GT(distance(end, panelOnly), 20) << b << " is drawn on the panel";
        EXPECT_GT(region(img, inset(r, 6)).spread, 12) << b << " carries its label";
        // The rim of the button is the button's, just inside; just outside is the panel.
        Region outside = region(img, {r.x - 12, r.y + r.height / 2 - 5, 8, 10});
        EXPECT_LT(distance(outside, panelOnly), 12) << b << " ends where its rectangle ends";
    }
    EXPECT_GT(region(img, rectOf("Canvas/GDPRmenu/Question")).spread, 15) << "the question is written";
    EXPECT_GT(region(img, rectOf("Canvas/Title")).spread, 15) << "the title is written";
    EXPECT_LT(region(img, {panel.x + 40, panel.y + 10, 30, 20}).spread, 4)
        << "an empty corner of the panel is plain";
    // The check the game's own menu gets, here against a menu whose layout is known.
    testing::expectPanelWithButtons(
        img, panel, {rectOf("Canvas/GDPRmenu/AcceptButton"), rectOf("Canvas/GDPRmenu/RejectButton")},
        "the consent fixture");

    world().findByPath("Canvas/GDPRmenu")->setActive(false);
    img = shot();
    EXPECT_LT(distance(region(img, {panel.x + panel.width * 0.45f, panel.y + 40, panel.width * 0.1f, 40}),
                       background),
              8)
        << "hidden, the panel and its buttons are gone";
    EXPECT_LT(distance(region(img, inset(rectOf("Canvas/GDPRmenu/AcceptButton"), 6)), background), 8);
}

TEST_F(Window, AButtonHeldDownShowsItAndLetGoComesBack) {
    open();
    scene("Consent");
    Rect r = rectOf("Canvas/GDPRmenu/AcceptButton");
    Region before = region(shot(), inset(r, 6));
    DesktopEvent down;
    down.kind = DesktopEvent::Kind::PointerDown;
    down.button = 1;
    down.position = {r.x + 20, r.y + 20};
    app->handle(down);
    Region held = region(shot(), inset(r, 6));
    EXPECT_LT(held.brightness(), before.brightness() - 5) << "pressed, the button darkens";
    DesktopEvent up = down;
    up.kind = DesktopEvent::Kind::PointerUp;
    up.position = {5, 5};
    app->handle(up);
    DesktopEvent away = down;
    away.kind = DesktopEvent::Kind::PointerMove;
    away.position = {5, 5};
    app->handle(away);
    EXPECT_NEAR(region(shot(), inset(r, 6)).brightness(), before.brightness(), 1.0);
}

TEST_F(Window, AControlOfTheBindingsCarriesTheNameOfWhatPressesItOnTheDeviceUsedLast) {
    DesktopOptions o;
    o.bindings.setTargets(DesktopAction::Hand, {"Canvas/GDPRmenu/AcceptButton"});
    open(o);
    scene("Consent");
    const Rect r = rectOf("Canvas/GDPRmenu/AcceptButton");
    // About the control's lower right corner, where its prompt goes.
    const Rect corner{r.x + r.width - 45, r.y - 15, 60, 40};
    auto send = [&](DesktopEvent::Kind kind, const char* name) {
        DesktopEvent e;
        e.kind = kind;
        e.name = name;
        e.position = {5, 5};
        app->handle(e);
    };
    PixelImage keyboard = shot();
    send(DesktopEvent::Kind::PadButtonDown, "leftstick");
    PixelImage pad = shot();
    send(DesktopEvent::Kind::TouchDown, "");
    send(DesktopEvent::Kind::TouchUp, "");
    PixelImage touch = shot();

    Region bare = region(touch, corner);
    EXPECT_GT(region(keyboard, corner).spread, bare.spread + 10) << "a box with the key's name in it";
    EXPECT_GT(region(pad, corner).spread, bare.spread + 10) << "and with the pad's";
    // The names differ, not only the boxes: pixels of the one are not those of the other.
    int differ = 0;
    for (int y = int(corner.y); y < int(corner.y + corner.height); ++y)
        for (int x = int(corner.x); x < int(corner.x + corner.width); ++x)
            differ += std::abs(keyboard.atScreen(x, y)[0] - pad.atScreen(x, y)[0]) > 60;
    EXPECT_GT(differ, 20) << "E on the keyboard, X on the pad";
    EXPECT_LT(distance(region(touch, inset(r, 6)), region(keyboard, inset(r, 6))), 3)
        << "the control itself is drawn as ever";
}

TEST_F(Window, AScreenshotHoldsWhatIsOnScreen) {
    open();
    scene("Consent");
    auto file =
        std::filesystem::temp_directory_path() / ("wendra-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(app->screenshot(file), "");
    std::string err;
    auto read = readPicture(file, err);
    ASSERT_TRUE(read) << err;
    EXPECT_EQ(read->rgba, app->capture().rgba);
    std::filesystem::remove(file);
}

// A grey box four metres ahead of the camera, lit from near the camera, on black.
const char* kBox = R"({"objects": [
  {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 60, "farClipPlane": 50}}},
  {"name": "Lamp", "position": [0, 1, 1], "components": {"Light": {"kind": "point", "range": 10, "intensity": 1.5}}},
  {"name": "Box", "position": [0, 0, 4], "components": {"Renderer": {"color": [0.8, 0.8, 0.8, 1]}}}]})";

int brightPixels(const PixelImage& img) {
    int n = 0;
    for (int y = 0; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4)
            if (img.at(x, y)[0] > 40) ++n;
    return n;
}

TEST_F(Window, TheCameraSeesWhatIsInFrontWithinItsFieldAndFarPlane) {
    open();
    objects(kBox);
    PixelImage img = shot();
    Region middle = region(img, {620, 340, 40, 40});
    EXPECT_GT(middle.brightness(), 60) << "the lit box, straight ahead";
    EXPECT_LT(region(img, {0, 0, 60, 60}).brightness(), 5) << "black around it";
    int wide = brightPixels(img);
    world().findByPath("Eye")->getComponent<Camera>()->fieldOfView = 30;
    int narrow = brightPixels(shot());
    EXPECT_GT(narrow, wide * 3) << "a narrower field of view brings it closer";
    world().findByPath("Eye")->getComponent<Camera>()->farClipPlane = 3;
    EXPECT_LT(region(shot(), {620, 340, 40, 40}).brightness(), 5) << "beyond the far plane nothing is drawn";
}

TEST_F(Window, WhatARendererBecomesBetweenFramesIsWhatTheNextShows) {
    // What is worked out per renderer is kept between frames: each change must still reach the
    // picture, and a renderer that comes in the place of a removed one starts afresh.
    open();
    objects(kBox);
    GameObject* box = world().findByPath("Box");
    Region grey = region(shot(), {620, 340, 40, 40});
    ASSERT_GT(grey.brightness(), 60);
    box->getComponent<Renderer>()->material().color = {0.9f, 0.1f, 0.1f, 1};
    Region red = region(shot(), {620, 340, 40, 40});
    EXPECT_GT(red.r, red.g + 60) << "a new colour";
    box->getComponent<Renderer>()->material().shader = "Unlit/Transparent";
    box->getComponent<Renderer>()->material().color = {0.9f, 0.1f, 0.1f, 0.3f};
    EXPECT_LT(region(shot(), {620, 340, 40, 40}).r, red.r - 60) << "now see-through, over black";
    box->getComponent<Renderer>()->material() = Material{};
    box->getComponent<Renderer>()->material().color = {0.8f, 0.8f, 0.8f, 1};
    EXPECT_NEAR(region(shot(), {620, 340, 40, 40}).brightness(), grey.brightness(), 3) << "as it was";
    box->transform().setLocalPosition({3, 0, 4});
    EXPECT_LT(region(shot(), {620, 340, 40, 40}).brightness(), 5) << "moved aside";
    world().destroyImmediate(*box);
    objects(R"({"objects": [{"name": "Other", "position": [0, 0, 8], "scale": [0.2, 0.2, 0.2],
        "components": {"Renderer": {"shader": "Unlit/Color", "color": [0.1, 0.9, 0.1, 1]}}}]})");
    Region green = region(shot(), {630, 350, 20, 20});
    EXPECT_GT(green.g, green.r + 60) << "a renderer in the place of a removed one";
}

TEST_F(Window, ASelfIlluminatedSurfaceGlowsInTheColourTheGameTurnsItTo) {
    // Eyes in a house with no light on them: they show, brighter than their colour, and redden
    // when the game sets the colour while they are on screen.
    open();
    objects(R"json({"objects": [
      {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 60}}},
      {"name": "Glow", "position": [-0.6, 0, 4], "components": {"Renderer": {"materials": [
        "shader=Self-Illumin/Diffuse; color=(0.588, 0.588, 0.588, 1); _EmissionColor=(2, 2, 2, 1)"]}}},
      {"name": "Plain", "position": [0.6, 0, 4], "components": {"Renderer": {"color": [0.588, 0.588, 0.588, 1]}}}]})json");
    world().render().ambientLight = {0, 0, 0, 1};
    const Rect glowAt{540, 340, 30, 40}, plainAt{710, 340, 30, 40};
    PixelImage grey = shot();
    EXPECT_LT(region(grey, plainAt).brightness(), 5) << "unlit, the same grey is lost in the dark";
    EXPECT_GT(region(grey, glowAt).brightness(), 0.588 * 255) << "glowing past its own colour";
    world().findByPath("Glow")->getComponent<Renderer>()->setColor({0.2264f, 0, 0, 1});
    Region red = region(shot(), glowAt);
    EXPECT_GT(red.r, 0.2264 * 255 * 1.5);
    EXPECT_LT(red.g + red.b, 10);
}

TEST_F(Window, FogSwallowsTheDistanceAndGlassLetsThroughWhatIsBehind) {
    open();
    objects(kBox);
    Region clear = region(shot(), {620, 340, 40, 40});
    RenderSettings& rs = world().render();
    rs.fog = true;
    rs.fogColor = {0.4f, 0.1f, 0.1f, 1};
    rs.fogStartDistance = 0;
    rs.fogEndDistance = 3; // the box is beyond it
    Region fogged = region(shot(), {620, 340, 40, 40});
    EXPECT_NEAR(fogged.r, 0.4 * 255, 8);
    EXPECT_NEAR(fogged.g, 0.1 * 255, 8);
    EXPECT_NEAR(region(shot(), {0, 300, 40, 40}).r, 0.4 * 255, 3) << "the sky is the fog too";
    rs.fogEndDistance = 40;
    Region thin = region(shot(), {620, 340, 40, 40});
    EXPECT_GT(thin.g, fogged.g + 20) << "thinner fog shows the box again";
    rs.fog = false;

    objects(R"({"objects": [{"name": "Glass", "position": [0, 0, 2],
        "components": {"Renderer": {"mesh": "quad", "shader": "Unlit/Transparent", "color": [1, 0, 0, 0.5]}}}]})");
    Region through = region(shot(), {620, 340, 40, 40});
    EXPECT_GT(through.r, through.g + 60) << "red glass tints it";
    EXPECT_GT(through.g, clear.g * 0.3) << "and the box shows through";
}

TEST_F(Window, EachFrameShowsItsOwnColoursThroughTheCopy) {
    // The 3D picture reaches the window through a copy whose path depends on the driver (see
    // SceneTarget); every frame must show that frame, in its own colours, at every quality.
    open();
    objects(R"({"objects": [
      {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 60}}},
      {"name": "Wall", "position": [0, 0, 4], "scale": [20, 20, 1],
       "components": {"Renderer": {"shader": "Unlit/Color", "color": [1, 0, 0, 1]}}}]})");
    Renderer* wall = world().findByPath("Wall")->getComponent<Renderer>();
    // Red, blue, green: a copy that exchanged red and blue, or showed an earlier frame, fails.
    const Color colours[] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.1f, 0.9f, 1}, {0.1f, 0.8f, 0.2f, 1}};
    for (int level : {1, 2})
        for (int i = 0; i < 3; ++i) {
            world().render().setQualityLevel(level);
            wall->material().color = colours[i];
            app->frame(1.0 / 60, false);
            // Away from the corners, which the picture darkens.
            Region m = region(app->capture(), {560, 300, 160, 120});
            const double channel[] = {m.r, m.b, m.g};
            for (int other = 0; other < 3; ++other) {
                if (other == i) continue;
                EXPECT_GT(channel[i], channel[other] + 80) << "colour " << i << " at quality " << level;
            }
        }
}

TEST_F(Window, TheGeneralCopyCanBeAskedForAndShowsTheSameColours) {
    setenv("WENDRA_PICTURE_COPY", "general", 1);
    open();
    unsetenv("WENDRA_PICTURE_COPY");
    EXPECT_EQ(app->pictureCopy(), "general path");
    objects(R"({"objects": [
      {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 60}}},
      {"name": "Wall", "position": [0, 0, 4], "scale": [20, 20, 1],
       "components": {"Renderer": {"shader": "Unlit/Color", "color": [0.9, 0.1, 0.1, 1]}}}]})");
    Region m = region(app->capture(), {560, 300, 160, 120});
    EXPECT_GT(m.r, m.b + 80);
    EXPECT_GT(m.r, m.g + 80);
}

TEST_F(Window, AnOpaquePictureOverTheWholeScreenHidesThe3DOneUndrawn) {
    open();
    objects(kBox);
    EXPECT_FALSE(app->lastFrame().sceneCovered);
    EXPECT_EQ(app->lastFrame().drawn, 1);
    objects(R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Black", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                      "Image": {"color": [0.2, 0.3, 0.4, 1]}}}]}]})");
    EXPECT_TRUE(app->lastFrame().sceneCovered);
    EXPECT_EQ(app->lastFrame().drawn, 0) << "nothing of the 3D picture is drawn";
    Region middle = region(app->capture(), {620, 340, 40, 40});
    EXPECT_NEAR(middle.r, 0.2 * 255, 2);
    EXPECT_NEAR(middle.b, 0.4 * 255, 2);
    // Half see-through, it lets the box show again.
    world().findByPath("Canvas/Black")->getComponent<Image>()->color.a = 0.5f;
    app->frame(1.0 / 60, false);
    EXPECT_FALSE(app->lastFrame().sceneCovered);
    EXPECT_EQ(app->lastFrame().drawn, 1);
    EXPECT_GT(region(app->capture(), {620, 340, 40, 40}).brightness(), middle.brightness() + 10);
}

TEST_F(Window, AFollowedWorldIsDrawnAfterItsStepUntilTheHookIsTakenAway) {
    open();
    objects(kBox);
    // As often as it steps, so the limit on the rate is not what keeps a picture out.
    app->follow(nullptr, 1000000);
    std::uint64_t before = app->picturesDrawn();
    world().step(1.0 / 60);
    EXPECT_EQ(app->picturesDrawn(), before + 1) << "a step driven from outside is shown";
    app->stopFollowing();
    before = app->picturesDrawn();
    world().step(1.0 / 60);
    EXPECT_EQ(app->picturesDrawn(), before) << "no hook, no picture";
    app->frame(1.0 / 60, false);
    EXPECT_EQ(app->picturesDrawn(), before + 1) << "a frame of its own draws once, not twice";
}

TEST_F(Window, HiddenSeeThroughAndOffScreenInterfaceIsNotDrawn) {
    open();
    objects(kBox);
    Region before = region(app->capture(), {620, 340, 40, 40});
    // What the game scene keeps over the picture: a black screen at alpha 0 for its fades, and
    // controls hidden until they are wanted; one picture pushed off the screen.
    objects(R"({"objects": [{"name": "Canvas", "children": [
      {"name": "BlackScreen", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                            "Image": {"color": [0, 0, 0, 0]}}},
      {"name": "CarControls", "active": false, "components": {"RectTransform": {"sizeDelta": [600, 120]}, "Image": {}}},
      {"name": "Faded", "components": {"RectTransform": {"sizeDelta": [200, 200]}, "Image": {"color": [1, 1, 1, 0]}}},
      {"name": "Gone", "components": {"RectTransform": {"anchoredPosition": [5000, 0], "sizeDelta": [100, 100]}, "Image": {}}},
      {"name": "Button", "components": {"RectTransform": {"anchorMin": [0.1, 0.1], "anchorMax": [0.1, 0.1], "sizeDelta": [80, 80]},
                                       "Image": {"sprite": "icon-crouch"}}}]}]})");
    EXPECT_EQ(app->lastFrame().interfaceShapes, 1) << "only the button reaches the rasteriser";
    EXPECT_EQ(app->lastFrame().interfaceDraws, 1);
    EXPECT_FALSE(app->lastFrame().sceneCovered);
    EXPECT_LT(distance(region(app->capture(), {620, 340, 40, 40}), before), 3) << "the box is as it was";
}

TEST_F(Window, AnOpenDropdownListHidesWhatIsUnderIt) {
    open();
    scene("Consent");
    Rect box = rectOf("Canvas/Options/Difficulty");
    auto entries = UiScene::dropdownEntries(box, 5, 720);
    DesktopEvent e;
    e.kind = DesktopEvent::Kind::PointerDown;
    e.button = 1;
    e.position = {box.x + box.width / 2, box.y + box.height / 2};
    app->handle(e);
    e.kind = DesktopEvent::Kind::PointerUp;
    app->handle(e);
    // The far end of the last entry, clear of its words and of the pointer's highlight, over a
    // white picture and then over a black one.
    Rect far{entries.back().x + entries.back().width * 0.7f, entries.back().y + 4,
             entries.back().width * 0.25f, entries.back().height - 8};
    auto under = [&](float grey) {
        objects(R"({"objects": [{"name": "Under", "components": {"RectTransform": {"anchorMin": [0, 0],
                   "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "Image": {"color": [)" +
                std::to_string(grey) + "," + std::to_string(grey) + "," + std::to_string(grey) +
                R"(, 1]}}}]})");
        Region r = region(shot(), far);
        world().destroy(*world().find("Under"));
        app->frame(1.0 / 60, false);
        return r;
    };
    Region overWhite = under(1), overBlack = under(0);
    EXPECT_GT(app->lastFrame().interfaceShapes, 5) << "the list is open";
    EXPECT_LT(distance(overWhite, overBlack), 1) << "nothing of what is under the list shows through it";
}

TEST_F(Window, TheLowerLevelsDrawTheSceneAtAFractionOfTheResolution) {
    open();
    objects(kBox);
    auto pairsDiffer = [](const PixelImage& img) {
        int n = 0;
        for (int y = 200; y < 520; ++y)
            for (int x = 400; x < 880; x += 2)
                if (std::memcmp(img.at(x, y), img.at(x + 1, y), 3) != 0) ++n;
        return n;
    };
    // Pixels that differ from both their neighbours along the row: none where every pixel of
    // the picture is stretched over two of the window's or more.
    auto alone = [](const PixelImage& img) {
        int n = 0;
        for (int y = 200; y < 520; ++y)
            for (int x = 401; x < 880; ++x)
                if (std::memcmp(img.at(x, y), img.at(x - 1, y), 3) != 0 &&
                    std::memcmp(img.at(x, y), img.at(x + 1, y), 3) != 0)
                    ++n;
        return n;
    };
    world().render().setQualityLevel(3);
    EXPECT_GT(pairsDiffer(shot()), 200);
    EXPECT_GT(alone(shot()), 50) << "the top level at the window's own resolution";
    world().render().setQualityLevel(1);
    EXPECT_EQ(pairsDiffer(shot()), 0) << "every pixel of the picture doubled";
    world().render().setQualityLevel(0);
    EXPECT_EQ(alone(shot()), 0) << "stretched further still";
    EXPECT_GT(pairsDiffer(shot()), 0) << "by a little more than double";
}

TEST_F(Window, OnTheHighestQualityTheTorchCastsShadows) {
    open();
    // The torch on the camera, a post in front of it off to one side, a wall behind.
    objects(R"({"objects": [
      {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 60}}, "children": [
        {"name": "Torch", "position": [0.4, 0, 0], "components": {"Light": {"kind": "spot", "spotAngle": 70, "range": 20, "intensity": 2}}}]},
      {"name": "Post", "position": [0.3, 0, 2], "scale": [0.3, 3, 0.3], "components": {"Renderer": {}}},
      {"name": "Wall", "position": [0, 0, 6], "scale": [10, 6, 0.2], "components": {"Renderer": {}}}]})");
    // Where the post's shadow falls on the wall, seen from the eye left of the torch: just left
    // of the post itself.
    Rect behind{620, 340, 40, 40};
    world().render().setQualityLevel(2);
    double lit = region(shot(), behind).brightness();
    world().render().setQualityLevel(3);
    double shadowed = region(shot(), behind).brightness();
    EXPECT_LT(shadowed, lit * 0.7) << "the post shades the wall behind it";
}

TEST_F(Window, AtEveryLevelTheTorchLightsWhatItPointsAt) {
    open();
    // Lamps close to the wall the torch points at, which light it more than the torch does from
    // where the player stands, and a moon: each could take the torch's place among the few
    // lights an object is given.
    objects(R"({"objects": [
      {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 60}}, "children": [
        {"name": "Torch", "position": [0.2, -0.1, 0], "components": {"Light": {"kind": "spot", "spotAngle": 40, "range": 12, "intensity": 8}}}]},
      {"name": "Moon", "rotation": [40, 30, 0], "components": {"Light": {"kind": "directional", "intensity": 0.3}}},
      {"name": "LampL", "position": [-1, 0.5, 3.6], "components": {"Light": {"kind": "point", "range": 4, "intensity": 8}}},
      {"name": "LampR", "position": [1, 0.5, 3.6], "components": {"Light": {"kind": "point", "range": 4, "intensity": 8}}},
      {"name": "Wall", "position": [0, 0, 4], "scale": [12, 6, 0.2], "components": {"Renderer": {"color": [0.2, 0.2, 0.2, 1]}}}]})");
    Light* torch = world().findByPath("Eye/Torch")->getComponent<Light>();
    for (int level = 0; level < RenderSettings::qualityLevelCount; ++level) {
        world().render().setQualityLevel(level);
        torch->color = {1, 1, 1, 1};
        double lit = region(shot(), {600, 320, 80, 80}).brightness();
        torch->color = {0, 0, 0, 1};
        double dark = region(shot(), {600, 320, 80, 80}).brightness();
        EXPECT_GT(lit, dark + 25) << "at level " << level;
    }
}

TEST_F(Window, TheBrightnessIsACurveOverThePictureThatKeepsBlackAndLeavesTheInterface) {
    open();
    objects(kBox);
    world().findByPath("Eye")->getComponent<Camera>()->backgroundColor = {0.25f, 0.25f, 0.3f, 1};
    objects(R"({"objects": [
      {"name": "Shade", "position": [3, 0, 4], "components": {"Renderer": {"shader": "Unlit/Color", "color": [0, 0, 0, 1]}}},
      {"name": "Canvas", "children": [
        {"name": "Badge", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [60, 60]},
                                        "Image": {"color": [0.3, 0.5, 0.7, 1]}}}]}]})");
    RenderSettings& rs = world().render();
    auto look = [&](float brightness) {
        rs.brightness = brightness;
        PixelImage img = shot();
        return std::array<Region, 4>{region(img, {620, 340, 40, 40}), region(img, {620, 650, 40, 40}),
                                     region(img, {1090, 340, 30, 30}), region(img, {10, 10, 40, 40})};
    };
    auto [box, sky, black, badge] = look(0);
    auto [darkBox, darkSky, darkBlack, darkBadge] = look(-1);
    auto [brightBox, brightSky, brightBlack, brightBadge] = look(1);
    EXPECT_LT(darkBox.brightness(), box.brightness() - 15);
    EXPECT_GT(brightBox.brightness(), box.brightness() + 15);
    EXPECT_LT(darkSky.brightness(), sky.brightness() - 10) << "what is behind everything too";
    EXPECT_GT(brightSky.brightness(), sky.brightness() + 10);
    EXPECT_NEAR(sky.b, 0.3 * 255, 3) << "at the default the sky is the colour it is given";
    EXPECT_LT(brightBlack.brightness(), 2) << "black stays black";
    EXPECT_LT(distance(darkBadge, badge), 2) << "the interface is drawn as it is";
    EXPECT_LT(distance(brightBadge, badge), 2);
    // The default draws on a cheaper path; the curve at the default must not differ from it.
    Region nearDefault = look(1e-4f)[0];
    EXPECT_LT(distance(nearDefault, box), 1.5);
}

TEST_F(Window, WithNoCameraTheSceneIsSeenFromOutside) {
    open();
    objects(R"({"objects": [
      {"name": "Lamp", "position": [0, 3, -3], "components": {"Light": {"kind": "point", "range": 20, "intensity": 2}}},
      {"name": "Box", "position": [5, 0, 5], "scale": [2, 2, 2], "components": {"Renderer": {}}}]})");
    EXPECT_GT(brightPixels(shot()), 100);
}

// One title on the whole screen, at a size and with a text given here.
std::string titleScene(const std::string& text, int fontSize) {
    return R"({"objects": [{"name": "Canvas", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      "children": [{"name": "Title", "components": {"RectTransform": {"sizeDelta": [1200, 160]},
                    "Text": {"text": ")" +
           text + R"(", "fontSize": )" + std::to_string(fontSize) + R"(, "alignment": "middleCenter"}}}]}]})";
}

int faultsMentioning(const std::vector<std::string>& events, const std::string& what) {
    int n = 0;
    for (const std::string& e : events)
        if (e.find("fault ") != std::string::npos && e.find(what) != std::string::npos) ++n;
    return n;
}

TEST_F(Window, AnOverlongTitleIsDrawnCutReportedOnceAndRenderedOnce) {
    open();
    std::string words;
    while (words.size() < 200000)
        words += "dark ";
    objects(titleScene(words, 40));
    EXPECT_GE(app->lastFrame().interfaceTexts, 1) << "the title is rendered on its first frame";
    EXPECT_GT(region(app->capture(), {40, 300, 1200, 120}).spread, 10) << "and shown";
    for (int i = 0; i < 3; ++i) {
        app->frame(1.0 / 60, false);
        EXPECT_EQ(app->lastFrame().interfaceTexts, 0) << "frame " << i << " shows the picture it has";
    }
    EXPECT_EQ(
        faultsMentioning(world().log().takeLines(),
                         "Canvas/Title: Text.text is longer than 2000 characters, the most drawn at size 40"),
        1);
}

TEST_F(Window, AFontSizePastTheLargestDrawsAtTheLargestAndIsReportedOnce) {
    open();
    objects(titleScene("W", 64));
    const int small = brightPixels(shot());
    Text& title = *world().findByPath("Canvas/Title")->getComponent<Text>();
    title.fontSize = TextLimits::kMaxPixelSize;
    app->frame(1.0 / 60, false);
    const PixelImage largest = shot();
    EXPECT_GT(brightPixels(largest), small * 4) << "the letter is drawn, and bigger";
    title.fontSize = 100000;
    app->frame(1.0 / 60, false);
    app->frame(1.0 / 60, false);
    EXPECT_EQ(shot().rgba, largest.rgba) << "drawn at the largest size";
    EXPECT_EQ(faultsMentioning(world().log().takeLines(), "Canvas/Title: Text.fontSize is above 256 pixels"),
              1);
}

TEST_F(Window, ATextThatCannotBeRenderedIsNotTriedAgainEachFrame) {
    open();
    // A zero-width space alone has no width, which SDL_ttf refuses to make a picture of.
    objects(titleScene("\\u200b", 30));
    EXPECT_EQ(app->lastFrame().interfaceTexts, 1) << "tried on the first frame";
    app->frame(1.0 / 60, false);
    EXPECT_EQ(app->lastFrame().interfaceTexts, 0);
    world().findByPath("Canvas/Title")->getComponent<Text>()->text = "Wendra";
    app->frame(1.0 / 60, false);
    EXPECT_EQ(app->lastFrame().interfaceTexts, 1) << "a new text is rendered";
}

TEST_F(Window, ADropdownTallerThanAnyScreenSizesItsWordsWithinReason) {
    // Its words are sized from its box, which a scene may make any size: the sanitizers' build
    // catches a size made from a height no int holds.
    open();
    objects(
        R"({"objects": [{"name": "Canvas", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      "children": [{"name": "Choice", "components": {"RectTransform": {"sizeDelta": [300, 1e10]},
                                                    "Dropdown": {"options": ["Easy", "Hard"]}}}]}]})");
    EXPECT_EQ(app->lastFrame().interfaceTexts, 1) << "its choice is rendered";
}

} // namespace
} // namespace wendra
