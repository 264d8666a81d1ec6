#include "tools/wendra/DesktopLaunch.h"

#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/FrameStats.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsPath.h"
#include "platform/settings/SettingsStore.h"
#include "tools/sim/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sys/resource.h>

namespace wendra {

namespace {

constexpr double kFixedFrame = 1.0 / 60;

bool wholeNumber(const std::string& s, long long lo, long long hi, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= lo && out <= hi;
}

// Peak resident memory of the process, in megabytes (Linux).
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Processor time of the whole process (every thread, the rasteriser's included), in ms.
double processorMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// The first scene: the one named, or the first of the build.
int startScene(World& world, const std::string& scene, std::ostream& err) {
    try {
        if (!scene.empty())
            world.scenes().loadSceneNow(scene);
        else if (!world.scenes().buildList().empty())
            world.scenes().loadSceneNow(world.scenes().buildList().front());
        else {
            err << "wendra: " << (world.assets().root() / "scenes" / "build.json").string()
                << " lists no scenes\n";
            return 3;
        }
    } catch (const SceneError& e) {
        err << "wendra: the scene could not be loaded:\n";
        for (auto& f : e.faults())
            err << "  " << f << "\n";
        return 3;
    } catch (const std::exception& e) {
        err << "wendra: the scene could not be loaded: " << e.what() << "\n";
        return 3;
    }
    return 0;
}

} // namespace

void DesktopLaunch::usage(std::ostream& to) {
    to << "usage: wendra [--assets DIR] [--settings FILE] [--desktop-settings FILE] [--seed N]\n"
          "              [--scene NAME] [--script FILE|- [--trace]] [--screenshot FILE [--at SECONDS]]\n"
          "              [--bench-frames N [--bench-stages] [--at SECONDS] [--script FILE]] [--width W] "
          "[--height H]\n"
          "              [--fullscreen] [--quality 0-3] [--captions] [--mute] [--check-display]\n"
          "  Plays the game in a window. --script runs a wendra-sim script against the window; --screenshot\n"
          "  writes a PNG of the frame at SECONDS (stepping fixed frames of 1/60 s); --bench-frames\n"
          "  measures N frames (from SECONDS of play, or from where a --script leaves the game) and reports\n"
          "  their medians (--bench-stages: also of the 3D picture, its stretch to the window and the\n"
          "  interface, each waited for apart); --quality holds its level for the whole run, whatever the\n"
          "  options stored or pick meanwhile; --check-display only tells whether the window the rest of\n"
          "  the command asks for can open. A driver that shows nothing (SDL_VIDEODRIVER=offscreen) takes\n"
          "  only a run that ends by itself: --script, --screenshot or --bench-frames.\n"
          "  Exit: 0 done, 1 an expect failed, 2 script error, 3 scene fault, 4 game fault, 64 usage,\n"
          "  69 no display (or one that shows nothing, for play) or no OpenGL 3.3.\n";
}

std::string DesktopLaunch::parse(const std::vector<std::string>& args, DesktopLaunch& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) -> std::string {
            if (i + 1 >= args.size()) return a + " needs a value";
            v = args[++i];
            return {};
        };
        std::string v, err;
        long long n = 0;
        if (a == "--help" || a == "-h") return "help";
        if (a == "--trace") {
            o.trace = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--captions") {
            o.captions = true;
        } else if (a == "--bench-stages") {
            o.benchStages = true;
        } else if (a == "--check-display") {
            o.checkDisplay = true;
        } else if (a == "--assets" || a == "--settings" || a == "--desktop-settings" || a == "--scene" ||
                   a == "--script" || a == "--screenshot" || a == "--at" || a == "--seed" ||
                   a == "--bench-frames" || a == "--width" || a == "--height" || a == "--quality") {
            if (!(err = value(v)).empty()) return err;
            if (v.empty()) return a + " needs a value";
            if (a == "--assets") o.assets = v;
            if (a == "--settings") o.settings = v;
            if (a == "--desktop-settings") o.desktopSettings = v;
            if (a == "--scene") o.scene = v;
            if (a == "--script") o.script = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--at") {
                double s = 0;
                auto r = std::from_chars(v.data(), v.data() + v.size(), s);
                if (r.ec != std::errc() || r.ptr != v.data() + v.size() || s < 0 || s > 36000)
                    return "--at takes seconds from 0, got \"" + v + "\"";
                o.at = s;
            }
            if (a == "--seed") {
                auto r = std::from_chars(v.data(), v.data() + v.size(), o.seed);
                if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return "--seed takes a whole number";
            }
            if (a == "--bench-frames") {
                if (!wholeNumber(v, 1, 1000000, n)) return "--bench-frames takes a number of frames from 1";
                o.benchFrames = int(n);
            }
            if (a == "--width" || a == "--height") {
                long long lo = a == "--width" ? 320 : 200;
                if (!wholeNumber(v, lo, 16384, n))
                    return a + " takes pixels from " + std::to_string(lo) + " to 16384";
                (a == "--width" ? o.width : o.height) = int(n);
            }
            if (a == "--quality") {
                if (!wholeNumber(v, 0, RenderSettings::qualityLevelCount - 1, n))
                    return "--quality takes a level from 0 to " +
                           std::to_string(RenderSettings::qualityLevelCount - 1);
                o.quality = int(n);
            }
        } else {
            return "unknown option " + a;
        }
    }
    if (o.at && o.screenshot.empty() && o.benchFrames == 0)
        return "--at goes with --screenshot or --bench-frames";
    if (o.trace && o.script.empty()) return "--trace goes with --script";
    if (o.benchStages && o.benchFrames == 0) return "--bench-stages goes with --bench-frames";
    if (o.benchFrames > 0 && !o.screenshot.empty())
        return "--bench-frames and --screenshot cannot be combined";
    return {};
}

