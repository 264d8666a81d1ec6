#include "platform/navigation/NavWorld.h"

#include "NavTestScenes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace wendra::nav {
namespace {

using test::kStep;
using test::stepUntil;

// The two points face each other across the wall at z = 0, so a complete path between them has to
// use the doorway, and a closed door turns it into a partial one.
const glm::vec3 kNearSide{0.0f, 0.0f, -4.0f};
const glm::vec3 kFarSide{0.0f, 0.0f, 4.0f};

float horizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Stricter than ==, which treats 0.0 and -0.0 as equal. Comparing the raw bytes works because the
// vector is three floats with no padding between them.
bool sameBits(const glm::vec3& a, const glm::vec3& b) {
    return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0;
}

// GoogleTest constructs a new fixture for each test, so obstacles and agents added to this world
// do not carry over into the next one.
class DoorwayTest : public ::testing::Test {
protected:
    void SetUp() override { world.build(test::doorwayScene()); }
    NavWorld world;
};

TEST_F(DoorwayTest, OpenDoorwayGivesCompletePathThroughTheGap) {
    const NavPath path = world.findPath(kNearSide, kFarSide);
    ASSERT_EQ(path.status, PathStatus::Complete);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_LT(horizontalDistance(path.corners.back(), kFarSide), 0.05f);
    // Every leg that crosses the wall line does so inside the doorway.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1];
        const glm::vec3 b = path.corners[i];
        if ((a.z < 0.0f) == (b.z < 0.0f)) continue;
        // The fraction of the leg at which z reaches 0: from z = -4 to z = 4 it is -4 / -8 = 0.5.
        // The ends have different signs here, so the divisor cannot be zero.
        const float t = a.z / (a.z - b.z);
        EXPECT_LT(std::fabs(a.x + (b.x - a.x) * t), 0.8f);
    }
}

TEST_F(DoorwayTest, CarvingDoorCutsTheWayAfterOneUpdate) {
    const ObstacleId door = world.addObstacle(test::doorwayDoor());
    // Not yet applied: the change lands at the start of the next step.
    EXPECT_FALSE(world.obstacleCarvesMesh(door));
    EXPECT_EQ(world.findPath(kNearSide, kFarSide).status, PathStatus::Complete);

    world.update(kStep);
    EXPECT_TRUE(world.obstacleCarvesMesh(door));
    const NavPath blocked = world.findPath(kNearSide, kFarSide);
    ASSERT_EQ(blocked.status, PathStatus::Partial);
    // The partial path must end on the near side. The door reaches to z = -0.05 and the agent
    // radius adds 0.4 m, so the cut starts near -0.45; the limit leaves room for cell rounding.
    EXPECT_LT(blocked.corners.back().z, -0.3f);
    EXPECT_FALSE(world.isOnMesh({0.0f, 0.0f, 0.0f}));
}

// Each way of opening a closed door gives the way back, and undoing it closes it again.
TEST_F(DoorwayTest, EveryWayOfOpeningTheDoorRestoresThePath) {
    struct Case {
        const char* name;
        std::function<void(NavWorld&, ObstacleId&)> open;
        std::function<void(NavWorld&, ObstacleId&)> close;
    };
    const std::vector<Case> cases = {
        {"carving off", [](NavWorld& w, ObstacleId& d) { w.setObstacleCarving(d, false); },
         [](NavWorld& w, ObstacleId& d) { w.setObstacleCarving(d, true); }},
        {"disabled", [](NavWorld& w, ObstacleId& d) { w.setObstacleEnabled(d, false); },
         [](NavWorld& w, ObstacleId& d) { w.setObstacleEnabled(d, true); }},
        {"removed", [](NavWorld& w, ObstacleId& d) { w.removeObstacle(d); },
         [](NavWorld& w, ObstacleId& d) { d = w.addObstacle(test::doorwayDoor()); }},
        {"swung aside",
         [](NavWorld& w, ObstacleId& d) {
             w.setObstaclePose(d, {-1.6f, 1.1f, -0.8f}, 90.0f);
         },
         [](NavWorld& w, ObstacleId& d) {
             w.setObstaclePose(d, {0.0f, 1.1f, 0.0f}, 0.0f);
         }},
    };
    // A door there before the mesh is built is cut out with it; one added later carves its tiles.
    for (const bool beforeBuild : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (beforeBuild ? ", cut out when built" : ", carved"));
            NavWorld w;
            ObstacleId door;
            if (beforeBuild) door = w.addObstacle(test::doorwayDoor());
            w.build(test::doorwayScene());
            if (!beforeBuild) door = w.addObstacle(test::doorwayDoor());
            w.update(kStep);
            ASSERT_EQ(w.findPath(kNearSide, kFarSide).status, PathStatus::Partial);

            c.open(w, door);
            w.update(kStep);
            EXPECT_EQ(w.findPath(kNearSide, kFarSide).status, PathStatus::Complete);

            c.close(w, door);
            w.update(kStep);
            EXPECT_EQ(w.findPath(kNearSide, kFarSide).status, PathStatus::Partial);
        }
}

