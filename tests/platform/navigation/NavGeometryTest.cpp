/*
 * Checks how boxes, triangles and indexed meshes are collected into one geometry, and which slopes
 * count as ground. The first three tests read counts and bounds straight after adding shapes, so
 * they need no built world. The last one hands its geometry to NavWorld::build and judges the
 * slope by whether a mesh results.
 */
#include "platform/navigation/NavGeometry.h"

#include "platform/navigation/NavWorld.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace wendra::nav {
namespace {

TEST(NavGeometry, BoxesAreTwelveTrianglesWithinTheirTurnedBounds) {
    NavGeometry g;
    // The half extents are 2 along x and 1 along z. The quarter turn swaps them, so x spans 1 - 1
    // to 1 + 1 and z spans 3 - 2 to 3 + 2.
    g.addBox({1.0f, 2.0f, 3.0f}, {2.0f, 0.5f, 1.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_EQ(g.triangleCount(), 12u);
    // Turned a quarter about y, the long side now runs along z.
    EXPECT_NEAR(g.boundsMin().x, 0.0f, 1e-5f);
    EXPECT_NEAR(g.boundsMax().x, 2.0f, 1e-5f);
    EXPECT_NEAR(g.boundsMin().z, 1.0f, 1e-5f);
    EXPECT_NEAR(g.boundsMax().z, 5.0f, 1e-5f);
    EXPECT_NEAR(g.boundsMin().y, 1.5f, 1e-5f);
}

TEST(NavGeometry, FaultyMeshIsRefusedWhole) {
    NavGeometry g;
    g.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const std::array<glm::vec3, 3> verts = {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)};
    // The first triangle is valid and the second names vertex 3 of only three, so the counts below
    // also show that the valid part was not kept.
    const std::array<std::uint32_t, 6> outOfRange = {0, 1, 2, 0, 2, 3};
    const std::array<std::uint32_t, 4> ragged = {0, 1, 2, 0};
    const float nan = std::numeric_limits<float>::quiet_NaN();

    EXPECT_THROW(g.addMesh(verts, outOfRange), NavError);
    EXPECT_THROW(g.addMesh(verts, ragged), NavError);
    EXPECT_THROW(g.addTriangle({0, 0, 0}, {nan, 0, 0}, {0, 0, 1}), NavError);
    EXPECT_THROW(g.addBox({0, 0, 0}, {1, -1, 1}), NavError);
    EXPECT_THROW(g.addBox({0, 0, 0}, {1, 1, 1}, glm::quat(0, 0, 0, 0)), NavError);
    EXPECT_EQ(g.triangleCount(), 1u);
    EXPECT_EQ(g.vertexCount(), 3u);
}

TEST(NavGeometry, MeshesArePlacedByTheirTransform) {
    const std::array<glm::vec3, 4> quad = {glm::vec3(-1, 0, -1), glm::vec3(1, 0, -1), glm::vec3(1, 0, 1),
                                           glm::vec3(-1, 0, 1)};
    const std::array<std::uint32_t, 6> tris = {0, 1, 2, 0, 2, 3};
    glm::mat4 placed(1.0f);
    placed[3] = glm::vec4(10.0f, 2.0f, 0.0f, 1.0f);
    NavGeometry g;
    g.addMesh(quad, tris, placed);
    EXPECT_EQ(g.triangleCount(), 2u);
    EXPECT_EQ(g.boundsMin(), glm::vec3(9.0f, 2.0f, -1.0f));
    EXPECT_EQ(g.boundsMax(), glm::vec3(11.0f, 2.0f, 1.0f));
}

// A floor is walkable whichever way its triangles are wound; a steep ramp is not.
TEST(NavGeometry, WalkabilityDependsOnSlopeNotWinding) {
    struct Case {
        const char* name;
        bool clockwise;
        // A rise of 2 m is about 27 degrees and 6 m about 56, on either side of the default slope
        // limit.
        float rise; // over 4 m of run
        bool walkable;
    };
    const Case cases[] = {
        {"flat, one way", false, 0.0f, true},
        {"flat, other way", true, 0.0f, true},
        {"gentle ramp", true, 2.0f, true},
        {"steep ramp", false, 6.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 a{-2, 0, -2}, b{2, c.rise, -2}, d{-2, 0, 2}, e{2, c.rise, 2};
        NavGeometry g;
        if (c.clockwise) {
            // By the right-hand rule a, b, e has its normal pointing down, while a, e, b below
            // points up.
            g.addTriangle(a, b, e);
            g.addTriangle(a, e, d);
        } else {
            g.addTriangle(a, e, b);
            g.addTriangle(a, d, e);
        }
        NavWorld world;
        if (c.walkable) {
            world.build(g);
            EXPECT_TRUE(world.isOnMesh({0.0f, c.rise * 0.5f, 0.0f}, 0.2f));
        } else {
            // The ramp is the only surface, so nothing walkable remains and build throws.
            EXPECT_THROW(world.build(g), NavError);
        }
    }
}

} // namespace
} // namespace wendra::nav