int DesktopLaunch::run(std::ostream& out, std::ostream& err) const {
    const bool testing = !script.empty() || !screenshot.empty() || benchFrames > 0;
    // Play goes on until the player closes the window; in one that shows nothing (SDL's offscreen
    // or dummy driver, asked for by name) nobody can, so only a run that ends by itself goes there.
    // With --check-display the rest of the command line says which run is meant.
    if (checkDisplay || !testing) {
        std::string why;
        std::string driver = DesktopApp::probeDisplay(why);
        if (driver.empty()) {
            err << "wendra: no display: " << why << "\n";
            return kNoDisplay;
        }
        if (!testing && (driver == "offscreen" || driver == "dummy")) {
            err << "wendra: no display: SDL's " << driver
                << " driver shows no window, so play in it would never end; --script, --screenshot "
                   "and --bench-frames run the game there and end\n";
            return kNoDisplay;
        }
        if (checkDisplay) {
            out << "display: " << driver << "\n";
            return 0;
        }
    }

    // Options: the player's file when playing; defaults for the test hooks unless one is named,
    // so a test never reads or writes the player's own.
    std::vector<std::string> problems;
    DesktopOptions options;
    std::optional<std::filesystem::path> optionsFile;
    if (desktopSettings)
        optionsFile = *desktopSettings;
    else if (!testing)
        optionsFile = DesktopOptions::defaultPath(processEnvironment());
    if (optionsFile) options = DesktopOptions::load(*optionsFile, problems, DesktopApp::isKeyName);
    for (auto& p : problems)
        err << "wendra: " << p << "\n";
    if (width) options.width = *width;
    if (height) options.height = *height;
    if (fullscreen) options.fullscreen = true;
    if (captions) options.captions = true;
    if (benchFrames > 0) {
        // Measured flat out: neither the display's refresh nor the cap may hide the cost.
        options.vsync = false;
        options.frameCap = 0;
    }

    DesktopApp::Setup setup;
    setup.assets = assets;
    setup.seed = seed;
    setup.sound = !mute;
    setup.openWebPages = !testing;
    try {
        std::optional<std::filesystem::path> store;
        if (settings)
            store = resolveSettingsPath(std::string_view(*settings), processEnvironment());
        else if (!testing)
            store = resolveSettingsPath(std::nullopt, processEnvironment());
        if (store) setup.settings = std::make_shared<SettingsStore>(*store);
    } catch (const std::exception& e) {
        err << "wendra: " << e.what() << "\n";
        return kUsage;
    }

    DesktopApp app(options, setup);
    if (std::string e = app.open(); !e.empty()) {
        err << "wendra: " << e << "\n";
        return kNoDisplay;
    }
    for (auto& w : app.warnings())
        err << "wendra: " << w << "\n";
    World& world = app.world();
    // Whatever the game's options choose as its scenes start, through a script or the menus.
    if (quality) app.holdQuality(*quality);
    // A script's picture is of where it ends, unless a time is named.
    if (!screenshot.empty() && (at || script.empty())) app.scheduleScreenshot(screenshot, at.value_or(0));

    auto shotResult = [&]() -> int {
        if (screenshot.empty()) return 0;
        if (app.screenshotPending() || (!script.empty() && !at)) {
            // Of where the script ended: asked for so, or it ended before the time named.
            if (std::string e = app.screenshot(screenshot); !e.empty()) {
                err << "wendra: " << e << "\n";
                return 1;
            }
        } else if (!app.screenshotError().empty()) {
            err << "wendra: " << app.screenshotError() << "\n";
            return 1;
        }
        out << "screenshot: " << screenshot.string() << " (" << app.width() << "x" << app.height() << ")\n";
        return 0;
    };

    // The game's own frames, outside a script, which reports its faults itself: a fault in them is
    // told, not thrown out of the program.
    auto guarded = [&err](auto&& body) -> int {
        try {
            return body();
        } catch (const SceneError& e) {
            err << "wendra: a scene could not be loaded:\n";
            for (auto& f : e.faults())
                err << "  " << f << "\n";
            return 3;
        } catch (const std::exception& e) {
            err << "wendra: the game failed: " << e.what() << "\n";
            return 4;
        }
    };

    // Measures frames from where the game is: the scene as it opened, or where a script left it.
    auto bench = [&]() -> int {
        FrameStats total, step, draw, present, scene3d, upscale, interface;
        // From here on the frames are the benchmark's own; a script's hook would draw each twice.
        app.stopFollowing();
        app.waitForSounds();
        app.setFinishEachFrame(true);
        app.setStageTiming(benchStages);
        // Played up to the moment asked for (a scene may open behind a fade), then a few frames
        // more, so textures made on first sight and shaders compiled on first use are not
        // counted as frame time.
        if (at) {
            // The way there is drawn at the lowest level, which is quickest; what is measured
            // is drawn at the level asked for, or the one the scene chose as it started.
            app.frame(kFixedFrame);
            const int level = world.render().qualityLevel;
            app.holdQuality(0);
            while (world.time().realTime + 1e-9 < *at && !app.closed())
                app.frame(kFixedFrame);
            app.holdQuality(level);
        }
        for (int i = 0; i < 10 && !app.closed(); ++i)
            app.frame(kFixedFrame);
        auto clock = [] { return std::chrono::steady_clock::now(); };
        auto last = clock();
        const double cpuStart = processorMs();
        for (int i = 0; i < benchFrames && !app.closed(); ++i) {
            app.frame(kFixedFrame);
            auto now = clock();
            total.add(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            const auto& c = app.lastFrame();
            step.add(c.stepMs);
            draw.add(c.drawMs);
            present.add(c.presentMs);
            scene3d.add(c.sceneMs);
            upscale.add(c.upscaleMs);
            interface.add(c.interfaceMs);
        }
        const double cpuPerFrame =
            (processorMs() - cpuStart) / double(std::max<std::size_t>(total.count(), 1));
        const auto& c = app.lastFrame();
        char fromText[64] = "";
        if (at) std::snprintf(fromText, sizeof fromText, " from %.1f s", *at);
        const std::string from = fromText;
        char head[320];
        std::snprintf(head, sizeof head,
                      "bench: %zu frames of %s%s at %dx%d, quality %d (3D at %.0f%%, up to %d lights an "
                      "object%s)\n",
                      total.count(), world.scenes().currentName().c_str(), from.c_str(), app.width(),
                      app.height(), world.render().qualityLevel, double(c.resolutionScale) * 100, c.lights,
                      c.shadowed ? ", torch shadows" : "");
        out << head << "renderer: " << app.rendererName() << " (3D picture copied on its "
            << app.pictureCopy() << ")\n";
        out << "frame:   " << total.summary() << " (" << int(1000.0 / std::max(total.median(), 1e-3))
            << " fps at the median)\n";
        out << "step:    " << step.summary() << "\n";
        out << "draw:    " << draw.summary() << " (handing over; the rasteriser runs on)\n";
        out << "present: " << present.summary() << " (the rasteriser finishing the frame)\n";
        char cpu[128];
        // Steadier than the frame times on a busy machine: what the frame cost, not how long
        // the threads waited for a turn.
        std::snprintf(cpu, sizeof cpu, "cpu:     %.2f ms a frame, all threads\n", cpuPerFrame);
        out << cpu;
        if (benchStages) {
            out << "  3D:        " << scene3d.summary() << "\n";
            out << "  upscale:   " << upscale.summary() << "\n";
            out << "  interface: " << interface.summary() << "\n";
        }
        out << "drawn:   " << c.drawn << " renderers in " << c.batches << " batches, " << c.particles
            << " particles" << (c.sceneCovered ? " (the 3D picture hidden by the interface)" : "") << "; "
            << c.interfaceShapes << " interface shapes in " << c.interfaceDraws << " draws\n";
        char mem[64];
        std::snprintf(mem, sizeof mem, "memory:  %.0f MB peak\n", peakMegabytes());
        out << mem;
        return 0;
    };

    if (!script.empty()) {
        app.follow([&err] {
            err << "wendra: the window was closed; the script stops here\n";
            err.flush();
            std::exit(130);
        });
        if (!scene.empty())
            if (int rc = startScene(world, scene, err)) return rc;
        ScriptRunner runner(world, out, err);
        runner.setTrace(trace);
        int rc = 0;
        if (script == "-") {
            rc = runner.run(std::cin, "<stdin>");
        } else {
            std::ifstream in(script);
            if (!in) {
                err << "wendra: cannot read " << script << "\n";
                return 2;
            }
            rc = runner.run(in, script);
        }
        // A script that walked somewhere leaves the game there to be measured.
        if (rc == 0 && benchFrames > 0) return guarded(bench);
        int shot = shotResult();
        return rc != 0 ? rc : shot;
    }

    if (int rc = startScene(world, scene, err)) return rc;
    return guarded([&] {
        if (!screenshot.empty()) {
            // Fixed frames, so the same command gives the same picture.
            while (app.screenshotPending() && !app.closed())
                app.frame(kFixedFrame);
            return shotResult();
        }
        if (benchFrames > 0) return bench();
        app.play();
        return 0;
    });
}

} // namespace wendra