TEST_F(DoorwayTest, PathWithAnEndOffTheMeshIsInvalid) {
    // One point lies beside the floor and the other 5 m above a walkable spot, so both the
    // horizontal and the vertical search limits are covered. Each is tried as the start and as the
    // end.
    for (const glm::vec3& off : {glm::vec3(20.0f, 0.0f, 0.0f), glm::vec3(0.0f, 5.0f, -4.0f)}) {
        SCOPED_TRACE(off.x + off.y);
        for (const NavPath& path : {world.findPath(kNearSide, off), world.findPath(off, kNearSide)}) {
            EXPECT_EQ(path.status, PathStatus::Invalid);
            EXPECT_TRUE(path.corners.empty());
        }
    }
    EXPECT_EQ(NavWorld{}.findPath(kNearSide, kFarSide).status, PathStatus::Invalid); // nothing built yet
}

TEST_F(DoorwayTest, NonCarvingObstacleLeavesPathsAlone) {
    ObstacleBox door = test::doorwayDoor();
    door.carving = false;
    const ObstacleId id = world.addObstacle(door);
    world.update(kStep);
    EXPECT_FALSE(world.obstacleCarvesMesh(id));
    EXPECT_EQ(world.findPath(kNearSide, kFarSide).status, PathStatus::Complete);
}

// A long, thin obstacle turned 45 degrees: a positive yaw turns its length from +x toward -z, and
// the cut keeps an agent radius (0.4 m) clear on either side of it.
TEST_F(DoorwayTest, ObstacleCutIsTurnedByYawAndWidenedByTheAgentRadius) {
    ObstacleBox bar;
    bar.centre = {0.0f, 0.5f, -3.0f};
    bar.halfExtents = {2.0f, 0.5f, 0.05f};
    bar.yawDegrees = 45.0f;
    world.addObstacle(bar);
    // Applies the queued obstacle without advancing time, which is enough here because no agent
    // has to move.
    world.applyObstacleChanges();
    // This point is 1.2 * 1.414 = 1.7 m from the bar's centre along its length, inside the half
    // length of 2 m. The next one is its mirror image in z and would be cut instead if the yaw
    // turned the other way.
    EXPECT_FALSE(world.isOnMesh({1.2f, 0.0f, -3.0f - 1.2f}));
    EXPECT_TRUE(world.isOnMesh({1.2f, 0.0f, -3.0f + 1.2f}));
    const glm::vec3 across{0.7071f, 0.0f, 0.7071f}; // the bar's own z axis
    // The half width of 0.05 m plus the radius of 0.4 m puts the edge of the cut at about 0.45 m,
    // between the 0.3 m probed here and the 0.7 m probed next.
    EXPECT_FALSE(world.isOnMesh(glm::vec3(0.0f, 0.0f, -3.0f) + across * 0.3f));
    EXPECT_TRUE(world.isOnMesh(glm::vec3(0.0f, 0.0f, -3.0f) + across * 0.7f));
}

// The tile cache carves a box into at most eight tile layers; a longer one must still be cut whole.
TEST(NavWorldObstacles, ObstacleLongerThanManyTilesIsCutWhole) {
    NavSettings smallTiles;
    smallTiles.tileSize = 16; // 2.4 m tiles: the bar below crosses five columns of them
    NavWorld world;
    world.build(test::doorwayScene(), smallTiles);
    ObstacleBox bar;
    bar.centre = {0.0f, 0.5f, -2.0f};
    bar.halfExtents = {4.0f, 0.5f, 0.1f};
    const ObstacleId id = world.addObstacle(bar);
    world.applyObstacleChanges();
    EXPECT_TRUE(world.obstacleCarvesMesh(id));
    // The outer two points lie past the ends of the bar at x = -4 and 4, but still within the 0.4
    // m by which the cut is widened.
    for (float x : {-4.2f, -3.0f, -1.5f, 0.0f, 1.5f, 3.0f, 4.2f}) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(world.isOnMesh({x, 0.0f, -2.0f}));
    }
    // The way from behind the bar to the doorway leads round one of its ends.
    const NavPath path = world.findPath({0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, -1.0f});
    ASSERT_EQ(path.status, PathStatus::Complete);
    float widest = 0.0f;
    for (const glm::vec3& c : path.corners)
        widest = std::max(widest, std::fabs(c.x));
    // The path must swing out past the widened end at about x = 4.4. The floor stays walkable to
    // about 5.6, so there is room to pass.
    EXPECT_GT(widest, 4.2f);
}

