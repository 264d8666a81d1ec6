/*
 * Checks what a camera, a renderer's materials, a light and a particle emitter do once they sit in
 * a world. The camera tests place one camera by hand and compare its projections with points
 * worked out on paper, then send screen points back out as rays. The scene tests load objects from
 * JSON text, read the components back, change them through fields or methods and copy them.
 * Parsers answer with an empty string for success, while a scene that cannot be loaded throws
 * SceneError.
 */
#include "MediaFixture.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

#include <gmock/gmock.h>

namespace wendra {
namespace {

using ::testing::HasSubstr;

class CameraMaths : public testing::MediaFixture {
protected:
    void SetUp() override {
        world.ui().screenWidth = 1600;
        world.ui().screenHeight = 900;
        eye.transform().setPosition({1, 2, 3});
        cam.fieldOfView = 90; // tan(45°) = 1: a point as far up as it is ahead is on the top edge
    }
    // Declaration order matters: cam is added to the object eye refers to, so eye has to be
    // initialised first.
    GameObject& eye = make("Main Camera");
    Camera& cam = add<Camera>(eye);
};

void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST_F(CameraMaths, WorldToViewportPlacesPointsOnTheScreen) {
    expectNear(cam.worldToViewportPoint({1, 2, 13}), {0.5f, 0.5f, 10}, "straight ahead");
    // Ten up at ten ahead is 10 / (10 * tan 45°) = 1, the full half-height, so y comes to 0.5 +
    // 0.5 = 1. The third number stays the distance ahead, not a 0 to 1 depth.
    expectNear(cam.worldToViewportPoint({1, 12, 13}), {0.5f, 1, 10}, "top edge");
    const float aspect = 1600.0f / 900;
    expectNear(cam.worldToViewportPoint({1 - 10 * aspect, 2, 13}), {0, 0.5f, 10},
               "left edge, wider by the aspect");
    EXPECT_LT(cam.worldToViewportPoint({1, 2, -7}).z, 0) << "behind the camera";

    eye.transform().setEulerAngles({0, 90, 0}); // now looking along +x
    expectNear(cam.worldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}, "turned to the right");
    // Ten ahead and five up is viewport (0.5, 0.75); times 1600 by 900 that makes (800, 675), with
    // y counted upwards.
    expectNear(cam.worldToScreenPoint({11, 7, 3}), {800, 675, 10}, "in pixels");
}

TEST_F(CameraMaths, ScreenPointsBecomeRaysThroughWhatIsDrawnThere) {
    Ray centre = cam.screenPointToRay({800, 450});
    expectNear(centre.direction, {0, 0, 1}, "the centre looks ahead");
    expectNear(centre.origin, {1, 2, 3 + cam.nearClipPlane}, "rays start on the near plane");

    eye.transform().setEulerAngles({20, -35, 0});
    for (Vec3 p : {Vec3(4, 0, 9), Vec3(-3, 5, 20), Vec3(0, 2, 6)}) {
        Vec3 s = cam.worldToScreenPoint(p);
        Ray r = cam.screenPointToRay({s.x, s.y});
        // Measured from the ray's own origin on the near plane, not from the camera's position.
        Vec3 toPoint = glm::normalize(p - r.origin);
        expectNear(r.direction, toPoint, "the ray through a point's screen position meets the point");
    }
}

TEST_F(CameraMaths, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::main(world), nullptr) << "untagged";
    GameObject& other = make("Car Camera");
    auto& second = add<Camera>(other);
    other.setTag("MainCamera");
    eye.setTag("MainCamera");
    // The camera tagged first wins, although the other one has existed since the fixture was
    // built.
    EXPECT_EQ(Camera::main(world), &second);
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &cam);
    eye.setActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

class RenderScenes : public testing::MediaFixture {};

