/*
 * Runs the game in a desktop window. A frame passes window events to the input mapper, steps the
 * world, brings particles, captions and sound up to date, draws the 3D picture and then the
 * interface over it, and swaps. Either frame() makes that step itself, or follow() hangs the later
 * half on the tracker's onFrame hook while something else steps the world. open() has to succeed
 * before there is a picture; with no window, draw() and present() return at once.
 */
#include "platform/desktop/DesktopApp.h"

#include "platform/audio/AudioSpatializer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/AudioBridge.h"
#include "platform/desktop/CaptionFeed.h"
#include "platform/desktop/ClipBank.h"
#include "platform/desktop/ControlPrompts.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/ParticleField.h"
#include "platform/desktop/PngFile.h"
#include "platform/desktop/RenderQuality.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/desktop/WindowIcon.h"
#include "platform/desktop/internal/AudioDevice.h"
#include "platform/desktop/internal/GlTextures.h"
#include "platform/desktop/internal/GlWindow.h"
#include "platform/desktop/internal/SceneRenderer.h"
#include "platform/desktop/internal/SceneTarget.h"
#include "platform/desktop/internal/SdlInput.h"
#include "platform/desktop/internal/UiRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/system/Application.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <epoxy/gl.h>
#include <thread>

namespace wendra {

namespace {

// Seconds on SDL's performance counter. Its zero point is arbitrary, so only differences between
// two calls mean anything.
double nowSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

} // namespace

// Members are destroyed in reverse order of declaration, so the order here matters: both renderers
// are built on a reference to the textures and must go before them, and the window outlives
// everything made after it. The destructor resets the world by hand before this order applies.
struct DesktopApp::Impl {
    DesktopOptions options;
    Setup setup;
    std::unique_ptr<World> world = std::make_unique<World>();
    // Not owned. It is what install() returned for this world, so it must not be used once the
    // world is reset.
    SceneTracker* tracker = nullptr;
    std::vector<std::string> warnings;

    std::unique_ptr<GlWindow> window;
    std::unique_ptr<GlTextures> textures;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<SdlInput> sdlInput;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<ClipBank> clips;
    AudioSpatializer spatializer;
    std::unique_ptr<SceneTarget> picture;
    InputMapper input;
    ParticleField particles;
    CaptionFeed captions;
    // The pacer gets its clock and its way of sleeping from here; the clock is the same one the
    // frame costs are measured with.
    FramePacer pacer{nowSeconds,
                     [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }};
    // Filled in pieces: frame() writes stepMs, draw() the drawing figures, present() presentMs.
    // Under follow() nothing here updates stepMs.
    FrameCost cost;
    bool focused = true;
    bool closed = false;
    bool finishFrames = false;
    bool stageTiming = false;
    // While set, handle() keeps events from the input mapper.
    bool following = false;
    // When follow() last drew, on the nowSeconds() clock; negative means not yet, so the first
    // step is drawn without waiting.
    double lastShown = -1;
    int followRate = 60;
    // The scene load count the clips were last prepared for. At -1 it differs even from a count of
    // 0, so the first call with a clip bank goes through.
    int preparedLoads = -1;
    std::uint64_t pictures = 0;
    std::optional<int> heldQuality;
    std::filesystem::path shotFile;
    // In the world's real time, not wall time. A sum of steps that rounding leaves up to 1e-9 s
    // short of it still counts as having reached it.
    double shotAt = 0;
    bool shotPending = false;
    std::string shotError;

    // After a frame is drawn, before it is shown.
    bool shotDue() const { return shotPending && world->time().realTime + 1e-9 >= shotAt; }
    // Clears the request before writing, so a picture that cannot be written is tried once and not
    // again on each later frame; the reason stays in shotError. Needs an open window.
    void takeShot() {
        shotPending = false;
        int w, h;
        window->drawableSize(w, h);
        shotError = writePng(shotFile, window->readPixels(w, h));
    }