TEST_F(DoorwayTest, AgentStopsWithinStoppingDistanceAndStandsStill) {
    const glm::vec3 goal{3.0f, 0.0f, -2.0f};
    for (float stopping : {0.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(stopping);
        NavWorld w;
        w.build(test::doorwayScene());
        AgentParams params;
        params.stoppingDistance = stopping;
        const AgentId agent = w.addAgent({-4.0f, 0.0f, -4.0f}, params);
        ASSERT_TRUE(w.setDestination(agent, goal));
        // Setting a destination only requests a path; it is planned during a later update, after
        // which the flag is clear again.
        EXPECT_TRUE(w.pathPending(agent));

        float topSpeed = 0.0f;
        float lastSpeed = 0.0f; // in the last step before it stood
        // The callback runs before each step and once more when the agent has arrived. The speed
        // is zero by then, so lastSpeed keeps the last moving value.
        const int steps = stepUntil(w, 1000, [&] {
            const float speed = glm::length(w.agentVelocity(agent));
            topSpeed = std::max(topSpeed, speed);
            if (speed > 0.0f) lastSpeed = speed;
            return w.agentArrived(agent);
        });
        // stepUntil returns its limit when the condition was not seen to hold, so a count below
        // the limit is the proof of arrival.
        ASSERT_LT(steps, 1000);
        EXPECT_FALSE(w.pathPending(agent));
        EXPECT_EQ(w.pathStatus(agent), PathStatus::Complete);
        // The trip is about 7.3 m long, so even with 2 m left out for stopping the agent has room
        // to reach its full speed before it brakes.
        EXPECT_NEAR(topSpeed, params.speed, 0.01f);
        EXPECT_LT(lastSpeed,
                  0.25f * params.speed); // braked into the stop rather than halting from full speed

        const glm::vec3 rest = w.agentPosition(agent);
        const float distance = horizontalDistance(rest, goal);
        EXPECT_LE(distance, stopping + 0.01f);
        EXPECT_GE(distance, stopping - 0.05f); // braked into the stop, did not overshoot to the goal
        // The remaining distance is measured to the goal itself and not to the stopping circle, so
        // at rest it equals the stopping distance.
        EXPECT_NEAR(w.remainingDistance(agent), stopping, 0.01f);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(w.agentVelocity(agent), glm::vec3(0.0f));
            w.update(kStep);
        }
        // One comparison after 100 steps is enough, because even a tiny drift on each step would
        // have changed the bits by now.
        EXPECT_TRUE(sameBits(w.agentPosition(agent), rest));
    }
}

TEST_F(DoorwayTest, AgentRoundsTheWallThroughTheDoorwayAndFacesWhereItWalks) {
    AgentParams params;
    params.angularSpeed = 120.0f;
    const AgentId agent = world.addAgent({-4.0f, 0.0f, -3.0f}, params);
    // Yaw 180 faces -z. The first leg needs a heading between 0 and 90, so the turn left to make
    // is far larger than one step allows and the limit of 120 * 0.02 = 2.4 degrees shows.
    world.setAgentYaw(agent, 180.0f);
    ASSERT_TRUE(world.setDestination(agent, {-4.0f, 0.0f, 3.0f}));

    world.update(kStep);
    // The first leg heads for the doorway (+x, +z); the facing has turned one step's worth.
    EXPECT_NEAR(std::fabs(world.agentYaw(agent) - 180.0f), 120.0f * kStep, 1.0e-3f);

    float maxAbsXAtWall = 0.0f;
    const int steps = stepUntil(world, 2000, [&] {
        const glm::vec3 p = world.agentPosition(agent);
        // The sampled band is 0.2 m deep. At 3.5 m/s a step covers 0.07 m, so the agent cannot
        // jump across it unseen.
        if (std::fabs(p.z) < 0.1f) maxAbsXAtWall = std::max(maxAbsXAtWall, std::fabs(p.x));
        return world.agentArrived(agent);
    });
    ASSERT_LT(steps, 2000);
    EXPECT_LT(maxAbsXAtWall, 0.8f);
    EXPECT_LT(horizontalDistance(world.agentPosition(agent), {-4.0f, 0.0f, 3.0f}), 0.01f);
    // The last leg runs from the doorway toward -x, +z: facing between 270 and 360.
    EXPECT_GT(world.agentYaw(agent), 270.0f);
    const glm::vec3 f = world.agentForward(agent);
    EXPECT_NEAR(glm::length(f), 1.0f, 1.0e-5f);
    // Exactly zero and not merely near it, because the facing is derived from yaw alone.
    EXPECT_EQ(f.y, 0.0f);
}

TEST_F(DoorwayTest, UnreachableDestinationLeavesAgentStillAtTheClosestPoint) {
    world.addObstacle(test::doorwayDoor());
    const AgentId agent = world.addAgent({-3.0f, 0.0f, -4.0f});
    // Returns true although the goal cannot be reached: the call reports that the destination was
    // accepted. That the path is only partial shows up later in pathStatus.
    ASSERT_TRUE(world.setDestination(agent, kFarSide));

    float furthestZ = -std::numeric_limits<float>::infinity();
    const int steps = stepUntil(world, 1500, [&] {
        furthestZ = std::max(furthestZ, world.agentPosition(agent).z);
        return world.agentArrived(agent);
    });
    ASSERT_LT(steps, 1500);
    EXPECT_EQ(world.pathStatus(agent), PathStatus::Partial);
    EXPECT_LT(furthestZ, -0.4f); // never into the carved doorway

    // The closest reachable point to the goal is right in front of the door.
    const glm::vec3 rest = world.agentPosition(agent);
    EXPECT_LT(std::fabs(rest.x), 0.5f);
    EXPECT_GT(rest.z, -1.0f);
    // Six seconds of standing still. An agent that kept pushing toward the unreachable goal, or
    // planned again and shifted slightly, would fail the comparison of bits.
    for (int i = 0; i < 300; ++i) {
        world.update(kStep);
        ASSERT_TRUE(sameBits(world.agentPosition(agent), rest)) << "moved at step " << i;
        ASSERT_EQ(world.agentVelocity(agent), glm::vec3(0.0f));
    }
}

