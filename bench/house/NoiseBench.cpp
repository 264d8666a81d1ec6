// A noise in the house, from the fall to the marker she goes to: her flags set, the previous
// marker renamed and handed to the world to remove, the new one made from the template at the
// vase, and the newest marker looked up by its name, as she looks it up. Each noise retires the
// one before it, as noises close together do; the world's step between them removes the old ones.
#include "enemy/EnemyAIWendra.h"
#include "enemy/NoiseMarkers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace wendra {
namespace {

struct House {
    std::unique_ptr<World> world = std::make_unique<World>();
    EnemyAIWendra* her = nullptr;
    Transform* vase = nullptr;
    Transform* templ = nullptr;
    House() {
        world->setSettings(std::make_shared<SettingsStore>());
        world->scenes().loadSceneNow("Scene");
        world->step(1.0 / 60);
        her = world->find("WendraParent")->getComponent<EnemyAIWendra>();
        vase = &world->findByPath("House/Ground/Dining/VasDining/NoiseVolume")->transform();
        templ = &world->findByPath("Templates/TempNavObjects")->transform();
    }
};

void NoiseToMarker(benchmark::State& state) {
    static House h;
    World& w = *h.world;
    int n = 0;
    for (auto _ : state) {
        NoiseMarkers::call(*h.her, {.clearSafeTimer = true});
        NoiseMarkers::of(w).place(w, *h.templ, h.vase->position(), h.vase->rotation());
        benchmark::DoNotOptimize(w.find(NoiseMarkers::kMarker));
        if (++n % 64 == 0) {
            state.PauseTiming();
            w.runSeconds(0.6, 1.0 / 60); // the retired markers go
            state.ResumeTiming();
        }
    }
}
BENCHMARK(NoiseToMarker)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wendra
