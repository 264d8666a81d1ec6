// Scene and prefab text as the loader meets it in a file. Every input gets a fresh world, so that
// nothing one input builds (objects, prefab templates, clips, faults reported once) is there for
// the next, and the harness's memory stays flat however long it runs. One world serves both
// readings of an input: making a world is most of what an input costs (the physics world's pools).
//
// A scene must either come in whole or be refused with a SceneError listing its faults: any other
// exception out of the loader, like a crash, is a finding. The scene is then run for one frame,
// so that the components' awake, start and first update see the values the loader let through.
#include "platform/core/Scene.h"
#include "platform/core/World.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    wendra::World world;
    bool loaded = false;
    try {
        world.scenes().loadSceneText(text, "Fuzzed");
        loaded = true;
    } catch (const wendra::SceneError&) {
    }
    if (loaded) world.step(1.0 / 60);
    std::vector<std::string> faults;
    wendra::loadPrefabTemplate(world, text, "Fuzzed.json", faults);
    return 0;
}