TEST_F(RenderScenes, RenderersCarryMaterialsAndTheFirstOnesShortcuts) {
    // The Lamp's separate color and renderQueue apply to its first material, over what that
    // material's text says; the second keeps its own.
    loadText(R"({"objects": [
        {"name": "Lamp", "components": {"Renderer": {"mesh": "sphere",
            "materials": ["shader=Standard; texture=glass", "color=(0, 1, 0); texture=lampOff; offset=(0.5, 0); queue=3000"],
            "color": [1, 0.5, 0, 0.25], "renderQueue": 2002}}},
        {"name": "Steam", "components": {"Particles": {"emitting": false}}},
        {"name": "Torch", "components": {"Light": {"kind": "spot", "spotAngle": 40, "range": 12}}}]})");
    auto* r = world.find("Lamp")->getComponent<Renderer>();
    ASSERT_EQ(r->materials.size(), 2u);
    EXPECT_EQ(r->mesh, MeshKind::Sphere);
    EXPECT_EQ(r->material().color, (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(r->material().getColor("_Color"), r->color());
    EXPECT_EQ(r->material().mainTexture, "glass");
    EXPECT_EQ(r->material().renderQueue, 2002);
    EXPECT_EQ(r->materials[1].mainTexture, "lampOff");
    EXPECT_EQ(r->materials[1].textureOffset, Vec2(0.5f, 0));
    // Three numbers in the text leave the alpha at 1.
    EXPECT_EQ(r->materials[1].color, (Color{0, 1, 0, 1}));

    EXPECT_EQ(setField(*r, "color", Value(Color{0, 0, 1, 1})), "");
    EXPECT_EQ(r->materials[0].color, (Color{0, 0, 1, 1}));
    // A named colour is set before the round trip, so the text form has more to carry than the
    // loaded fields.
    r->material().setColor("_EmissionColor", Color{1, 0, 0, 1});
    Material round;
    ASSERT_EQ(parseMaterial(formatMaterial(r->material()), round), "");
    EXPECT_EQ(round, r->material()) << "the text form reads back to the same material";

    GameObject& copy = world.instantiate(*world.find("Lamp"));
    // The first material was changed after loading, so the copy has to come from the live
    // component and not from the scene's text.
    EXPECT_EQ(copy.getComponent<Renderer>()->materials, r->materials);

    auto* steam = world.find("Steam")->getComponent<Particles>();
    EXPECT_FALSE(steam->isEmitting());
    steam->play();
    EXPECT_TRUE(steam->isEmitting());
    EXPECT_EQ(world.find("Torch")->getComponent<Light>()->kind, LightKind::Spot);
}

TEST_F(RenderScenes, ARenderQueueIsAWholeNumberAnIntHolds) {
    // A fraction, three values beyond an int's range (2147483648 by just one), and two that are no
    // finite number.
    for (const char* bad : {"2.5", "1e20", "-3e9", "2147483648", "inf", "nan"}) {
        Material m;
        EXPECT_NE(parseMaterial(std::string("queue=") + bad, m), "") << bad;
    }
    Material m;
    EXPECT_EQ(parseMaterial("queue=-2147483648", m), "");
    // Written as a subtraction because 2147483648 on its own does not fit an int literal.
    EXPECT_EQ(m.renderQueue, -2147483647 - 1);
    EXPECT_EQ(parseMaterial("queue=3000", m), "");
    EXPECT_EQ(m.renderQueue, 3000);
}

TEST_F(RenderScenes, BadLooksAreLoadErrorsThatListTheChoices) {
    try {
        // Four mistakes on two objects: loading has to gather them all into one exception rather
        // than stop at the first.
        loadText(R"({"objects": [
            {"name": "Box", "components": {"Renderer": {"mesh": "cone", "materials": ["color=red"]}}},
            {"name": "Bulb", "components": {"Light": {"kind": "area"}, "Renderer": {"materials": ["glow=1"]}}}]})");
        FAIL() << "the scene should not load";
    } catch (const SceneError& e) {
        std::string all = e.what();
        EXPECT_THAT(
            all,
            HasSubstr(
                "Box: Renderer.mesh: expected one of none, cube, sphere, capsule, cylinder, plane, quad"));
        EXPECT_THAT(all, HasSubstr("Box: Renderer.materials: entry 0: material color: expected a colour"));
        EXPECT_THAT(all,
                    HasSubstr("Bulb: Light.kind: expected one of point, spot, directional, got \"area\""));
        EXPECT_THAT(all, HasSubstr("Bulb: Renderer.materials: entry 0: material: unknown part \"glow\""));
    }
}

} // namespace
} // namespace wendra