    // input is built from the member options, not from the parameter, which has been moved from by
    // then. This works because options is declared before input.
    Impl(DesktopOptions o, Setup s) : options(std::move(o)), setup(std::move(s)), input(options) {
        tracker = &SceneTracker::install(*world);
        if (!setup.assets.empty()) world->assets().setRoot(setup.assets);
        if (setup.settings) world->setSettings(setup.settings);
        world->random().setSeed(setup.seed);
        world->app().launchBrowser = setup.openWebPages;
        world->app().device = DeviceKind::Desktop;
        // Until the game applies a brightness the player chose in its menus (see BrightnessSlider).
        world->render().setBrightnessStep(options.brightness);
        captions.enabled = options.captions;
        pacer.setCap(options.frameCap);
        pacer.setPauseWhenUnfocused(options.pauseWhenUnfocused);
    }

    // Gives the interface the size in pixels, which on a scaled display can differ from the
    // window's size in points. Called again before steps and draws, so the layout does not rely on
    // a Resized event arriving.
    void syncScreenSize() {
        if (!window) return;
        int w, h;
        window->drawableSize(w, h);
        world->ui().screenWidth = w;
        world->ui().screenHeight = h;
    }

    // What concerns the window itself rather than the game. It runs while following too, so
    // closing, resizing and focus still work when a script steps the world.
    void windowEvent(const DesktopEvent& e) {
        using K = DesktopEvent::Kind;
        if (e.kind == K::Quit) closed = true;
        if (e.kind == K::Resized) syncScreenSize();
        if (e.kind == K::FocusLost || e.kind == K::FocusGained) {
            focused = e.kind == K::FocusGained;
            pacer.setFocused(focused);
            if (audio && options.pauseWhenUnfocused) audio->pause(!focused);
        }
    }

    // While following, the mapper sees no events, so the player cannot steer a world that a script
    // is stepping.
    void handle(const DesktopEvent& e) {
        windowEvent(e);
        if (!following) input.handle(*world, e);
        if (input.takeFullscreenToggle() && window) window->setFullscreen(!window->fullscreen());
        if (input.takeCaptionsToggle()) captions.enabled = !captions.enabled;
    }

    void pollWindow() {
        if (!sdlInput || !window) return;
        for (const DesktopEvent& e : sdlInput->poll(*window))
            handle(e);
    }

    // Clips of the scenes loaded so far, made before they are first played.
    void prepareSounds() {
        if (!clips || world->scenes().loadCount() == preparedLoads) return;
        preparedLoads = world->scenes().loadCount();
        clips->prepare(world->assets().audioClips());
    }

    // Run after each step as well as when the level is set, because the game may choose its own
    // level during a step; draw() reads the level afterwards.
    void holdQuality() {
        if (heldQuality) world->render().setQualityLevel(*heldQuality);
    }

    // Particles move by the game's time step, captions and sound by real time, so a step with dt
    // of 0 still ages the captions. Sounds are prepared before the targets are worked out, so
    // clips of a scene loaded in this very step are already queued.
    void afterStep(float dt, float realDt) {
        holdQuality();
        particles.update(tracker->particles(), dt);
        captions.update(*world, realDt);
        prepareSounds();
        // open() makes the clip bank after the audio device, so clips being there means audio is
        // too.
        if (clips) audio->update(AudioBridge::targets(*world, *tracker, *clips, &spatializer, realDt));
    }

