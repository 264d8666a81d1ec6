// A house-sized scene run through the engine's own components: 400 static boxes over three
// floors with stairs, 30 crates, 50 trigger volumes, a walking capsule and three agents. It
// measures what a fixed step costs with the component bookkeeping included, not just the
// libraries underneath.
#include "platform/bodies/CharacterMover.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/navmesh/Navigation.h"
#include "platform/util/Probes.h"

#include <benchmark/benchmark.h>

namespace wendra {
namespace {

// The constructor builds the whole scene. The pointers refer to objects inside world, so they must
// not be used after it is gone; the step benchmark needs them to redirect the walker and the
// agents.
struct House {
    World world;
    NavAgent* agents[3]{};
    MoverWalker* walker = nullptr;
    Transform* spots[2]{};

    // p is the box's centre and s its full size. The object comes back so that the caller can turn
    // the plain collider into a crate or a probe.
    GameObject& box(Vec3 p, Vec3 s, bool trigger = false) {
        GameObject& o = world.createObject("Box");
        o.transform().setPosition(p);
        auto& c = o.addComponent<BoxCollider>();
        c.size = s;
        c.isTrigger = trigger;
        return o;
    }

    House() {
        int boxes = 0;
        for (int floor = 0; floor < 3; ++floor) {
            float y = floor * 3.0f;
            // Centred 0.1 below y and 0.2 thick, so the walking surface lies exactly at y.
            box({0, y - 0.1f, 0}, {40, 0.2f, 40});
            ++boxes;
            // Rooms: a grid of wall pieces with doorways.
            for (int i = 0; i < 8 && boxes < 390; ++i)
                for (int j = 0; j < 8 && boxes < 390; ++j) {
                    // Skipping every third diagonal leaves gaps to pass through: 43 of the 64
                    // cells get two pieces, 86 a floor.
                    if ((i + j) % 3 == 0) continue;
                    box({-17.5f + i * 5, y + 1.5f, -17.5f + j * 5}, {3.5f, 3, 0.2f});
                    box({-17.5f + i * 5 + 2.4f, y + 1.5f, -17.5f + j * 5}, {0.2f, 3, 2.0f});
                    boxes += 2;
                }
            if (floor < 2)
                for (int s = 0; s < 12; ++s)
                    box({18, y + 0.125f + s * 0.25f, -10 + s * 0.5f}, {2, 0.25f + s * 0.5f, 0.5f});
        }
        for (int i = 0; i < 30; ++i) {
            // The underside starts 5 cm above the slab, so a crate settles instead of beginning in
            // contact.
            GameObject& crate = box({-15.0f + i, 0.3f, 12}, {0.5f, 0.5f, 0.5f});
            crate.addComponent<Rigidbody>();
        }
        // Ten zones to a row, with the row also choosing the storey through integer division: i =
        // 37 is row 3, column 7, at x 10, y 1, z 3.
        for (int i = 0; i < 50; ++i)
            box({-18.0f + (i % 10) * 4, 1 + (i / 10 % 3) * 3.0f, -18.0f + i / 10 * 7}, {2, 2, 2}, true)
                .addComponent<TriggerProbe>()
                .logEvents = false;
        GameObject& a = world.createObject("SpotA");
        a.transform().setPosition({-16, 0, -16});
        GameObject& b = world.createObject("SpotB");
        b.transform().setPosition({16, 0, 16});
        spots[0] = &a.transform();
        spots[1] = &b.transform();
        GameObject& player = world.createObject("Player");
        player.transform().setPosition({0, 0.2f, 2});
        auto& m = player.addComponent<CharacterMover>();
        m.radius = 0.4f;
        m.height = 2.76f;
        // Half the height, which puts the capsule's foot at the object's origin.
        m.center = {0, 1.38f, 0};
        walker = &player.addComponent<MoverWalker>();
        walker->target = spots[0];
        for (int i = 0; i < 3; ++i) {
            GameObject& w = world.createObject("Agent");
            w.transform().setPosition({-2.0f + 2 * i, 0, -2});
            agents[i] = &w.addComponent<NavAgent>();
        }
        world.runFrames(3, 1.0 / 60); // mesh built, everything placed
        // Neighbouring agents get opposite spots: 0 and 2 head for SpotA, 1 for SpotB.
        for (int i = 0; i < 3; ++i)
            agents[i]->setDestination(spots[i % 2]->position());
    }
};

void BM_HouseFixedStep(benchmark::State& state) {
    House house;
    int n = 0;
    for (auto _ : state) {
        // Exactly one fixed step per iteration: 0.02 s of frame time.
        house.world.step(0.02);
        // Every 200 steps, 4 simulated seconds, all targets swap so that nobody stays parked at a
        // spot. At n = 200 the walker and agents 0 and 2 turn to SpotB, agent 1 to SpotA.
        if (++n % 200 == 0) {
            house.walker->target = house.spots[(n / 200) % 2];
            for (int i = 0; i < 3; ++i)
                house.agents[i]->setDestination(house.spots[(n / 200 + i) % 2]->position());
        }
    }
}
BENCHMARK(BM_HouseFixedStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The house lives inside the loop, so each iteration times its construction, the three settling
// frames and its teardown.
void BM_HouseLoad(benchmark::State& state) {
    for (auto _ : state) {
        House house;
        benchmark::DoNotOptimize(&house);
    }
}
BENCHMARK(BM_HouseLoad)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
} // namespace wendra
