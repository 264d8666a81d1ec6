// Cost of the physics of a house-sized scene: three storeys of greybox rooms with stairs (about 400
// static boxes), 30 loose crates, 50 trigger zones and the player's capsule walking a loop. One
// "physics step" is what the engine pays per fixed step: the mover's move, the world step, and the
// trigger pairs it gathers.
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace wendra::physics;

constexpr float kDt = 0.02f;
constexpr float kStorey = 3.0f; // floor to floor
constexpr float kSide = 24.0f;  // the house is kSide x kSide
constexpr int kRooms = 4;       // rooms per side on each storey
constexpr float kWall = 0.1f;   // half thickness

Pose at(glm::vec3 p) {
    return Pose{p, glm::quat(1, 0, 0, 0)};
}

int gBoxes = 0;
void box(PhysicsWorld& world, glm::vec3 centre, glm::vec3 half, int layer = 0) {
    ColliderDesc desc = ColliderDesc::box(half);
    desc.layer = layer;
    desc.userId = std::uint64_t(++gBoxes);
    world.addCollider(desc, at(centre));
}

// A wall along x or z from `from` to `to` (one coordinate shared), with a door in each room.
void wallWithDoors(PhysicsWorld& world, bool alongX, float fixed, float y0, float from, float to) {
    const float room = (to - from) / float(kRooms);
    for (int r = 0; r < kRooms; ++r) {
        const float a = from + room * float(r), b = a + room;
        const float door = a + room * 0.5f; // 1 m door in the middle of each room's wall
        const float pieces[2][2] = {{a, door - 0.5f}, {door + 0.5f, b}};
        for (const auto& piece : pieces) {
            const float mid = 0.5f * (piece[0] + piece[1]), half = 0.5f * (piece[1] - piece[0]);
            if (alongX)
                box(world, {mid, y0 + 1.4f, fixed}, {half, 1.4f, kWall});
            else
                box(world, {fixed, y0 + 1.4f, mid}, {kWall, 1.4f, half});
        }
    }
}

struct House {
    PhysicsWorld world;
    std::vector<BodyHandle> crates;
    std::vector<Pose> crateStart;
    std::unique_ptr<CharacterMover> player;
    std::vector<glm::vec3> loop; // the player's walk on the ground floor
    std::size_t nextCorner = 0;
    int cornersReached = 0;
    float fallSpeed = 0.0f;
    int staticBoxes = 0;

    House() {
        gBoxes = 0;
        const float half = kSide * 0.5f, room = kSide / float(kRooms);
        for (int s = 0; s < 3; ++s) {
            const float y = kStorey * float(s);
            // Floor slabs, one per room, with the stairwell left open above the ground floor.
            for (int i = 0; i < kRooms; ++i)
                for (int j = 0; j < kRooms; ++j) {
                    if (s > 0 && i == 0 && j == 0) continue;
                    box(world, {-half + room * (float(i) + 0.5f), y - 0.1f, -half + room * (float(j) + 0.5f)},
                        {room * 0.5f, 0.1f, room * 0.5f});
                }
            // Outer and inner walls with doors.
            for (int k = 0; k <= kRooms; ++k) {
                const float line = -half + room * float(k);
                wallWithDoors(world, true, line, y, -half, half);
                wallWithDoors(world, false, line, y, -half, half);
            }
            // Furniture: a bed and a table per room (the tables on layer 8, which the game's pick-up
            // rays look through).
            for (int i = 0; i < kRooms; ++i)
                for (int j = 0; j < kRooms; ++j) {
                    const float cx = -half + room * (float(i) + 0.5f), cz = -half + room * (float(j) + 0.5f);
                    if (s > 0 && i == 0 && j == 0) continue;
                    box(world, {cx + 1.5f, y + 0.3f, cz + 1.5f}, {1.0f, 0.3f, 0.5f});
                    box(world, {cx - 1.5f, y + 0.4f, cz - 1.5f}, {0.6f, 0.4f, 0.4f}, 8);
                }
            // Stairs up to the next storey in the corner room: 12 steps of 0.25 m.
            if (s < 2)
                for (int k = 0; k < 12; ++k) {
                    const float top = 0.25f * float(k + 1);
                    box(world, {-half + 1.5f, y + top * 0.5f, -half + 0.6f + 0.35f * float(k)},
                        {0.9f, top * 0.5f, 0.175f});
                }
        }
        box(world, {0, kStorey * 3 - 0.1f, 0}, {half, 0.1f, half}); // roof
        staticBoxes = gBoxes;

        // Trigger zones: one per room on every storey (48) and two on the stairs.
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < kRooms; ++i)
                for (int j = 0; j < kRooms; ++j) {
                    ColliderDesc zone = ColliderDesc::box({room * 0.4f, 1.0f, room * 0.4f});
                    zone.isTrigger = true;
                    world.addCollider(zone, at({-half + room * (float(i) + 0.5f), kStorey * float(s) + 1.0f,
                                                -half + room * (float(j) + 0.5f)}));
                }
        for (int s = 0; s < 2; ++s) {
            ColliderDesc zone = ColliderDesc::box({0.9f, 1.0f, 2.0f});
            zone.isTrigger = true;
            world.addCollider(zone, at({-half + 1.5f, kStorey * float(s) + 2.0f, -half + 2.6f}));
        }