    void draw() {
        if (!window) return;
        ++pictures;
        syncScreenSize();
        int w, h;
        window->drawableSize(w, h);
        RenderQuality q = RenderQuality::forLevel(world->render().qualityLevel);
        // Lets work still queued from earlier finish first, so it is not counted as part of this
        // picture.
        if (stageTiming) glFinish();
        double t0 = nowSeconds();
        double mark = t0;
        // Writes the time since the previous mark and moves the mark on, so the parts follow one
        // another without gaps. glFinish() makes the time include the drawing itself and not just
        // the queueing of commands. With stage timing off it leaves the field as it was.
        auto stage = [&](double& ms) {
            if (!stageTiming) return;
            glFinish();
            double now = nowSeconds();
            ms = (now - mark) * 1000;
            mark = now;
        };
        SceneRenderer::Stats st;
        // A covered picture skips both stages, which would otherwise go on showing an earlier
        // frame's times.
        cost.sceneMs = cost.upscaleMs = 0;
        // A picture of the interface over the whole screen hides the 3D one: it is not drawn.
        const bool covered = ui->prepare(*world, *tracker, input.ui(), w, h);
        if (!covered) {
            // A 1366x768 window at a scale of 0.75 gives 1024.5 by 576, rounded to 1025 by 576.
            // The lower bound of 1 keeps the target from having no pixels when the window is tiny.
            int sw = std::max(1, int(std::lround(float(w) * q.resolutionScale)));
            int sh = std::max(1, int(std::lround(float(h) * q.resolutionScale)));
            picture->bind(sw, sh);
            st = scene->render(*world, *tracker, particles, sw, sh, q);
            stage(cost.sceneMs);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            if (st.drawn == 0 && st.particles == 0) {
                // Nothing but the clear colour: the window is cleared to it instead of copied.
                glClearColor(st.clear.r, st.clear.g, st.clear.b, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            } else {
                picture->copyTo(w, h);
            }
            stage(cost.upscaleMs);
        }
        // Needed for the covered case, which skips the bind above: the interface has to land in
        // the window and not in whatever was bound before.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ui->render(*world, input.ui(), captions.lines(), ControlPrompts::collect(*world, input), w, h);
        stage(cost.interfaceMs);
        // The time to hand the frame over; the rasteriser's threads finish it while the next
        // frame's game step runs.
        cost.drawMs = (nowSeconds() - t0) * 1000;
        // When the 3D picture was covered, st still holds its defaults.
        cost.drawn = st.drawn;
        cost.lights = st.lights;
        cost.particles = st.particles;
        cost.batches = st.batches;
        cost.shadowed = st.shadowed;
        cost.resolutionScale = q.resolutionScale;
        cost.sceneCovered = covered;
        cost.interfaceShapes = ui->stats().shapes;
        cost.interfaceDraws = ui->stats().draws;
        cost.interfaceTexts = ui->stats().texts;
    }

    void present() {
        if (!window) return;
        double t0 = nowSeconds();
        // Without a display nothing else sends the frame to the rasteriser: an offscreen swap does
        // nothing, and the next frame's clear would throw this one away undrawn.
        if (finishFrames)
            glFinish();
        else
            glFlush();
        // With vsync on, the swap may wait for the display, and that wait is counted in presentMs.
        window->swap();
        cost.presentMs = (nowSeconds() - t0) * 1000;
    }

    // While the pacer is paused the step is skipped, but events are still polled, so regaining
    // focus can end the pause, and the picture is still drawn. A quit request made during the step
    // sets closed, yet this frame is shown to the end.
    void frame(double realDt, bool poll) {
        if (poll) pollWindow();
        syncScreenSize();
        double t0 = nowSeconds();
        if (!pacer.paused()) {
            input.beforeStep(*world, realDt);
            world->step(realDt);
            afterStep(world->time().deltaTime, float(realDt));
        }
        cost.stepMs = (nowSeconds() - t0) * 1000;
        // The pointer is let go as soon as the window loses focus or the game is not being played,
        // so that it can reach menus and other windows.
        if (window) window->setMouseCaptured(focused && input.playing(*world));
        if (world->app().quitRequested()) closed = true;
        draw();
        if (shotDue()) takeShot();
        present();
    }
};

DesktopApp::DesktopApp(DesktopOptions options, Setup setup)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(setup))) {}

// The hook goes first because it holds a reference to Impl and must not run during the teardown.
DesktopApp::~DesktopApp() {
    if (!impl_) return;
    // The world goes first: its components may still be heard or drawn while it tears down.
    impl_->tracker->onFrame = nullptr;
    if (impl_->audio) impl_->audio->pause(true);
    impl_->world.reset();
}

