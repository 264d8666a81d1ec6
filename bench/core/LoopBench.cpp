// The loop's own cost: 1,000 objects with a per-frame component, a fixed-step component and
// a component running a routine, over 10 simulated seconds at 60 frames and 50 fixed steps.
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace wendra {
namespace {

// Turns its object a little each frame: real transform work, as most props and doors do.
class Spinner : public Component {
    WENDRA_COMPONENT(Spinner)
public:
    void update(float dt) override { transform().rotate(Vec3(0, 1, 0), 30 * dt, Space::World); }
};
// Counts time: the cost of being called, and nothing else.
class Ticker : public Component {
    WENDRA_COMPONENT(Ticker)
public:
    void update(float dt) override { elapsed += dt; }
    float elapsed = 0;
};
class Drifter : public Component {
    WENDRA_COMPONENT(Drifter)
public:
    void fixedUpdate(float dt) override { velocity = velocity * 0.99f + Vec3(0, 0, dt); }
    Vec3 velocity{0};
};
class Blinker : public Component {
    WENDRA_COMPONENT(Blinker)
public:
    void start() override { startRoutine(blink()); }
    Routine blink() {
        for (;;) {
            co_await waitSeconds(0.25);
            ++blinks;
            co_await nextFrame();
        }
    }
    int blinks = 0;
};
WENDRA_REGISTER_COMPONENT(Spinner);
WENDRA_REGISTER_COMPONENT(Ticker);
WENDRA_REGISTER_COMPONENT(Drifter);
WENDRA_REGISTER_COMPONENT(Blinker);

// With rotate, the per-frame component turns its transform; without, it only counts time,
// which leaves the loop's own cost.
template <bool rotate> void BM_ThousandObjectsTenSeconds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        for (int i = 0; i < 1000; ++i) {
            GameObject& o = world->createObject("Prop" + std::to_string(i));
            if constexpr (rotate)
                o.addComponent<Spinner>();
            else
                o.addComponent<Ticker>();
            o.addComponent<Drifter>();
            o.addComponent<Blinker>();
        }
        world->step(1.0 / 60); // starts
        state.ResumeTiming();
        world->runFrames(600, 1.0 / 60);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["ms_per_sim_second"] = benchmark::Counter(
        10.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["max_rss_MB"] = double(ru.ru_maxrss) / 1024.0;
}
BENCHMARK_TEMPLATE(BM_ThousandObjectsTenSeconds, false)
    ->Name("loop_only")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_ThousandObjectsTenSeconds, true)
    ->Name("rotating_props")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace wendra
