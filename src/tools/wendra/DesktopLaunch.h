#pragma once
// What the wendra program was asked to do, read from its command line, and doing it: play in
// the window, run a script against it, take a screenshot or measure frames.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace wendra {

struct DesktopLaunch {
    std::filesystem::path assets;
    std::optional<std::string> settings;        // the game's settings store
    std::optional<std::string> desktopSettings; // window options and key bindings
    std::uint64_t seed = 1;
    std::string scene;  // start here instead of the first scene of the build
    std::string script; // "-" for standard input
    bool trace = false;
    std::filesystem::path screenshot;
    std::optional<double> at; // seconds of real time before the screenshot, or before measuring
    int benchFrames = 0;
    bool benchStages = false; // the benchmark also times the parts of each frame apart
    std::optional<int> width, height, quality;
    bool fullscreen = false;
    bool mute = false;
    bool captions = false;
    bool checkDisplay = false;

    // Exit codes: those of wendra-sim for scripts and scenes (1 expect, 2 script, 3 scene, 4 game),
    // 64 bad usage, 69 no display or no OpenGL 3.3.
    static constexpr int kUsage = 64, kNoDisplay = 69;

    // Returns a usage error, or "" and fills `out`.
    static std::string parse(const std::vector<std::string>& args, DesktopLaunch& out);
    static void usage(std::ostream& to);
    int run(std::ostream& out, std::ostream& err) const;
};

} // namespace wendra
