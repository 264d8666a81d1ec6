// The interface laid out for the screen it is on: a canvas scaled with the screen, elements
// anchored and stretched within it, texts broken into lines and fitted to their boxes, and
// elements kept to the kinds of device they are meant for.
#include "MediaFixture.h"
#include "platform/core/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DeviceFilter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiSystem.h"

#include <gmock/gmock.h>
#include <ostream>

namespace wendra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UiLayout : public testing::MediaFixture {
protected:
    // Only the size is stored. Rectangles read afterwards already follow it, without a frame in
    // between.
    void screen(int w, int h) {
        world.ui().screenWidth = w;
        world.ui().screenHeight = h;
    }
};

// ---- the canvas scaler ----

struct ScaleCase {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    UiScaleMode mode;
    ScreenMatchMode match;
    // 0 follows the width and 1 the height; it matters only to the rows that match width or
    // height.
    float matchWidthOrHeight;
    Vec2 screen;
    // The expected pixels for each canvas unit.
    float scale;
};

// Lets a failing case be printed by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& o, const ScaleCase& c) {
    return o << c.name;
}

class CanvasScales : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScales, PixelsPerUnitFollowTheScreenAsTheModeSays) {
    const ScaleCase& c = GetParam();
    CanvasScaler s;
    s.uiScaleMode = c.mode;
    // Set for every row, yet only the constant mode may answer 2: the other expected values show
    // that scaling with the screen ignores this factor.
    s.scaleFactor = 2;
    s.referenceResolution = {1280, 720};
    s.screenMatchMode = c.match;
    s.matchWidthOrHeight = c.matchWidthOrHeight;
    EXPECT_NEAR(s.scaleFor(c.screen), c.scale, 1e-5f);
}

// The modes choose between two ratios to the 1280 by 720 reference. For 2400 by 1080 these are
// 2400 / 1280 = 1.875 and 1080 / 720 = 1.5: Shrink takes the smaller, Expand the larger. Halfway
// is meant in powers: ratios of 2 and 0.5 meet at 1, where a plain average would give 1.25.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScales,
    ::testing::Values(
        ScaleCase{"constant", UiScaleMode::ConstantPixelSize, ScreenMatchMode::Shrink, 0, {480, 270}, 2},
        ScaleCase{"shrinkSmallPhone",
                  UiScaleMode::ScaleWithScreenSize,
                  ScreenMatchMode::Shrink,
                  0,
                  {480, 270},
                  0.375f},
        ScaleCase{"shrinkLongPhone",
                  UiScaleMode::ScaleWithScreenSize,
                  ScreenMatchMode::Shrink,
                  0,
                  {2400, 1080},
                  1.5f},
        ScaleCase{"shrinkTallScreen",
                  UiScaleMode::ScaleWithScreenSize,
                  ScreenMatchMode::Shrink,
                  0,
                  {1280, 1024},
                  1},
        ScaleCase{"expandLongPhone",
                  UiScaleMode::ScaleWithScreenSize,
                  ScreenMatchMode::Expand,
                  0,
                  {2400, 1080},
                  1.875f},
        ScaleCase{"matchWidth",
                  UiScaleMode::ScaleWithScreenSize,
                  ScreenMatchMode::MatchWidthOrHeight,
                  0,
                  {2400, 1080},
                  1.875f},
        ScaleCase{"matchHeight",
                  UiScaleMode::ScaleWithScreenSize,
                  ScreenMatchMode::MatchWidthOrHeight,
                  1,
                  {2400, 1080},
                  1.5f},
        // Twice as wide and half as high: halfway, in ratios, is the reference itself.
        ScaleCase{"matchHalfway",
                  UiScaleMode::ScaleWithScreenSize,
                  ScreenMatchMode::MatchWidthOrHeight,
                  0.5f,
                  {2560, 360},
                  1}),
    [](const ::testing::TestParamInfo<ScaleCase>& i) { return std::string(i.param.name); });

