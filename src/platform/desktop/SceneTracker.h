#pragma once
// Keeps the live components the desktop draws and hears, in creation order, so a frame walks
// short lists instead of the whole world. Added to a world before its first scene loads.
#include "platform/core/World.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace wendra {

class Renderer;
class Light;
class Particles;
class Camera;
class AudioSource;
class ScreenTexture;
class RectTransform;

class SceneTracker final : public WorldSystem {
public:
    void componentAdded(Component& c) override;
    void componentRemoved(Component& c) override;
    // Runs at the end of the systems' frame step: where a driver that does not own the loop
    // (a script run) gets to show the frame.
    void frame(World& world, float dt, float realDt) override;

    std::function<void(World&, float dt, float realDt)> onFrame;

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // Counts renderers added and removed: what is kept by renderer from frame to frame is kept
    // only while this stays the same, as a new renderer may take the place of a removed one.
    std::uint64_t rendererChanges() const { return rendererChanges_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Particles*>& particles() const { return particles_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<AudioSource*>& audioSources() const { return audioSources_; }
    const std::vector<ScreenTexture*>& screenTextures() const { return screenTextures_; }
    const std::vector<RectTransform*>& rectTransforms() const { return rectTransforms_; }
    // Counts every component added and removed, of whatever type: what is found by scanning the
    // objects for a component stays found only while this stays the same.
    std::uint64_t componentChanges() const { return componentChanges_; }

    // The camera the picture comes from: of the enabled cameras on shown objects, the one of
    // highest depth (it would be drawn last, over the others); the main camera wins a tie.
    Camera* viewCamera(World& world) const;

    // The tracker a world was given, or null.
    static SceneTracker* of(World& world) { return world.system<SceneTracker>(); }
    // Adds one to the world unless it has one already.
    static SceneTracker& install(World& world);

private:
    std::vector<Renderer*> renderers_;
    std::uint64_t rendererChanges_ = 0;
    std::vector<Light*> lights_;
    std::vector<Particles*> particles_;
    std::vector<Camera*> cameras_;
    std::vector<AudioSource*> audioSources_;
    std::vector<ScreenTexture*> screenTextures_;
    std::vector<RectTransform*> rectTransforms_;
    std::uint64_t componentChanges_ = 0;
};

} // namespace wendra
