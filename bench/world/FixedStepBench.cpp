// A fixed step in a scene of many components of which few have fixed-step work, as in the
// house: most objects carry doors, lamps, clips and interface parts that only react to calls or
// run per frame, and a handful (the player, Wendra, the hazards) move in fixed steps.
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <benchmark/benchmark.h>

namespace wendra {
namespace {

// Fields and an operation, no per-step hook: a switch, a label, a sound holder.
class Fixture : public Component {
    WENDRA_COMPONENT(Fixture)
public:
    void describe(Fields& f) override { WENDRA_FIELDS(f, on); }
    bool on = false;
};
class Mover : public Component {
    WENDRA_COMPONENT(Mover)
public:
    void fixedUpdate(float dt) override { velocity = velocity * 0.99f + Vec3(0, 0, dt); }
    Vec3 velocity{0};
};
WENDRA_REGISTER_COMPONENT(Fixture);
WENDRA_REGISTER_COMPONENT(Mover);

// One frame of exactly one fixed step; range(0) components without fixedUpdate beside 16 with.
void BM_FixedStepAmongIdleComponents(benchmark::State& state) {
    World world;
    const int idle = int(state.range(0));
    for (int i = 0; i < idle; ++i)
        world.createObject("Fixture" + std::to_string(i)).addComponent<Fixture>();
    for (int i = 0; i < 16; ++i)
        world.createObject("Mover" + std::to_string(i)).addComponent<Mover>();
    world.step(0.02); // starts
    const auto before = world.time().fixedStepCount;
    for (auto _ : state)
        world.step(0.02);
    state.counters["fixed_steps_per_frame"] =
        double(world.time().fixedStepCount - before) / double(state.iterations());
}
BENCHMARK(BM_FixedStepAmongIdleComponents)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace wendra
