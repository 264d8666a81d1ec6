#pragma once
// The game on a desktop: a window with the 3D picture and the interface, the mouse, keyboard,
// touch screen and gamepads as the game's touches and controls, sound through the mixer, and the
// frame pacing. It owns the world it shows; drivers (the wendra program, tests) load scenes into
// that world and either let play() run the loop or step it themselves and show what it does.
#include "platform/desktop/DesktopEvent.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/PixelImage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class World;
class SettingsStore;

class DesktopApp {
public:
    struct Setup {
        std::filesystem::path assets;            // empty: the default assets folder
        std::shared_ptr<SettingsStore> settings; // null: a fresh store in memory
        std::uint64_t seed = 1;
        bool sound = true;         // open the sound device
        bool openWebPages = false; // hand web addresses to the system's browser
    };
    DesktopApp(DesktopOptions options, Setup setup);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens the window (and the sound device) and shows a first, dark frame at once. An error
    // text when there is no display or no OpenGL 3.3; problems that leave the game playable
    // (no sound, no font) are in warnings().
    std::string open();
    World& world();
    const std::vector<std::string>& warnings() const;

    // The interactive game, until the window is closed or the game quits.
    void play();
    // One frame as play() makes it: the window's events, a step of realDt seconds, the sound
    // and the picture. pollWindow = false leaves the events to handle() (tests).
    void frame(double realDt, bool pollWindow = true);
    void handle(const DesktopEvent& event);

    // Shows every frame of a world that something else steps (a script): installs a hook that
    // draws after each step, at most `maxPerSecond` times a second of wall time. `onClosed` runs
    // when the player closes the window meanwhile (the stepping cannot be stopped from here).
    void follow(std::function<void()> onClosed, int maxPerSecond = 60);
    // Takes the hook away again, for a driver that goes on to run frame() itself: with it left in,
    // each frame would be drawn twice, once inside the step and once after it.
    void stopFollowing();
    // Draws the world as it is now into the back buffer, and shows it.
    void draw();
    void present();
    // The back buffer, top row first, as a screenshot sees it.
    PixelImage capture() const;
    // Draws and writes a PNG; an error text or "".
    std::string screenshot(const std::filesystem::path& file);

    // Writes a PNG of the first frame shown once `atSeconds` of real time have been stepped
    // (every frame is shown in play(); follow() shows the due one even between its own).
    void scheduleScreenshot(std::filesystem::path file, double atSeconds);
    bool screenshotPending() const;
    // "" when the scheduled picture was written or none was asked for, else what went wrong.
    const std::string& screenshotError() const;

    bool closed() const; // the window was closed or the game asked to quit
    // Pixel size of the picture.
    int width() const;
    int height() const;

    // Holds the quality level for the rest of the run, whatever the game's options set as its
    // scenes start or the player picks in them (the command line's --quality); nothing lets the
    // game choose again. Applied at once and after every step.
    void holdQuality(std::optional<int> level);

    // What the last frame cost, for the benchmark.
    struct FrameCost {
        double stepMs = 0, drawMs = 0, presentMs = 0; // the game step; handing over the picture; showing it
        int drawn = 0, lights = 0, particles = 0, batches = 0; // lights: the most on one object
        bool shadowed = false;
        float resolutionScale = 1;
        // With stage timing on: the rasteriser's time for the 3D picture, for stretching it to
        // the window, and for the interface over it.
        double sceneMs = 0, upscaleMs = 0, interfaceMs = 0;
        bool sceneCovered = false; // a picture of the interface hid the whole 3D one, so it was not drawn
        int interfaceShapes = 0, interfaceDraws = 0; // what of the interface reached the rasteriser
        int interfaceTexts = 0; // texts rendered into pictures this frame (those shown as before are not)
    };
    const FrameCost& lastFrame() const;
    // How many pictures have been drawn since the window opened: one a frame unless something
    // draws more often than the game steps.
    std::uint64_t picturesDrawn() const;
    // Waits for each frame to be fully drawn before the next begins: the benchmark measures
    // whole frames, not how far ahead the rasteriser's queue lets the game run.
    void setFinishEachFrame(bool on);
    // Also waits after each part of a frame, so lastFrame() says what each part cost. The parts
    // then no longer overlap, so the frame as a whole is a little slower.
    void setStageTiming(bool on);
    // Waits until every clip queued for the mixer is made; the bytes they take.
    std::size_t waitForSounds();
    std::string rendererName() const;
    // How the 3D picture reaches the window on this driver (see SceneTarget), for the benchmark.
    std::string pictureCopy() const;
    // Whether the keyboard layer knows a key by this name (for checking the bindings file).
    static bool isKeyName(std::string_view name);
    // Whether a window can open here: the video driver's name, or SDL's reason in `error`.
    static std::string probeDisplay(std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace wendra
