// Navigation on a house-sized scene: three storeys of rooms joined by stairs, about four hundred boxes
// in all, the way the greybox house is built. Run with --benchmark_repetitions to read medians.
#include "platform/navigation/NavWorld.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using wendra::nav::AgentId;
using wendra::nav::NavGeometry;
using wendra::nav::NavWorld;
using wendra::nav::ObstacleBox;
using wendra::nav::ObstacleId;
using wendra::nav::PathStatus;

constexpr float kWidth = 30.0f; // along x
constexpr float kDepth = 20.0f; // along z
constexpr float kStorey = 3.0f; // floor to floor
constexpr float kWallHeight = 2.8f;
constexpr float kDoorWidth = 1.4f;
constexpr int kFloors = 3;
constexpr int kFurnitureTries = 30; // per room; those landing on a waypoint or a stairwell are dropped

// Rooms are a 3 x 2 grid on every floor; doorways sit in the middle of each shared wall.
constexpr float kRoomXs[] = {0.0f, 10.0f, 20.0f, 30.0f};
constexpr float kRoomZs[] = {0.0f, 10.0f, 20.0f};

// Stairwells: x range, the z where the flight starts, and the floor it leaves from.
struct Stairwell {
    float x0, x1, z0;
    int floor;
};
constexpr Stairwell kStairs[] = {{26.0f, 28.0f, 2.0f, 0}, {2.0f, 4.0f, 2.0f, 1}};
constexpr int kSteps = 15;
constexpr float kRise = kStorey / kSteps;
constexpr float kTread = 0.3f;

struct Random {
    std::uint32_t state = 12345u;
    float next() { // 0..1, the same sequence on every run
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }
};

struct House {
    NavGeometry geometry;
    std::vector<glm::vec3> waypoints; // one at the middle of every room, as Nav1 .. Nav18
    std::vector<ObstacleBox> doors;
    int boxes = 0;
};

void addBox(House& h, glm::vec3 lo, glm::vec3 hi) {
    h.geometry.addBox((lo + hi) * 0.5f, (hi - lo) * 0.5f);
    ++h.boxes;
}

// A wall along x (or z) from a to b at the given cross position, with a doorway at its middle.
void addWallWithDoor(House& h, bool alongX, float a, float b, float across, float floorY) {
    const float mid = (a + b) * 0.5f;
    const float t = 0.1f;
    auto segment = [&](float s0, float s1) {
        if (alongX) {
            addBox(h, {s0, floorY, across - t}, {s1, floorY + kWallHeight, across + t});
        } else {
            addBox(h, {across - t, floorY, s0}, {across + t, floorY + kWallHeight, s1});
        }
    };
    segment(a, mid - kDoorWidth * 0.5f);
    segment(mid + kDoorWidth * 0.5f, b);
    ObstacleBox door;
    door.centre = alongX ? glm::vec3(mid, floorY + 1.1f, across) : glm::vec3(across, floorY + 1.1f, mid);
    door.halfExtents = {kDoorWidth * 0.5f, 1.1f, 0.05f};
    door.yawDegrees = alongX ? 0.0f : 90.0f;
    h.doors.push_back(door);
}