// Small tiles, so the agent stands in tiles the door does not touch: it must still re-plan at once.
TEST(NavWorldReplanning, AgentsReplanInTheStepADoorClosesOrOpens) {
    for (const bool beforeBuild : {false, true}) {
        SCOPED_TRACE(beforeBuild ? "cut out when built" : "carved");
        NavSettings smallTiles;
        smallTiles.tileSize = 16;
        NavWorld world;
        ObstacleBox open = test::doorwayDoor();
        open.carving = false;
        ObstacleId door;
        if (beforeBuild) door = world.addObstacle(open);
        world.build(test::doorwayScene(), smallTiles);
        if (!beforeBuild) door = world.addObstacle(open);
        const AgentId agent = world.addAgent({-3.0f, 0.0f, -5.0f});
        ASSERT_TRUE(world.setDestination(agent, kFarSide));
        for (int i = 0; i < 10; ++i)
            world.update(kStep);
        ASSERT_EQ(world.pathStatus(agent), PathStatus::Complete);

        world.setObstacleCarving(door, true);
        world.update(kStep);
        EXPECT_EQ(world.pathStatus(agent), PathStatus::Partial);
        EXPECT_NE(world.agentVelocity(agent), glm::vec3(0.0f)); // still walking, now to the door
        float nearestToDoor = -std::numeric_limits<float>::infinity();
        ASSERT_LT(stepUntil(world, 1500,
                            [&] {
                                nearestToDoor = std::max(nearestToDoor, world.agentPosition(agent).z);
                                return world.agentArrived(agent);
                            }),
                  1500);
        EXPECT_LT(nearestToDoor, -0.4f);

        world.setObstacleCarving(door, false);
        world.update(kStep);
        EXPECT_EQ(world.pathStatus(agent), PathStatus::Complete);
        EXPECT_NE(world.agentVelocity(agent), glm::vec3(0.0f));
        ASSERT_LT(stepUntil(world, 1500, [&] { return world.agentArrived(agent); }), 1500);
        EXPECT_LT(horizontalDistance(world.agentPosition(agent), kFarSide), 0.01f);
    }
}

TEST_F(DoorwayTest, DoorClosingOnAStandingAgentPutsItBesideTheDoor) {
    // The agent stands 0.1 m past the middle of the doorway on the +z side, inside the strip of
    // about 0.45 m that the door will cut. The shortest way out is therefore toward +z.
    const AgentId agent = world.addAgent({0.0f, 0.0f, 0.1f});
    ASSERT_TRUE(world.isOnMesh(world.agentPosition(agent)));
    world.addObstacle(test::doorwayDoor());
    world.update(kStep);
    ASSERT_TRUE(world.agentOnMesh(agent));
    const glm::vec3 p = world.agentPosition(agent);
    EXPECT_GE(std::fabs(p.z), 0.4f); // out of the carved door, on the nearer side
    EXPECT_GT(p.z, 0.0f);
    EXPECT_TRUE(world.isOnMesh(p));
}

