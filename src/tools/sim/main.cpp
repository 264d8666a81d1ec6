// wendra-sim: loads the game's scenes in the headless backend and runs a scenario script.
#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "tools/sim/ScriptRunner.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void usage() {
    std::cerr
        << "usage: wendra-sim --script FILE|- [--seed N] [--settings FILE] [--assets DIR] [--trace]\n"
           "  Runs a scenario script against the game in the headless engine.\n"
           "  Exit: 0 passed, 1 an expect failed, 2 script error, 3 scene fault, 4 game fault, 64 usage.\n";
}

} // namespace

int main(int argc, char** argv) {
    std::string script, settings, assets;
    // Stays 1 when --seed is absent, so plain runs of one script share a seed.
    std::uint64_t seed = 1;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Holds i by reference, so reading a value also moves the loop past it: with "--seed 7" at
        // i = 1 it returns "7" and leaves i at 2, and the loop goes on at 3. An option that comes
        // last has no value and ends the program with 64.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "wendra-sim: " << a << " needs a value\n";
                std::exit(64);
            }
            return argv[++i];
        };
        if (a == "--script")
            script = value();
        else if (a == "--seed") {
            std::string v = value();
            char* end = nullptr;
            // strtoull sets errno on overflow but does not clear it on success, so an ERANGE left
            // from earlier would reject a good seed.
            errno = 0;
            // For "12x" end stops on the x, so *end is not zero and the value is refused. An empty
            // value leaves end on the terminator, which is why v.empty() is tested apart.
            seed = std::strtoull(v.c_str(), &end, 10);
            // strtoull takes "-1" as the largest seed there is, and wraps what is too large.
            if (v.empty() || *end || v.find('-') != std::string::npos || errno == ERANGE) {
                std::cerr << "wendra-sim: --seed takes a whole number\n";
                return 64;
            }
        } else if (a == "--settings")
            settings = value();
        else if (a == "--assets")
            assets = value();
        else if (a == "--trace")
            trace = true;
        else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::cerr << "wendra-sim: unknown option " << a << "\n";
            usage();
            return 64;
        }
    }
    // An empty value, as in --script "", counts as no script.
    if (script.empty()) {
        usage();
        return 64;
    }

    wendra::World world;
    world.random().setSeed(seed);
    if (!assets.empty()) world.assets().setRoot(assets);
    if (!settings.empty())
        world.setSettings(std::make_shared<wendra::SettingsStore>(std::filesystem::path(settings)));

    wendra::ScriptRunner runner(world, std::cout, std::cerr);
    runner.setTrace(trace);
    if (script == "-") return runner.run(std::cin, "<stdin>");
    std::ifstream in(script);
    if (!in) {
        std::cerr << "wendra-sim: cannot read " << script << "\n";
        // An unreadable script shares the script error code.
        return 2;
    }
    return runner.run(in, script);
}
