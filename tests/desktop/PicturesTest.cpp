// What the picture is made of, without a window: textures from names (and that the surfaces
// tile), meshes that face outward, the icon, PNG files, the occlusion buffer, and the geometry
// of the interface (focus moves, dropdown lists, immediate-mode rectangles).
#include "platform/desktop/MeshFactory.h"
#include "platform/desktop/OcclusionBuffer.h"
#include "platform/desktop/PngFile.h"
#include "platform/desktop/TextureFactory.h"
#include "platform/desktop/UiNavigator.h"
#include "platform/desktop/UiScene.h"
#include "platform/desktop/WindowIcon.h"

#include <cmath>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace wendra {
namespace {

// Adds up the absolute red, green and blue differences of two pixels and leaves alpha out. With
// 8-bit channels the result runs from 0 for equal colours to 765 for black against white.
int difference(const PixelImage& img, int x0, int y0, int x1, int y1) {
    int d = 0;
    for (int c = 0; c < 3; ++c)
        d += std::abs(int(img.at(x0, y0)[c]) - int(img.at(x1, y1)[c]));
    return d;
}

TEST(Textures, NamesPickTheirLook) {
    // Some names share a word yet need different looks: joystickRing must not be taken for
    // joystick, nor icon-hand for handButton. A name that matches nothing, such as qqq, still gets
    // a style, Mottled.
    const std::pair<const char*, TextureStyle> cases[] = {
        {"oakFloor", TextureStyle::Wood},           {"wallpaperHall", TextureStyle::Wallpaper},
        {"concreteCellar", TextureStyle::Concrete}, {"grassLawn", TextureStyle::Grass},
        {"gravelPath", TextureStyle::Gravel},       {"joystickRing", TextureStyle::Ring},
        {"joystick", TextureStyle::Circle},         {"handButton", TextureStyle::RoundedPanel},
        {"icon-hand", TextureStyle::Hand},          {"icon-door", TextureStyle::Door},
        {"blackScreen", TextureStyle::Solid},       {"qqq", TextureStyle::Mottled}};
    for (auto [name, style] : cases)
        EXPECT_EQ(TextureFactory::styleFor(name), style) << name;
}

TEST(Textures, SurfacesTileWithoutASeamAndNamesDiffer) {
    for (const char* name :
         {"oakFloor", "wallpaperHall", "concreteCellar", "grassLawn", "brickWall", "qqq"}) {
        PixelImage img = TextureFactory::make(name, 64);
        ASSERT_EQ(img.width, 64);
        // Both sums gather 128 pixel pairs, 64 along each axis: seam across the wrap from 63 to 0,
        // inside between 31 and 32. The extra 64 * 6 = 384 allows 3 colour steps a pair, so a
        // nearly flat texture, whose inside is close to 0, does not fail on rounding. An inside of
        // 1000 lets seam go up to just under 2384.
        long seam = 0, inside = 0;
        for (int i = 0; i < 64; ++i) {
            seam += difference(img, 63, i, 0, i) + difference(img, i, 63, i, 0);
            inside += difference(img, 31, i, 32, i) + difference(img, i, 31, i, 32);
        }
        // Across the wrap the picture changes no more than between neighbours in the middle.
        EXPECT_LT(double(seam), double(inside) * 2.0 + 64 * 6) << name;
        EXPECT_EQ(TextureFactory::make(name, 64).rgba, img.rgba)
            << name << ": the same name, the same pixels";
    }
    // The name has to reach the pixels and not just pick the style, or two floors would look the
    // same.
    EXPECT_NE(TextureFactory::make("oakFloor", 32).rgba, TextureFactory::make("pineFloor", 32).rgba);
}

TEST(Textures, UnknownSpritesAreRoundedPanelsAndShapesAreSeeThroughOutside) {
    // makeSprite falls back differently from styleFor: an unknown name becomes a panel with
    // transparent corners here, where styleFor answers Mottled for qqq.
    PixelImage sprite = TextureFactory::makeSprite("kestrumVanlig", 64);
    EXPECT_EQ(sprite.at(0, 0)[3], 0) << "its corners are cut away";
    EXPECT_EQ(sprite.at(32, 32)[3], 255);
    PixelImage ring = TextureFactory::makeSprite("joystickRing", 64);
    EXPECT_EQ(ring.at(32, 32)[3], 0) << "a ring is open in the middle";
    // One row in from the top edge, the band itself must be more than half opaque; without this an
    // entirely empty picture would pass the check on the middle.
    EXPECT_GT(ring.at(32, 1)[3], 128);
}

TEST(Meshes, EveryTriangleFacesOutOfItsShape) {
    for (MeshKind kind : {MeshKind::Cube, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder})
        for (bool coarse : {false, true}) {
            MeshData m = MeshFactory::make(kind, coarse);
            ASSERT_FALSE(m.indices.empty());
            for (std::size_t i = 0; i < m.indices.size(); i += 3) {
                Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                     c = m.vertices[m.indices[i + 2]].position;
                // The cross product of two edges points to the side the winding order faces, so
                // swapping two indices of a triangle turns n round and fails the check below. A
                // triangle without area gives a zero n, whose dot product could not be above 0,
                // hence the skip.
                Vec3 n = glm::cross(b - a, c - a);
                if (glm::length(n) < 1e-6f) continue; // the poles' slivers
                // The shapes are convex about their middle, so out is away from it.
                EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f), 0) << int(kind) << " triangle " << i / 3;
            }
            // The radius must enclose each vertex measured from the mesh's own origin; 1e-5 is for
            // rounding.
            for (auto& v : m.vertices)
                EXPECT_LE(glm::length(v.position), m.radius + 1e-5f);
        }
    for (MeshKind flat : {MeshKind::Plane, MeshKind::Quad}) {
        MeshData m = MeshFactory::make(flat);
        // A flat mesh has no middle to face away from, so the winding of its first triangle is
        // compared with the stored normal instead.
        Vec3 n = glm::cross(m.vertices[m.indices[1]].position - m.vertices[m.indices[0]].position,
                            m.vertices[m.indices[2]].position - m.vertices[m.indices[0]].position);
        EXPECT_GT(glm::dot(n, m.vertices[0].normal), 0);
    }
    EXPECT_EQ(MeshFactory::make(MeshKind::Plane).vertices[0].normal, Vec3(0, 1, 0)) << "a plane faces up";
    EXPECT_EQ(MeshFactory::make(MeshKind::Quad).vertices[0].normal, Vec3(0, 0, -1)) << "a quad faces -z";
    EXPECT_LT(MeshFactory::make(MeshKind::Sphere, true).indices.size(),
              MeshFactory::make(MeshKind::Sphere).indices.size());
}