TEST_F(UiLayout, ACanvasScalerLaysOutInReferenceUnitsAndDrawsInPixels) {
    loadText(R"({"objects": [
      {"name": "Canvas", "components": {"CanvasScaler": {"uiScaleMode": "scaleWithScreenSize",
                                                         "referenceResolution": [1280, 720], "screenMatchMode": "shrink"}},
       "children": [
        {"name": "Corner", "components": {"RectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                                            "anchoredPosition": [-10, 10], "sizeDelta": [100, 50]}}},
        {"name": "Frame", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}},
         "children": [
          {"name": "Strip", "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                             "sizeDelta": [0, 60]}}}]}]}]})");
    auto& corner = on<RectTransform>("Canvas/Corner");
    auto& strip = on<RectTransform>("Canvas/Frame/Strip");
    screen(640, 360);
    EXPECT_FLOAT_EQ(corner.canvasScale(), 0.5f);
    // Anchor and pivot are both at the lower right, so the right edge is 1280 - 10 = 1270 and the
    // left edge 1270 - 100 = 1170, whatever the real screen measures.
    EXPECT_EQ(corner.canvasRect(), (Rect{1170, 10, 100, 50})) << "the reference screen's units";
    EXPECT_EQ(corner.screenRect(), (Rect{585, 5, 50, 25})) << "half size on a screen half as big";
    // In units the frame is 1240 by 680 at (20, 20). The strip hangs from its top edge at 700, 60
    // high, giving (20, 640, 1240, 60), which is then halved.
    EXPECT_EQ(strip.screenRect(), (Rect{10, 320, 620, 30})) << "stretched with its parent, margins scaled";
    screen(2400, 1080);
    // The shorter side decides: 1.5 pixels a unit, and the canvas is 1600 units wide.
    EXPECT_EQ(corner.canvasRect(), (Rect{1490, 10, 100, 50}));
    // The units times 1.5: 1490 becomes 2235, and the margin of 10 becomes 15.
    EXPECT_EQ(corner.screenRect(), (Rect{2235, 15, 150, 75})) << "still in the corner of the long screen";
    // The width is (1600 - 40) * 1.5 = 2340. The height is still 720 units, so the strip's lower
    // edge is 640 * 1.5 = 960.
    EXPECT_EQ(strip.screenRect(), (Rect{30, 960, 2340, 90}));
    on<CanvasScaler>("Canvas").setEnabled(false);
    // The right edge is now 2400 - 10 and the left one 100 pixels further in, at 2290.
    EXPECT_EQ(corner.screenRect(), (Rect{2290, 10, 100, 50})) << "without a scaler a unit is a pixel";
}

TEST_F(UiLayout, TheOutermostScalerRulesTheWholeCanvas) {
    loadText(R"({"objects": [
      {"name": "Canvas", "components": {"CanvasScaler": {"uiScaleMode": "constantPixelSize", "scaleFactor": 2}},
       "children": [
        {"name": "Panel", "components": {"CanvasScaler": {"uiScaleMode": "constantPixelSize", "scaleFactor": 3},
                                         "RectTransform": {"sizeDelta": [100, 100]}},
         "children": [{"name": "Dot", "components": {"RectTransform": {"sizeDelta": [10, 10]}}}]}]}]})");
    screen(1280, 720);
    // The nearer scaler's 3 neither replaces the outer 2 nor multiplies it to 6.
    EXPECT_FLOAT_EQ(on<RectTransform>("Canvas/Panel/Dot").canvasScale(), 2);
    // At scale 2 the canvas is 640 by 360 units. The dot is centred in the centred panel, at (315,
    // 175) in units, and doubled to (630, 350).
    EXPECT_EQ(on<RectTransform>("Canvas/Panel/Dot").screenRect(), (Rect{630, 350, 20, 20}));
}

// ---- texts in their boxes ----

// Every character is half the size across, lines 1.2 sizes apart: easy to count by hand.
class EvenFont : public TextMetrics {
public:
    // Spaces count like any other character: "aaa bbb" at size 20 is 7 * 20 * 0.5 = 70.
    float lineWidth(std::string_view line, int size) override {
        return float(line.size()) * float(size) * 0.5f;
    }
    float lineHeight(int size) override { return float(size) * 1.2f; }
};

TEST(TextLayout, WrapsAtSpacesWithinTheWidthAndKeepsParagraphs) {
    EvenFont font;
    TextStyle style;
    style.pixelSize = style.minPixelSize = 20; // 10 pixels a character, 24 a line
    TextBlock b = layoutText("aaa bbb  ccc\ndd", {80, 100}, style, font);
    // Seven characters take 70 of the 80 pixels, and the next word would not fit. Both spaces at
    // the break go, so "ccc" starts clean, while the line break in the text always starts a new
    // line.
    EXPECT_THAT(b.lines, ElementsAre("aaa bbb", "ccc", "dd"));
    // As wide as the widest line and as high as three lines of 24, not the size of the box.
    EXPECT_EQ(b.size, Vec2(70, 72));
    EXPECT_TRUE(b.fits);
    EXPECT_FALSE(layoutText("aaa bbb  ccc\ndd", {80, 71}, style, font).fits) << "three lines need 72 pixels";

    style.wrap = false;
    b = layoutText("aaa bbb ccc", {80, 100}, style, font);
    EXPECT_THAT(b.lines, ElementsAre("aaa bbb ccc")) << "kept to one line";
    EXPECT_FALSE(b.fits) << "and wider than its box";

    style.wrap = true;
    b = layoutText("abcdefghijk", {80, 100}, style, font);
    // Eleven letters need 110 pixels and overflow the 80. The text is still laid out whole, and
    // fits is what tells the caller.
    EXPECT_THAT(b.lines, ElementsAre("abcdefghijk")) << "a word is never broken";
    EXPECT_FALSE(b.fits);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFitsAndNoLessThanTheLeast) {
    EvenFont font;
    TextStyle style;
    style.pixelSize = 40;
    style.minPixelSize = 10;
    style.bestFit = true;
    style.wrap = false;
    TextBlock b = layoutText("abcdefghij", {60, 100}, style, font);
    EXPECT_EQ(b.pixelSize, 12) << "ten characters of 6 pixels fill 60";
    EXPECT_TRUE(b.fits);
    // Three characters at 40 take exactly 60 pixels; filling the width to the last pixel still
    // fits.
    EXPECT_EQ(layoutText("abc", {60, 100}, style, font).pixelSize, 40) << "what fits keeps its size";

    style.wrap = true;
    b = layoutText("aaaa bbbb cccc dddd", {100, 60}, style, font);
    // At 22 two words take 99 of the 100 across, and two lines 52.8 of the 60 down; at 23 two
    // words are too wide, and four lines of one word too high.
    EXPECT_EQ(b.pixelSize, 22);
    EXPECT_THAT(b.lines, ElementsAre("aaaa bbbb", "cccc dddd"));

    // At 30 the ten characters need 150 pixels of the 60, so the search ends at its lower bound
    // without a fit.
    style.minPixelSize = 30;
    b = layoutText("abcdefghij", {60, 100}, style, font);
    EXPECT_EQ(b.pixelSize, 30) << "never below the least size";
    EXPECT_FALSE(b.fits) << "and then it does not fit";
}

TEST(TextLayout, TheStyleScalesWithTheCanvasAndBlocksSitByTheirAlignment) {
    // Belongs to no object: the style comes only from the text's own fields and the scale passed
    // in.
    Text t;
    t.fontSize = 24;
    t.minFontSize = 10;
    TextStyle s = styleOf(t, 0.5f);
    EXPECT_EQ(s.pixelSize, 12);
    // The least size is scaled too, 10 * 0.5 = 5; unscaled, it would sit close to the size of 12
    // and leave best fit little room.
    EXPECT_EQ(s.minPixelSize, 5);
    t.minFontSize = 40;
    EXPECT_EQ(styleOf(t, 1).minPixelSize, 24) << "the least size is never above the size";

    // y runs upwards here: the box spans 100 to 200, so an upper block 20 high starts at 200 - 20
    // = 180 and a lower one at 100.
    Rect box{100, 100, 200, 100};
    EXPECT_EQ(placeText(box, {50, 20}, TextAlignment::UpperLeft), (Rect{100, 180, 50, 20}));
    EXPECT_EQ(placeText(box, {50, 20}, TextAlignment::MiddleCenter), (Rect{175, 140, 50, 20}));
    EXPECT_EQ(placeText(box, {50, 20}, TextAlignment::LowerRight), (Rect{250, 100, 50, 20}));
    // Centring does not clamp: 100 + (200 - 300) / 2 = 50, which leaves 50 pixels over on either
    // side.
    EXPECT_EQ(placeText(box, {300, 20}, TextAlignment::MiddleCenter), (Rect{50, 140, 300, 20}))
        << "a block too wide sticks out on both sides";
}

// ---- the kind of device ----

TEST_F(UiLayout, AnElementIsShownOnlyOnTheDevicesItsFilterNames) {
    loadText(R"({"objects": [
      {"name": "PhoneWarning", "components": {"DeviceFilter": {"shownOn": ["phone", "tablet"]}}},
      {"name": "Plain"}]})");
    EXPECT_EQ(world.app().device, DeviceKind::Phone) << "the game is made for phones";
    EXPECT_TRUE(DeviceFilter::shownHere(at("PhoneWarning")));
    world.app().device = DeviceKind::Desktop;
    EXPECT_FALSE(DeviceFilter::shownHere(at("PhoneWarning")));
    // An object without a filter is shown on whatever device is set.
    EXPECT_TRUE(DeviceFilter::shownHere(at("Plain")));
    on<DeviceFilter>("PhoneWarning").setEnabled(false);
    EXPECT_TRUE(DeviceFilter::shownHere(at("PhoneWarning"))) << "a filter switched off keeps nothing out";

    try {
        loadText(R"({"objects": [{"name": "Bad", "components": {"DeviceFilter": {"shownOn": ["fridge"]}}}]})",
                 "bad.json");
        // Reached only if loading did not throw; it fails the test, which would otherwise pass
        // without checking the message.
        FAIL() << "an unknown kind of device loads";
    } catch (const SceneError& e) {
        // The message names the kinds that are allowed, so a scene's author can correct the entry
        // from it.
        EXPECT_THAT(e.what(), HasSubstr("phone, tablet, desktop"));
    }
}

} // namespace
} // namespace wendra