// Stops at the first error, leaving later members null, so a caller must not draw after one:
// draw() checks the window alone. The order matters: GL calls need the window's context, and the
// renderers need the textures. Sound trouble becomes a warning instead.
std::string DesktopApp::open() {
    Impl& m = *impl_;
    m.window = std::make_unique<GlWindow>();
    if (auto e = m.window->open("Wendra", m.options.width, m.options.height, m.options.fullscreen,
                                m.options.vsync);
        !e.empty())
        return e;
    m.window->setIcon(makeWindowIcon(64));
    // Something dark on screen at once, before anything is loaded or compiled.
    glClearColor(0.02f, 0.02f, 0.025f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m.window->swap();

    // Holding m by reference works because Impl sits on the heap and keeps its address for as long
    // as the textures live.
    m.textures = std::make_unique<GlTextures>([&m](const std::string& w) { m.warnings.push_back(w); });
    m.textures->setAssetsRoot(m.world->assets().root());
    // The copy of the 3D picture is tried on the window first: the picture may have to be drawn
    // for a copy that exchanges red and blue.
    m.picture = std::make_unique<SceneTarget>();
    if (auto e = m.picture->init(); !e.empty()) return e;
    m.scene = std::make_unique<SceneRenderer>(*m.textures);
    if (auto e = m.scene->init(m.picture->swapsRedAndBlue()); !e.empty()) return e;
    // Trying the copy may have left something in the back buffer, so it is made dark again.
    glClearColor(0.02f, 0.02f, 0.025f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m.ui = std::make_unique<UiRenderer>(*m.textures);
    if (auto e = m.ui->init(); !e.empty()) return e;
    if (!m.ui->textWarning().empty()) m.warnings.push_back(m.ui->textWarning());
    m.sdlInput = std::make_unique<SdlInput>();
    // Made even when sound is off, because afterStep() calls update() on it either way.
    m.audio = std::make_unique<AudioDevice>();
    if (m.setup.sound) {
        if (auto e = m.audio->open(m.options.hrtf); !e.empty())
            m.warnings.push_back(e + "; the game plays silently");
        else if (!m.audio->spatial())
            m.warnings.push_back(m.audio->spatialNote());
    }
    m.clips = std::make_unique<ClipBank>(m.world->assets().root());
    // Every catalogued clip is made in the background from now on.
    m.clips->prepare(m.world->assets().audioClips());
    m.syncScreenSize();
    return {};
}

World& DesktopApp::world() {
    return *impl_->world;
}

const std::vector<std::string>& DesktopApp::warnings() const {
    return impl_->warnings;
}

// closed is looked at between frames, so a window closed during a frame still gets that frame
// stepped, drawn and shown.
void DesktopApp::play() {
    Impl& m = *impl_;
    while (!m.closed) {
        double dt = m.pacer.beginFrame();
        m.frame(dt, true);
        m.pacer.endFrame();
    }
}

void DesktopApp::frame(double realDt, bool pollWindow) {
    impl_->frame(realDt, pollWindow);
}

// An empty level stops the holding but leaves the level last set in place until the game sets
// another.
void DesktopApp::holdQuality(std::optional<int> level) {
    impl_->heldQuality = level;
    impl_->holdQuality();
}

void DesktopApp::handle(const DesktopEvent& event) {
    impl_->handle(event);
}

void DesktopApp::follow(std::function<void()> onClosed, int maxPerSecond) {
    Impl& m = *impl_;
    m.following = true;
    // At least 1, since the hook divides by it.
    m.followRate = std::max(maxPerSecond, 1);
    m.tracker->onFrame = [&m, onClosed = std::move(onClosed)](World&, float dt, float realDt) {
        m.pollWindow();
        // closed is not reset, so onClosed runs again on each later step until the stepping ends.
        if (m.closed && onClosed) onClosed();
        m.afterStep(dt, realDt);
        double now = nowSeconds();
        bool due = m.shotDue();
        // At 60 a second the gap is about 16.7 ms: a step 10 ms after the last picture returns
        // here, with its sound and captions already updated. A due screenshot skips the wait.
        if (!due && m.lastShown >= 0 && now - m.lastShown < 1.0 / m.followRate) return;
        m.lastShown = now;
        m.draw();
        if (due) m.takeShot();
        m.present();
    };
}

void DesktopApp::stopFollowing() {
    impl_->following = false;
    impl_->tracker->onFrame = nullptr;
}

void DesktopApp::draw() {
    impl_->draw();
}

void DesktopApp::present() {
    impl_->present();
}

PixelImage DesktopApp::capture() const {
    if (!impl_->window) return {};
    int w, h;
    impl_->window->drawableSize(w, h);
    return impl_->window->readPixels(w, h);
}

// Draws afresh because a swap leaves the back buffer's contents undefined. Nothing is presented,
// but the picture counts in picturesDrawn().
std::string DesktopApp::screenshot(const std::filesystem::path& file) {
    impl_->draw();
    return writePng(file, capture());
}

// There is one slot: a second call before the first picture is taken replaces it, and an earlier
// error is forgotten.
void DesktopApp::scheduleScreenshot(std::filesystem::path file, double atSeconds) {
    impl_->shotFile = std::move(file);
    impl_->shotAt = atSeconds;
    impl_->shotPending = true;
    impl_->shotError.clear();
}

bool DesktopApp::screenshotPending() const {
    return impl_->shotPending;
}

const std::string& DesktopApp::screenshotError() const {
    return impl_->shotError;
}

bool DesktopApp::closed() const {
    return impl_->closed;
}

int DesktopApp::width() const {
    int w = 0, h = 0;
    if (impl_->window) impl_->window->drawableSize(w, h);
    return w;
}

int DesktopApp::height() const {
    int w = 0, h = 0;
    if (impl_->window) impl_->window->drawableSize(w, h);
    return h;
}

void DesktopApp::setFinishEachFrame(bool on) {
    impl_->finishFrames = on;
}

void DesktopApp::setStageTiming(bool on) {
    impl_->stageTiming = on;
}

const DesktopApp::FrameCost& DesktopApp::lastFrame() const {
    return impl_->cost;
}

std::uint64_t DesktopApp::picturesDrawn() const {
    return impl_->pictures;
}

// Queues clips of scenes loaded since the last step first, as that otherwise happens after a step.
// Returns 0 before open() has made the clip bank.
std::size_t DesktopApp::waitForSounds() {
    if (!impl_->clips) return 0;
    impl_->prepareSounds();
    impl_->clips->waitIdle();
    return impl_->clips->bytes();
}

// Starts SDL's video part just long enough to learn the driver, then stops it again. The name is
// copied into a string before that, as SDL's pointer may not outlast the shutdown.
std::string DesktopApp::probeDisplay(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return {};
    }
    const char* d = SDL_GetCurrentVideoDriver();
    std::string driver = d ? d : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With no display SDL falls back on drivers that show nothing; those count only when asked for.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, "offscreen" is refused; with it set to "offscreen", the same
    // driver is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "only SDL's " + driver + " driver is available, which shows nothing";
        return {};
    }
    return driver;
}

bool DesktopApp::isKeyName(std::string_view name) {
    return SdlInput::isKeyName(name);
}

std::string DesktopApp::pictureCopy() const {
    if (!impl_->picture) return {};
    switch (impl_->picture->copy()) {
    case SceneTarget::Copy::Fast:
        return "fast path";
    case SceneTarget::Copy::FastSwapped:
        return "fast path, drawn with red and blue exchanged";
    case SceneTarget::Copy::General:
        break;
    }
    return "general path";
}

std::string DesktopApp::rendererName() const {
    return impl_->window ? impl_->window->rendererName() : std::string();
}

} // namespace wendra