TEST(Pictures, TheIconIsOursAndPngFilesRoundTrip) {
    PixelImage icon = makeWindowIcon(64);
    EXPECT_EQ(icon.at(0, 0)[3], 0);
    EXPECT_EQ(icon.at(32, 40)[3], 255);
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("wendra-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // An empty string means success; a failure comes back as the message itself.
    ASSERT_EQ(writePng(dir / "icon.png", icon), "");
    std::string err;
    auto back = readPicture(dir / "icon.png", err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->rgba, icon.rgba);
    // Writing into a missing folder must report it and not create the folder on the way, which the
    // next line checks.
    EXPECT_NE(writePng(dir / "no" / "such" / "x.png", icon).find("does not exist"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
    EXPECT_FALSE(readPicture(dir / "missing.png", err));
    EXPECT_NE(err.find("missing.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}

class Occlusion : public ::testing::Test {
protected:
    // 64 by 36 has the projection's 16:9 shape, and pixel (32, 18) used below is at its centre.
    OcclusionBuffer buffer{64, 36};
    // A camera at the origin looking along +z, in GL's clip space.
    glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 16.0f / 9, 0.1f, 100.0f) *
                               glm::scale(glm::mat4(1), Vec3(1, 1, -1));
    // Scales first and then moves, so size is the full edge length of a unit cube centred on at:
    // depth 0.2 at z = 5 runs from 4.9 to 5.1.
    static glm::mat4 box(Vec3 at, Vec3 size) { return glm::scale(glm::translate(glm::mat4(1), at), size); }
};

TEST_F(Occlusion, AWallHidesWhatIsWhollyBehindIt) {
    buffer.begin(viewProjection);
    buffer.addOccluder(box({0, 0, 5}, {6, 4, 0.2f}));
    const Vec3 lo(-0.5f), hi(0.5f);
    EXPECT_TRUE(buffer.hidden(box({0, 0, 9}, Vec3(1)), lo, hi));
    EXPECT_FALSE(buffer.hidden(box({0, 0, 3}, Vec3(1)), lo, hi)) << "in front of the wall";
    EXPECT_FALSE(buffer.hidden(box({6, 0, 9}, Vec3(1)), lo, hi)) << "beside it, in sight";
    // The wall's edge is at x = 3, z = 4.9, so at z = 8.5 its cover ends near x = 5.2. This cube
    // spans 4.7 to 5.7 there: partly covered is not hidden.
    EXPECT_FALSE(buffer.hidden(box({5.2f, 0, 9}, Vec3(1)), lo, hi)) << "peeking past its edge";
    EXPECT_FALSE(buffer.hidden(box({0, 0, 0}, Vec3(1)), lo, hi)) << "around the camera";
    // Its face to the camera is what counts: 4.9 m ahead, not the far one at 5.1 m.
    EXPECT_NEAR(buffer.nearness(32, 18), 1 / 4.9f, 1e-3f);
    buffer.begin(viewProjection);
    EXPECT_FALSE(buffer.hidden(box({0, 0, 9}, Vec3(1)), lo, hi)) << "a new frame starts empty";
}

TEST_F(Occlusion, ABoxAroundTheCameraHidesNothing) {
    // Its inside faces away from the eye and is not drawn in the picture either.
    buffer.begin(viewProjection);
    // The box runs from z = -2 to 4 with the eye inside it, and the cube tested next lies within
    // it too.
    buffer.addOccluder(box({0, 0, 1}, {6, 4, 6}));
    EXPECT_FALSE(buffer.hidden(box({0, 0, 2}, Vec3(1)), Vec3(-0.5f), Vec3(0.5f)));
    EXPECT_EQ(buffer.nearness(32, 18), 0);
}

TEST_F(Occlusion, AWallThroughTheCameraPlaneStillHides) {
    buffer.begin(viewProjection);
    // A wall from beside the camera far ahead, its near end behind the camera: cut at the near
    // plane, it still hides the room beyond it.
    buffer.addOccluder(box({-0.3f, 0, 9}, {0.2f, 6, 20}));
    // Sight lines to this cube cross the wall's face at x = -0.2 between about z = 0.38 and 0.54,
    // beyond the near plane at 0.1. Dropping the whole wall because some corners are behind the
    // camera would lose that part.
    EXPECT_TRUE(buffer.hidden(box({-4, 0, 9}, Vec3(1)), Vec3(-0.5f), Vec3(0.5f)));
}

TEST_F(Occlusion, BoxesFarBeyondTheBufferAreCutToIt) {
    // A scene may scale a box a billion times or put it a trillion metres aside; what lands past
    // the buffer's edge, however far, is just off it.
    buffer.begin(viewProjection);
    buffer.addOccluder(box({0, 0, 5}, {1e9f, 1e9f, 0.2f}));
    const Vec3 lo(-0.5f), hi(0.5f);
    EXPECT_TRUE(buffer.hidden(box({0, 0, 9}, Vec3(1)), lo, hi));
    EXPECT_TRUE(buffer.hidden(box({7, -3, 9}, Vec3(1)), lo, hi))
        << "behind the endless wall, near the corner";
    EXPECT_FALSE(buffer.hidden(box({1e12f, 0, 9}, Vec3(1)), lo, hi)) << "off screen is never hidden";
    EXPECT_FALSE(buffer.hidden(box({0, 0, 9}, Vec3(1e12f)), lo, hi)) << "reaches in front of the camera";
    buffer.begin(viewProjection);
    // If far coordinates were merely clamped onto the last column, this wall would leave a mark at
    // x = 63, the pixel read next.
    buffer.addOccluder(box({1e12f, 0, 5}, {2, 2, 0.2f}));
    EXPECT_EQ(buffer.nearness(63, 18), 0) << "a wall off screen draws nothing";
    // NaN fails every ordered comparison, so range checks can let it through, and converting it to
    // an integer is undefined in C++. It is tried both as an occluder and as the box asked about.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    buffer.addOccluder(box({nan, 0, 5}, Vec3(1)));
    EXPECT_FALSE(buffer.hidden(box({0, nan, 9}, Vec3(1)), lo, hi)) << "a box nowhere hides nothing";
}

TEST(UiGeometry, FocusMovesToTheNearestControlThatWay) {
    // Screen y grows upward, so 0 and 1 are the top row, 2 is right under 0, and 3 is lowest on
    // the right. From 0, control 2 is 100 down, while 3 is 200 down and 200 across.
    std::vector<Rect> r{{100, 500, 100, 40}, {300, 500, 100, 40}, {100, 400, 100, 40}, {300, 300, 100, 40}};
    EXPECT_EQ(UiNavigator::step(r, -1, {0, -1}), 0) << "nothing focused: the top left first";
    EXPECT_EQ(UiNavigator::step(r, 0, {1, 0}), 1);
    EXPECT_EQ(UiNavigator::step(r, 0, {0, -1}), 2) << "straight down before down and across";
    EXPECT_EQ(UiNavigator::step(r, 2, {0, -1}), 3);
    EXPECT_EQ(UiNavigator::step(r, 3, {0, -1}), 3) << "nothing further down: it stays";
    // Unlike step, next follows the list's order and wraps at both ends; its third argument turns
    // it backwards.
    EXPECT_EQ(UiNavigator::next(r, 1), 2);
    EXPECT_EQ(UiNavigator::next(r, 3), 0);
    EXPECT_EQ(UiNavigator::next(r, 0, true), 3);
}

TEST(UiGeometry, ListsOpenWhereThereIsRoomAndGuiRectanglesCountFromTheTop) {
    // Entries are as tall as the field, 40. Below a field at y = 400 they sit at 360, 320 and 280.
    // At y = 50 three entries need 120, so they stack from the field's top edge at 90, and the
    // first lands at 90 + 2 * 40 = 170.
    auto below = UiScene::dropdownEntries({100, 400, 200, 40}, 3, 720);
    ASSERT_EQ(below.size(), 3u);
    EXPECT_EQ(below[0].y, 360);
    EXPECT_EQ(below[2].y, 280);
    auto above = UiScene::dropdownEntries({100, 50, 200, 40}, 3, 720);
    EXPECT_EQ(above[0].y, 170) << "no room below: the list opens upward, first entry on top";
    EXPECT_EQ(above[2].y, 90);
    // The top-based y is flipped and the height taken off, as a screen rectangle starts at its
    // lower edge: 720 - 20 - 50 = 650.
    EXPECT_EQ(UiScene::guiToScreen({10, 20, 100, 50}, 720), (Rect{10, 650, 100, 50}));
    Rect track{100, 300, 400, 40};
    EXPECT_EQ(UiScene::sliderValueAt(track, 10, 600, 0, 1280), 10);
    EXPECT_EQ(UiScene::sliderValueAt(track, 10, 600, 2000, 1280), 600);
    // x = 300 is 200 along a 400 wide track, half way from 10 to 600, which gives 305. Positions
    // past either end, as above, stop at the end values.
    EXPECT_NEAR(UiScene::sliderValueAt(track, 10, 600, 300, 1280), 305, 1e-3);
}

} // namespace
} // namespace wendra