House makeHouse() {
    House h;
    Random random;
    for (int f = 0; f < kFloors; ++f) {
        const float y = kStorey * static_cast<float>(f);
        // Floor slab, leaving a hole over the flight that arrives from below.
        const Stairwell* below = nullptr;
        for (const Stairwell& s : kStairs) {
            if (s.floor == f - 1) below = &s;
        }
        if (below == nullptr) {
            addBox(h, {0.0f, y - 0.2f, 0.0f}, {kWidth, y, kDepth});
        } else {
            const float holeZ1 = below->z0 + kTread * kSteps;
            addBox(h, {0.0f, y - 0.2f, 0.0f}, {below->x0, y, kDepth});
            addBox(h, {below->x1, y - 0.2f, 0.0f}, {kWidth, y, kDepth});
            addBox(h, {below->x0, y - 0.2f, 0.0f}, {below->x1, y, below->z0 - 0.5f});
            addBox(h, {below->x0, y - 0.2f, holeZ1}, {below->x1, y, kDepth});
        }
        // Outer walls.
        addBox(h, {-0.2f, y, -0.2f}, {kWidth + 0.2f, y + kWallHeight, 0.0f});
        addBox(h, {-0.2f, y, kDepth}, {kWidth + 0.2f, y + kWallHeight, kDepth + 0.2f});
        addBox(h, {-0.2f, y, 0.0f}, {0.0f, y + kWallHeight, kDepth});
        addBox(h, {kWidth, y, 0.0f}, {kWidth + 0.2f, y + kWallHeight, kDepth});
        // Inner walls with doorways between neighbouring rooms.
        for (int i = 0; i < 3; ++i)
            addWallWithDoor(h, true, kRoomXs[i], kRoomXs[i + 1], kRoomZs[1], y);
        for (int i = 1; i < 3; ++i) {
            for (int j = 0; j < 2; ++j)
                addWallWithDoor(h, false, kRoomZs[j], kRoomZs[j + 1], kRoomXs[i], y);
        }
        // Furniture, kept off the room middles (the waypoints), the doorways and the stairwells.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 2; ++j) {
                const glm::vec3 middle{(kRoomXs[i] + kRoomXs[i + 1]) * 0.5f, y,
                                       (kRoomZs[j] + kRoomZs[j + 1]) * 0.5f};
                h.waypoints.push_back(middle);
                for (int k = 0; k < kFurnitureTries; ++k) {
                    // Half sizes, then a place that leaves a walkway along every wall.
                    const float sx = random.between(0.2f, 0.8f);
                    const float sz = random.between(0.2f, 0.8f);
                    const float x = random.between(kRoomXs[i] + 1.8f + sx, kRoomXs[i + 1] - 1.8f - sx);
                    const float z = random.between(kRoomZs[j] + 1.8f + sz, kRoomZs[j + 1] - 1.8f - sz);
                    const float height = random.between(0.4f, 1.2f);
                    const bool nearMiddle = std::abs(x - middle.x) < 1.5f && std::abs(z - middle.z) < 1.5f;
                    bool nearStairs = false;
                    for (const Stairwell& s : kStairs) {
                        const bool storey = s.floor == f || s.floor == f - 1;
                        nearStairs =
                            nearStairs || (storey && x > s.x0 - 2.5f && x < s.x1 + 2.5f && z < s.z0 + 7.0f);
                    }
                    if (nearMiddle || nearStairs) continue;
                    addBox(h, {x - sx, y, z - sz}, {x + sx, y + height, z + sz});
                }
            }
        }
    }
    // Flights of solid steps from each stairwell's floor to the next.
    for (const Stairwell& s : kStairs) {
        const float y = kStorey * static_cast<float>(s.floor);
        for (int i = 0; i < kSteps; ++i) {
            const float z = s.z0 + kTread * static_cast<float>(i);
            addBox(h, {s.x0, y, z}, {s.x1, y + kRise * static_cast<float>(i + 1), z + kTread});
        }
    }
    return h;
}

const House& house() {
    static const House h = makeHouse();
    return h;
}

NavWorld& builtWorld() {
    static NavWorld world = [] {
        NavWorld w;
        w.build(house().geometry);
        return w;
    }();
    return world;
}

// Every trip between two waypoints that are the given number of storeys apart (-1: every trip).
std::vector<std::pair<glm::vec3, glm::vec3>> trips(int storeysApart) {
    const auto& w = house().waypoints;
    std::vector<std::pair<glm::vec3, glm::vec3>> out;
    for (const glm::vec3& from : w) {
        for (const glm::vec3& to : w) {
            if (from == to) continue;
            const int apart = static_cast<int>(std::lround(std::abs(from.y - to.y) / kStorey));
            if (storeysApart < 0 || apart == storeysApart) out.emplace_back(from, to);
        }
    }
    return out;
}