        // Crates on every storey, two to a room along one row, some stacked.
        for (int c = 0; c < 30; ++c) {
            const int s = c % 3, i = (c / 3) % kRooms, stack = c / 12;
            const glm::vec3 p(-half + room * (float(i) + 0.5f) - 1.0f,
                              kStorey * float(s) + 0.25f + 0.51f * float(stack), half - room * 0.5f + 1.8f);
            BodyDesc desc;
            desc.mass = 5.0f;
            crateStart.push_back(at(p));
            crates.push_back(world.addBody(desc, crateStart.back()));
            world.addCollider(crates.back(), ColliderDesc::box({0.25f, 0.25f, 0.25f}));
        }

        MoverDesc desc;
        desc.radius = 0.4f;
        desc.height = 1.8f;
        player = std::make_unique<CharacterMover>(world, desc,
                                                  glm::vec3(-half + room * 1.5f, 1.0f, -half + room * 1.5f));
        // Round the inner rooms' door line on the ground floor, through the doors of four rooms.
        const float a = -half + room, b = half - room;
        loop = {{a + room * 0.5f, 0, a + room * 0.5f},
                {b - room * 0.5f, 0, a + room * 0.5f},
                {b - room * 0.5f, 0, b - room * 0.5f},
                {a + room * 0.5f, 0, b - room * 0.5f}};
    }

    void walkPlayer() {
        const glm::vec3 p = player->position();
        glm::vec3 to = loop[nextCorner] - glm::vec3(p.x, 0, p.z);
        to.y = 0;
        if (glm::length(to) < 0.5f) {
            nextCorner = (nextCorner + 1) % loop.size();
            ++cornersReached;
            to = loop[nextCorner] - glm::vec3(p.x, 0, p.z);
            to.y = 0;
        }
        const glm::vec3 run = glm::length(to) > 0 ? glm::normalize(to) * 3.0f : glm::vec3(0);
        fallSpeed = player->isGrounded() ? 1.0f : fallSpeed + 9.81f * kDt;
        player->move(glm::vec3(run.x, -fallSpeed, run.z) * kDt, kDt);
    }

    std::size_t physicsStep() {
        walkPlayer();
        world.step(kDt);
        return world.triggerPairs().size();
    }

    void dropCrates() {
        for (std::size_t i = 0; i < crates.size(); ++i) {
            Pose p = crateStart[i];
            p.position.y += 1.0f;
            world.setBodyPose(crates[i], p);
            world.setVelocity(crates[i], {0, 0, 0});
        }
    }
};

// The usual case: crates have come to rest and sleep, the player walks.
void BM_HouseStep(benchmark::State& state) {
    House house;
    for (int i = 0; i < 200; ++i)
        house.physicsStep();
    std::size_t pairs = 0;
    for (auto _ : state)
        pairs += house.physicsStep();
    state.counters["static_boxes"] = double(house.staticBoxes);
    // Sanity of the scene itself: the player gets round the loop and stands in some zone.
    state.counters["corners_per_1000_steps"] =
        1000.0 * double(house.cornersReached) / double(state.iterations() + 200);
    state.counters["trigger_pairs"] = double(pairs) / double(state.iterations());
    state.counters["grounded"] = house.player->isGrounded() ? 1.0 : 0.0;
}
BENCHMARK(BM_HouseStep)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The worst case: every crate falls and tumbles, dropped again each second.
void BM_HouseStepCratesTumbling(benchmark::State& state) {
    House house;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 50 == 0) {
            state.PauseTiming();
            house.dropCrates();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(house.physicsStep());
    }
}
BENCHMARK(BM_HouseStepCratesTumbling)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Rays as the game casts them: from eye height in some room, in some direction, 5 m, looking
// through layer 8.
void BM_Raycast(benchmark::State& state) {
    House house;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 1024; ++i) {
        const glm::vec3 origin((next() - 0.5f) * kSide * 0.9f, kStorey * std::floor(next() * 3.0f) + 1.6f,
                               (next() - 0.5f) * kSide * 0.9f);
        const float yaw = next() * 6.2831853f, pitch = (next() - 0.5f) * 1.2f;
        rays.emplace_back(origin, glm::vec3(std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                                            std::cos(pitch) * std::cos(yaw)));
    }
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [origin, direction] = rays[i++ & 1023];
        hits += house.world.raycast(origin, direction, 5.0f, ~layerBit(8)).has_value() ? 1 : 0;
    }
    state.counters["hit_ratio"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_Raycast)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace
