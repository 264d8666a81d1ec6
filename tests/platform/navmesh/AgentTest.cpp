/*
 * Checks how a walking agent behaves on a floor split by two walls whose gap a carving obstacle
 * fills. The fixture builds the scene and keeps pointers to the agent and the obstacle. The tests
 * then give orders, let simulated time pass and read back position and velocity.
 */
#include "platform/bodies/Collider.h"
#include "platform/navmesh/Navigation.h"
#include "support/WorldFixture.h"

namespace wendra {
namespace {

class Agents : public testing::WorldFixture {
protected:
    void SetUp() override {
        wall("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        // Spans x -10 to -1 and the east wall 1 to 10, so the 2 m gap is exactly the obstacle's
        // width.
        wall("WallWest", {-5.5f, 1.5f, 0}, {9, 3, 0.2f});
        wall("WallEast", {5.5f, 1.5f, 0}, {9, 3, 0.2f});
        GameObject& door = make("Door");
        door.transform().setPosition({0, 1.25f, 0});
        obstacle = &add<NavObstacle>(door);
        obstacle->size = {2, 2.5f, 0.3f};
        GameObject& w = make("Wendra");
        w.transform().setPosition({-3, 0, -3});
        agent = &add<NavAgent>(w);
        agent->speed = 3;
        agent->stoppingDistance = 0.5f;
    }
    void wall(const char* name, Vec3 pos, Vec3 size) {
        GameObject& o = make(name);
        o.transform().setPosition(pos);
        add<BoxCollider>(o).size = size;
    }
    NavAgent* agent = nullptr;
    NavObstacle* obstacle = nullptr;
};

TEST_F(Agents, AnAgentReachesItsPointStopsShortAndStandsStill) {
    agent->setDestination({3, 0, -3});
    // The 6 m trip takes about 2 s at speed 3, which leaves time to check that it stays still.
    seconds(4);
    Vec3 p = agent->transform().position();
    float flat = glm::length(Vec2(p.x - 3, p.z + 3));
    EXPECT_LE(flat, 0.5f + 0.05f);
    EXPECT_GE(flat, 0.3f) << "it stops at its stopping distance, not on the point";
    EXPECT_EQ(agent->velocity(), Vec3(0)) << "exactly zero when standing";
    EXPECT_NEAR(agent->transform().eulerAngles().y, 90, 5) << "it faced where it walked";
}

TEST_F(Agents, ACarvingDoorBlocksThePathAndOpeningItRestoresIt) {
    agent->setDestination({0, 0, 3});
    seconds(5);
    EXPECT_LT(agent->transform().position().z, 0) << "the closed door holds it in its room";
    EXPECT_EQ(agent->velocity(), Vec3(0)) << "it waits at the closest point, not pacing";
    // The destination is not given again, so the waiting agent has to find the reopened path by
    // itself.
    obstacle->carving = false;
    seconds(5);
    EXPECT_GT(agent->transform().position().z, 2);
    obstacle->carving = true;
    agent->setDestination({-3, 0, -3});
    seconds(5);
    EXPECT_GT(agent->transform().position().z, 0) << "shut in again";
}

TEST_F(Agents, MovingTheObjectWarpsTheAgentAndNearestPointFindsTheMesh) {
    frames(2);
    agent->transform().setPosition({4, 0, 4});
    frames(2);
    EXPECT_NEAR(agent->transform().position().x, 4, 0.05f);
    // The floor is 1.5 m below this point, within the range of 2; from y = 8 it is not.
    auto on = NavMesh::samplePosition(world, {2, 1.5f, 2}, 2);
    ASSERT_TRUE(on);
    EXPECT_NEAR(on->y, 0, 0.2f);
    EXPECT_FALSE(NavMesh::samplePosition(world, {2, 8, 2}, 2)) << "too far above the floor";
}

} // namespace
} // namespace wendra