void BM_BuildHouseMesh(benchmark::State& state) {
    const House& h = house();
    for (auto _ : state) {
        NavWorld world;
        world.build(h.geometry);
        benchmark::DoNotOptimize(world.meshInfo().polygons);
    }
    NavWorld world;
    world.build(h.geometry);
    state.counters["boxes"] = static_cast<double>(h.boxes);
    state.counters["layers"] = world.meshInfo().tileLayers;
    state.counters["polygons"] = world.meshInfo().polygons;
}
BENCHMARK(BM_BuildHouseMesh)->Unit(benchmark::kMillisecond);

// One path query (snap both ends, search, straighten) per iteration, cycling through the trips.
// Argument: storeys between the ends, or -1 for every trip in the house.
void BM_FindPath(benchmark::State& state) {
    NavWorld& world = builtWorld();
    const auto pairs = trips(static_cast<int>(state.range(0)));
    for (const auto& [from, to] : pairs) {
        if (world.findPath(from, to).status != PathStatus::Complete) {
            state.SkipWithError("a trip between waypoints has no complete path");
            return;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i];
        benchmark::DoNotOptimize(world.findPath(from, to));
        i = (i + 1) % pairs.size();
    }
    // The time above is the mean over the trips; long trips between storeys pull it up. The median
    // trip is timed here, each trip taking the best of a few runs to shed scheduling noise.
    std::vector<double> perTrip;
    for (const auto& [from, to] : pairs) {
        double best = 1e30;
        for (int run = 0; run < 5; ++run) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(world.findPath(from, to));
            best = std::min(
                best,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        perTrip.push_back(best);
    }
    std::sort(perTrip.begin(), perTrip.end());
    state.counters["trips"] = static_cast<double>(pairs.size());
    state.counters["trip_median_us"] = perTrip[perTrip.size() / 2];
    state.counters["trip_max_us"] = perTrip.back();
}
BENCHMARK(BM_FindPath)->ArgName("storeys")->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_AgentStep(benchmark::State& state) {
    NavWorld world;
    world.build(house().geometry);
    const auto& waypoints = house().waypoints;
    std::size_t next = 1;
    const AgentId agent = world.addAgent(waypoints[0]);
    world.setDestination(agent, waypoints[next]);
    for (auto _ : state) {
        world.update(0.02f);
        if (world.agentArrived(agent)) {
            next = (next + 5) % waypoints.size();
            world.setDestination(agent, waypoints[next]);
        }
    }
}
BENCHMARK(BM_AgentStep)->Unit(benchmark::kMicrosecond);

// A chase: the destination follows a player walking round the ground floor and is set every step,
// so the agent plans anew in each one.
void BM_AgentChaseStep(benchmark::State& state) {
    NavWorld world;
    world.build(house().geometry);
    const auto& waypoints = house().waypoints;
    const AgentId agent = world.addAgent(waypoints[0]);
    int step = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(step++) * 0.02f;
        const glm::vec3 player{15.0f + 10.0f * std::cos(0.2f * t), 0.0f, 10.0f + 5.0f * std::sin(0.2f * t)};
        world.setDestination(agent, player);
        world.update(0.02f);
    }
}
BENCHMARK(BM_AgentChaseStep)->Unit(benchmark::kMicrosecond);

// What a door swinging shut costs the step in which it happens: the tiles under it are re-meshed.
void BM_DoorCarveToggle(benchmark::State& state) {
    NavWorld world;
    world.build(house().geometry);
    const ObstacleId door = world.addObstacle(house().doors[0]);
    bool carving = true;
    for (auto _ : state) {
        carving = !carving;
        world.setObstacleCarving(door, carving);
        world.applyObstacleChanges();
    }
}
BENCHMARK(BM_DoorCarveToggle)->Unit(benchmark::kMicrosecond);

} // namespace