TEST_F(DoorwayTest, WarpKeepsTheErrandAndOffMeshAgentsStandStill) {
    const AgentId agent = world.addAgent({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(world.setDestination(agent, {4.0f, 0.0f, -4.0f}));
    for (int i = 0; i < 20; ++i)
        world.update(kStep);

    // Teleported to the far side, it walks back through the doorway to the same destination.
    EXPECT_TRUE(world.warpAgent(agent, {3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(world.agentVelocity(agent), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(world.agentPosition(agent).z, 4.0f);
    ASSERT_LT(stepUntil(world, 2000, [&] { return world.agentArrived(agent); }), 2000);
    EXPECT_LT(horizontalDistance(world.agentPosition(agent), {4.0f, 0.0f, -4.0f}), 0.01f);

    // Hidden away off the mesh: it keeps the given place and takes no step.
    const glm::vec3 away{40.0f, 10.0f, 40.0f};
    // False means that no mesh was found near the place, not that the warp was ignored: the
    // position is taken exactly as given.
    EXPECT_FALSE(world.warpAgent(agent, away));
    EXPECT_FALSE(world.agentOnMesh(agent));
    // The destination itself is on the floor. It is refused because the agent is off the mesh and
    // has nowhere to start a path from.
    EXPECT_FALSE(world.setDestination(agent, {0.0f, 0.0f, -4.0f}));
    world.update(kStep);
    EXPECT_EQ(world.agentPosition(agent), away);
    EXPECT_EQ(world.agentVelocity(agent), glm::vec3(0.0f));
}

TEST_F(DoorwayTest, ZeroSpeedAndDisablingHoldTheAgent) {
    const AgentId agent = world.addAgent({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(world.setDestination(agent, {4.0f, 0.0f, -4.0f}));
    for (int i = 0; i < 10; ++i)
        world.update(kStep);
    ASSERT_NE(world.agentVelocity(agent), glm::vec3(0.0f));

    world.setAgentSpeed(agent, 0.0f);
    world.update(kStep);
    // Sampled after the first step at zero speed, so the comparison concerns the steps that follow
    // it.
    const glm::vec3 held = world.agentPosition(agent);
    world.update(kStep);
    EXPECT_EQ(world.agentVelocity(agent), glm::vec3(0.0f));
    EXPECT_TRUE(sameBits(world.agentPosition(agent), held));

    // The speed is restored before disabling, so the standstill below can only come from the agent
    // being disabled.
    world.setAgentSpeed(agent, 3.5f);
    world.setAgentEnabled(agent, false);
    world.update(kStep);
    EXPECT_EQ(world.agentVelocity(agent), glm::vec3(0.0f));
    EXPECT_TRUE(sameBits(world.agentPosition(agent), held));

    // Neither the zero speed nor the disabling dropped the destination, so the agent finishes its
    // trip without being sent again.
    world.setAgentEnabled(agent, true);
    ASSERT_LT(stepUntil(world, 1000, [&] { return world.agentArrived(agent); }), 1000);
    EXPECT_LT(horizontalDistance(world.agentPosition(agent), {4.0f, 0.0f, -4.0f}), 0.01f);
}

TEST_F(DoorwayTest, RepeatingTheDestinationEveryStepDoesNotRestartTheTrip) {
    const glm::vec3 goal{4.0f, 0.0f, -4.0f};
    const AgentId agent = world.addAgent({-4.0f, 0.0f, -4.0f});
    const int steps = stepUntil(world, 1000, [&] {
        // Runs before every step, as a game script might do. Were the trip restarted each time,
        // the agent would lose its speed or its path and take far longer.
        world.setDestination(agent, goal);
        return world.agentArrived(agent);
    });
    // 8 m at 3.5 m/s with 8 m/s^2 to speed up and to brake: about 2.7 s.
    EXPECT_LT(steps, 160);
    EXPECT_LT(horizontalDistance(world.agentPosition(agent), goal), 0.01f);
}

TEST_F(DoorwayTest, NearestPointWithinDistance) {
    struct Case {
        glm::vec3 point;
        float maxDistance;
        bool found;
    };
    // The mesh ends an agent radius short of the floor's edge, at x = 5.6, so x = 5.9 is 0.3 m
    // from it. The wall's cut reaches about 0.1 + 0.4 = 0.5 m from z = 0, which is beyond 0.3 m
    // but within 1 m.
    const std::vector<Case> cases = {
        {{2.0f, 0.3f, -3.0f}, 0.5f, true},  // just above the floor
        {{2.0f, 0.3f, -3.0f}, 0.1f, false}, // ... but not that close
        {{5.9f, 0.0f, -3.0f}, 1.0f, true},  // beyond the eroded edge, within reach of it
        {{5.9f, 0.0f, -3.0f}, 0.2f, false}, // beyond the edge, out of reach
        {{20.0f, 0.0f, 0.0f}, 2.0f, false}, // far outside
        {{3.0f, 0.0f, 0.0f}, 0.3f, false},  // inside the wall, whose edge is eroded back
        {{3.0f, 0.0f, 0.0f}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.point.x << "," << c.point.y << "," << c.point.z << " within " << c.maxDistance);
        const std::optional<glm::vec3> hit = world.nearestPoint(c.point, c.maxDistance);
        // An assertion and not an expectation, so a wrong answer ends the test before the details
        // of the hit are checked.
        ASSERT_EQ(hit.has_value(), c.found);
        if (hit) {
            EXPECT_LE(glm::distance(*hit, c.point), c.maxDistance);
            EXPECT_NEAR(hit->y, 0.0f, 0.15f);
            EXPECT_LE(std::fabs(hit->x), 6.0f - 0.4f);
        }
    }
}

// Two doorways in one wall: every trip takes the one that makes it shorter.
TEST(NavWorldPaths, TakesTheNearerOfTwoDoorways) {
    NavGeometry g;
    g.addBox({0.0f, -0.1f, 0.0f}, {6.0f, 0.1f, 6.0f});
    g.addBox({-5.4f, 1.25f, 0.0f}, {0.6f, 1.25f, 0.1f}); // doorway at x = -4.8 .. -3.2
    g.addBox({-0.1f, 1.25f, 0.0f}, {3.1f, 1.25f, 0.1f}); // doorway at x = 3.0 .. 4.6
    g.addBox({5.3f, 1.25f, 0.0f}, {0.7f, 1.25f, 0.1f});
    NavWorld world;
    world.build(g);
    struct Case {
        float x; // start and end share it, on either side of the wall
        float doorwayX;
    };
    // From x = -2 the doorway centres are 2 m and 5.8 m away; from x = 1.5 they are 5.5 m and 2.3
    // m away. The outer two starts approach a doorway from its other side.
    for (const Case& c : {Case{-2.0f, -4.0f}, Case{1.5f, 3.8f}, Case{5.0f, 3.8f}, Case{-5.0f, -4.0f}}) {
        SCOPED_TRACE(c.x);
        const NavPath path = world.findPath({c.x, 0.0f, -3.0f}, {c.x, 0.0f, 3.0f});
        ASSERT_EQ(path.status, PathStatus::Complete);
        // Stays this large if no leg crosses the wall line, which makes the check below fail.
        float crossingX = 1e9f;
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const glm::vec3 a = path.corners[i - 1];
            const glm::vec3 b = path.corners[i];
            if ((a.z < 0.0f) != (b.z < 0.0f)) crossingX = a.x + (b.x - a.x) * (a.z / (a.z - b.z));
        }
        EXPECT_LT(std::fabs(crossingX - c.doorwayX), 0.8f);
        // No longer than walking straight to the middle of the doorway and on, which is clear here.
        float length = 0.0f;
        for (std::size_t i = 1; i < path.corners.size(); ++i)
            length += glm::distance(path.corners[i - 1], path.corners[i]);
        // For x = -2 the bound is 2 * hypot(2, 3) = 7.21 m. The path may cut the corner and be
        // shorter, but not below the 6 m that separate start and end.
        EXPECT_LE(length, 2.0f * std::hypot(c.doorwayX - c.x, 3.0f) + 0.01f);
        EXPECT_GE(length, 6.0f);
    }
}

// An open door's leaf beside the doorway, cut out when the mesh is built, keeps paths where the
// same box carved into the mesh afterwards keeps them; and the search, which keeps what it knew
// of the whole mesh, still finds the shortest way round it and through the other doorway when
// the nearer one is shut.
TEST(NavWorldPaths, DoorwayCutOutWhenBuiltShutsAsACarvedOne) {
    NavGeometry g;
    g.addBox({0.0f, -0.1f, 0.0f}, {6.0f, 0.1f, 6.0f});
    g.addBox({-5.4f, 1.25f, 0.0f}, {0.6f, 1.25f, 0.1f}); // doorway at x = -4.8 .. -3.2
    g.addBox({-0.1f, 1.25f, 0.0f}, {3.1f, 1.25f, 0.1f}); // doorway at x = 3.0 .. 4.6
    g.addBox({5.3f, 1.25f, 0.0f}, {0.7f, 1.25f, 0.1f});
    ObstacleBox leaf; // swung open against the wall beside the doorway at x = 3.0 .. 4.6
    leaf.centre = {3.1f, 1.1f, 0.8f};
    leaf.halfExtents = {0.05f, 1.1f, 0.7f};
    ObstacleBox shut; // the door of the other doorway, standing in it
    shut.centre = {-4.0f, 1.1f, 0.0f};
    shut.halfExtents = {0.8f, 1.1f, 0.05f};
    shut.carving = false;

    NavWorld carved, cutOut;
    carved.build(g);
    const ObstacleId carvedLeaf = carved.addObstacle(leaf);
    const ObstacleId carvedShut = carved.addObstacle(shut);
    const ObstacleId cutLeaf = cutOut.addObstacle(leaf);
    const ObstacleId cutShut = cutOut.addObstacle(shut);
    cutOut.build(g);
    carved.update(kStep);
    cutOut.update(kStep);
    ASSERT_TRUE(carved.obstacleCarvesMesh(carvedLeaf));
    ASSERT_TRUE(cutOut.obstacleCarvesMesh(cutLeaf));
    ASSERT_FALSE(cutOut.obstacleCarvesMesh(cutShut));

    auto length = [](const NavPath& p) {
        float l = 0.0f;
        for (std::size_t i = 1; i < p.corners.size(); ++i)
            l += glm::distance(p.corners[i - 1], p.corners[i]);
        return l;
    };
    const std::vector<std::pair<glm::vec3, glm::vec3>> trips = {{{1.5f, 0.0f, -3.0f}, {1.5f, 0.0f, 3.0f}},
                                                                {{5.0f, 0.0f, -3.0f}, {2.0f, 0.0f, 1.0f}},
                                                                {{3.8f, 0.0f, -2.0f}, {2.6f, 0.0f, 0.6f}},
                                                                {{-2.0f, 0.0f, -3.0f}, {-2.0f, 0.0f, 3.0f}},
                                                                {{2.6f, 0.0f, 2.5f}, {3.6f, 0.0f, 0.5f}}};
    // Where tiles were rebuilt the two meshes are cut into polygons differently, and a search over
    // them may round a corner a few centimetres apart: the mesh cut out when built is never the
    // longer way.
    auto sameTrips = [&](const char* when, bool exact) {
        SCOPED_TRACE(when);
        for (const auto& [from, to] : trips) {
            SCOPED_TRACE(from.x * 100.0f + to.x);
            const NavPath a = carved.findPath(from, to);
            const NavPath b = cutOut.findPath(from, to);
            ASSERT_EQ(a.status, b.status);
            if (exact) {
                EXPECT_NEAR(length(a), length(b), 0.05f);
            }
            EXPECT_LE(length(b), length(a) + 0.05f);
            EXPECT_LT(glm::distance(a.corners.back(), b.corners.back()), 0.05f);
        }
        for (const glm::vec3& p : {glm::vec3(3.1f, 0.0f, 0.8f), glm::vec3(-4.0f, 0.0f, 0.0f)})
            EXPECT_EQ(carved.isOnMesh(p), cutOut.isOnMesh(p));
    };
    sameTrips("leaf open", true);
    EXPECT_FALSE(cutOut.isOnMesh({3.1f, 0.0f, 0.8f}));

    // The doorway beside the leaf shut too: the way from x = 4 leads through the other one.
    for (NavWorld* w : {&carved, &cutOut}) {
        ObstacleBox door = shut;
        door.centre.x = 3.8f;
        door.carving = true;
        w->setObstaclePose(w == &carved ? carvedShut : cutShut, door.centre, 0.0f);
        w->setObstacleCarving(w == &carved ? carvedShut : cutShut, true);
        w->update(kStep);
    }
    const NavPath around = cutOut.findPath({4.0f, 0.0f, -3.0f}, {4.0f, 0.0f, 3.0f});
    ASSERT_EQ(around.status, PathStatus::Complete);
    EXPECT_GT(length(around), 16.0f);
    sameTrips("both shut", false);

    for (NavWorld* w : {&carved, &cutOut})
        w->setObstacleCarving(w == &carved ? carvedLeaf : cutLeaf, false);
    carved.update(kStep);
    cutOut.update(kStep);
    EXPECT_FALSE(cutOut.obstacleCarvesMesh(cutLeaf));
    EXPECT_TRUE(cutOut.isOnMesh({3.1f, 0.0f, 0.8f}));
    sameTrips("leaf shut against the wall no more", false);
}

TEST(NavWorldStairs, AgentClimbsTheStairsToTheGallery) {
    NavWorld world;
    world.build(test::galleryScene());
    const glm::vec3 upstairs{0.0f, 3.0f, 4.0f};
    // Three heights at the same x and z: the gallery, the ground below it and the empty air
    // halfway. Only the surfaces count as mesh, so the layers must stay apart.
    EXPECT_TRUE(world.isOnMesh(upstairs));
    EXPECT_TRUE(world.isOnMesh({0.0f, 0.0f, 4.0f})); // under the gallery
    EXPECT_FALSE(world.isOnMesh({0.0f, 1.5f, 4.0f}));

    // Starts beside the flight, so the agent has to walk round to the foot of the stairs at z = -3
    // before it can climb.
    const AgentId agent = world.addAgent({3.5f, 0.0f, -4.0f});
    ASSERT_TRUE(world.setDestination(agent, upstairs));
    float highest = 0.0f;
    ASSERT_LT(stepUntil(world, 2000,
                        [&] {
                            highest = std::max(highest, world.agentPosition(agent).y);
                            return world.agentArrived(agent);
                        }),
              2000);
    EXPECT_EQ(world.pathStatus(agent), PathStatus::Complete);
    const glm::vec3 rest = world.agentPosition(agent);
    EXPECT_LT(horizontalDistance(rest, upstairs), 0.01f);
    EXPECT_NEAR(rest.y, 3.0f, 0.15f);
    // The gallery's top is at 3 m. The small margin allows for the mesh's height error but not for
    // an agent lifted above the steps.
    EXPECT_LT(highest, 3.2f);
}

TEST(NavWorldDeterminism, TwinWorldsStepIdentically) {
    struct Twin {
        NavWorld world;
        ObstacleId door;
        std::vector<AgentId> agents;
    };
    auto make = [] {
        auto t = std::make_unique<Twin>();
        t->world.build(test::doorwayScene());
        t->door = t->world.addObstacle(test::doorwayDoor());
        const std::vector<std::pair<glm::vec3, glm::vec3>> trips = {
            {{-4.0f, 0.0f, -4.0f}, {4.0f, 0.0f, 4.0f}},
            {{4.0f, 0.0f, 4.0f}, {-4.0f, 0.0f, -3.0f}},
            {{0.0f, 0.0f, -5.0f}, {-2.0f, 0.0f, 5.0f}},
        };
        // Declared outside the loop so that the changes add up: each agent is 0.7 m/s faster and
        // stops 0.3 m earlier than the one before it.
        AgentParams params;
        for (const auto& [from, to] : trips) {
            params.speed += 0.7f;
            params.stoppingDistance += 0.3f;
            const AgentId a = t->world.addAgent(from, params);
            t->world.setDestination(a, to);
            t->agents.push_back(a);
        }
        return t;
    };
    auto a = make();
    auto b = make();
    float travelled = 0.0f;
    for (int step = 0; step < 800; ++step) {
        // Both twins receive the same calls in the same order before their own update, so any
        // difference between them has to come from inside the world.
        for (Twin* t : {a.get(), b.get()}) {
            if (step == 150) t->world.setObstacleCarving(t->door, false);
            // The door is moved while it is not carving and carves again one step later, so the
            // cut has to appear at the new pose.
            if (step == 260) t->world.setObstaclePose(t->door, {0.3f, 1.1f, 0.1f}, 10.0f);
            if (step == 261) t->world.setObstacleCarving(t->door, true);
            if (step == 400) t->world.setDestination(t->agents[0], {-4.0f, 0.0f, -4.0f});
            t->world.update(kStep);
        }
        for (std::size_t i = 0; i < a->agents.size(); ++i) {
            ASSERT_TRUE(sameBits(a->world.agentPosition(a->agents[i]), b->world.agentPosition(b->agents[i])))
                << "agent " << i << " at step " << step;
            ASSERT_TRUE(sameBits(a->world.agentVelocity(a->agents[i]), b->world.agentVelocity(b->agents[i])));
            ASSERT_EQ(a->world.agentYaw(a->agents[i]), b->world.agentYaw(b->agents[i]));
            // Without this sum the test would also pass if both worlds left their agents standing.
            travelled += glm::length(a->world.agentVelocity(a->agents[i])) * kStep;
        }
    }
    EXPECT_GT(travelled, 20.0f); // the twins really walked
}

TEST(NavWorldErrors, BadInputThrowsAndChangesNothing) {
    // Small tiles and few obstacle boxes, so that a large obstacle needs more boxes than there are.
    NavSettings tight;
    tight.tileSize = 16;
    tight.maxObstacles = 4;
    NavWorld world;
    world.build(test::doorwayScene(), tight);
    const AgentId agent = world.addAgent(kNearSide);
    // Deliberately not followed by an update, so the door is still waiting to be applied while the
    // faulty calls run.
    const ObstacleId door = world.addObstacle(test::doorwayDoor());
    const float nan = std::numeric_limits<float>::quiet_NaN();

    ObstacleBox negative = test::doorwayDoor();
    negative.halfExtents.x = -1.0f;
    ObstacleBox huge = test::doorwayDoor();
    // A 60 m square over 2.4 m tiles needs far more than the four boxes allowed above.
    huge.halfExtents = {30.0f, 1.0f, 30.0f};
    AgentParams slow;
    slow.speed = -1.0f;
    NavSettings badTiles;
    badTiles.tileSize = 400;
    NavSettings badSlope;
    badSlope.agentMaxSlope = 95.0f;

    const std::vector<std::pair<const char*, std::function<void()>>> faults = {
        {"nan obstacle",
         [&] {
             world.addObstacle(ObstacleBox{{nan, 0.0f, 0.0f}});
         }},
        {"negative extents", [&] { world.addObstacle(negative); }},
        {"more boxes than set up for", [&] { world.addObstacle(huge); }},
        {"nan pose",
         [&] {
             world.setObstaclePose(door, {0.0f, nan, 0.0f}, 0.0f);
         }},
        {"unknown obstacle", [&] { world.setObstacleCarving(ObstacleId{999}, false); }},
        {"unknown agent", [&] { world.setDestination(AgentId{999}, kFarSide); }},
        {"negative speed", [&] { world.setAgentParams(agent, slow); }},
        {"nan destination",
         [&] {
             world.setDestination(agent, {nan, 0.0f, 0.0f});
         }},
        {"negative distance", [&] { world.nearestPoint(kNearSide, -1.0f); }},
        {"zero step", [&] { world.update(0.0f); }},
        {"empty geometry", [&] { world.build(NavGeometry{}); }},
        {"tile too large", [&] { world.build(test::doorwayScene(), badTiles); }},
        {"slope too steep", [&] { world.build(test::doorwayScene(), badSlope); }},
    };
    // The faults run one after another on the same world, so anything a refused call left behind
    // would show in the checks below.
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        EXPECT_THROW(fault(), NavError);
    }

    // Everything is as it was: the mesh, the one agent with its tuning, the one door, still pending.
    EXPECT_TRUE(world.hasMesh());
    EXPECT_EQ(world.agentParams(agent).speed, AgentParams{}.speed);
    EXPECT_FALSE(world.agentDestination(agent).has_value());
    // Looks under the id that follows the door's, where a refused obstacle could have been kept.
    EXPECT_FALSE(world.hasObstacle(ObstacleId{door.value + 1}));
    EXPECT_EQ(world.obstacle(door).centre, test::doorwayDoor().centre);
    // Applies the door that was queued before the faults; the partial path then shows that both
    // the door and the old mesh survived them.
    world.update(kStep);
    EXPECT_EQ(world.findPath(kNearSide, kFarSide).status, PathStatus::Partial);
}

TEST(NavWorldErrors, GeometryWithNothingWalkableIsRefused) {
    NavGeometry wallOnly;
    // The top of the wall is only 0.2 m deep. Taking away the 0.4 m agent radius from its edges
    // leaves nothing to stand on.
    wallOnly.addBox({0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.1f});
    NavWorld world;
    EXPECT_THROW(world.build(wallOnly), NavError);
    EXPECT_FALSE(world.hasMesh());
}

TEST(NavWorldRebuild, RebuiltMeshKeepsObstaclesAndAgents) {
    NavWorld world;
    world.build(test::doorwayScene());
    world.addObstacle(test::doorwayDoor());
    const AgentId agent = world.addAgent({-3.0f, 0.0f, -4.0f});
    world.update(kStep);

    NavSettings finer;
    finer.cellSize = 0.1f;
    world.build(test::doorwayScene(), finer);
    EXPECT_EQ(world.settings().cellSize, 0.1f);
    // There was no update since the rebuild, so build itself must have cut the door into the new
    // mesh.
    EXPECT_EQ(world.findPath(kNearSide, kFarSide).status, PathStatus::Partial);
    EXPECT_TRUE(world.agentOnMesh(agent));
    EXPECT_LT(horizontalDistance(world.agentPosition(agent), {-3.0f, 0.0f, -4.0f}), 0.01f);
}

} // namespace
} // namespace wendra::nav
