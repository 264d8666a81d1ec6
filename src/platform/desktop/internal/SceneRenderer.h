#pragma once
// The 3D picture: every shown renderer seen from the view camera, lit by the nearest lights,
// fogged, the see-through ones blended back to front, the particles on top as soft sprites.
#include "platform/core/Math.h"
#include "platform/desktop/OcclusionBuffer.h"
#include "platform/desktop/RenderQuality.h"
#include "platform/desktop/internal/GlMeshes.h"
#include "platform/desktop/internal/GlShader.h"
#include "platform/desktop/internal/SceneBatcher.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wendra {

class World;
class SceneTracker;
class ParticleField;
class GlTextures;
class Renderer;

class SceneRenderer {
public:
    explicit SceneRenderer(GlTextures& textures) : textures_(textures) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Compiles the shaders and makes the meshes; an error text on failure. With swapRedBlue the
    // picture is drawn with red and blue exchanged, for a copy that exchanges them again (see
    // SceneTarget).
    std::string init(bool swapRedBlue = false);

    struct Stats {
        int drawn = 0, culled = 0, lights = 0, particles = 0, batches = 0;
        bool shadowed = false;
        Color clear{0, 0, 0, 1}; // what the picture was cleared to; all of it when nothing was drawn
    };
    // Draws into the bound framebuffer, which is width x height pixels, clearing it first.
    Stats render(World& world, const SceneTracker& tracker, const ParticleField& particles, int width,
                 int height, const RenderQuality& quality);

    // The picture's tone curve: the power that takes a sum of light to what the screen shows,
    // lowered for a brighter picture and raised for a darker one by the player's brightness
    // (-1 to 1, 0 the picture as lit). Black stays black and white white at every brightness.
    static float toneExponent(float brightness);
    // A colour given as the screen shows it (a clear colour, fog), as the curve leaves it.
    static Color toScreen(Color c, float brightness);

    // The matrices of the last frame (GL's clip space), for tests that check where things land.
    const glm::mat4& lastViewProjection() const { return viewProjection_; }

private:
    struct View {
        glm::mat4 view{1}, projection{1};
        Vec3 position{0}, forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
        float nearPlane = 0.3f, farPlane = 1000;
        Color clear{0, 0, 0, 1};
    };
    struct LightPick {
        Vec4 position, direction, color; // as the shader takes them
        float edge = 1;
        float score = 0;
        bool spot = false;
        bool carried = false; // the player's torch
        float range = 1, angle = 30, intensity = 1;
    };
    // The directional lights of the frame, summed: they reach every object alike.
    struct Sky {
        Vec3 direction{0, 1, 0}; // towards the strongest of them
        Vec3 color{0};
    };
    // What a renderer's transform and material make of it, worked out again only when they
    // change: most of a house stands still, and a frame walks every renderer in it.
    struct Seen {
        bool known = false;
        std::uint64_t version = 0; // of the transform
        MeshKind mesh = MeshKind::None;
        glm::mat4 model{1}, inverse{1};
        float radius = 0; // of the bounding sphere, in the world
        Material material;
        bool transparent = false, additive = false, lit = true;
        Vec3 emission{0};
        void update(Renderer& renderer, float meshRadius);
    };
    struct Draw {
        Renderer* renderer;
        const Seen* seen;
        glm::mat4 model;
        float distance;
        bool transparent, additive;
    };

    View makeView(World& world, const SceneTracker& tracker, float aspect) const;
    std::vector<LightPick> pickLights(const SceneTracker& tracker, const View& view, int maxLights,
                                      Sky& sky) const;
    void drawShadowMap(const LightPick& light);
    void drawParticles(const ParticleField& particles, const View& view, float tone, int& count);
    void ensureShadowTarget();
    // Writes `bytes` of `data` into `buffer`, bound to `target`, growing its store when too small.
    static void upload(unsigned target, unsigned buffer, std::size_t& capacity, const void* data,
                       std::size_t bytes);
    // The shader variant for this many lights, the torch's shadow, highlights, and a tone curve
    // other than the default one.
    static int variant(int lights, bool shadow, bool specular, bool curve);
    // The program of a variant, compiled on first use; null (and `error`) if it fails.
    GlShader* program(int variant, std::string* error = nullptr);
    // What the lights of an object are chosen by: its bounding sphere, and its box as the camera
    // sees it.
    struct Reach {
        Vec3 centre{0};
        float radius = 0;
        Vec3 near{0}; // the object's point nearest the camera, by which the lights are ranked
        const glm::mat4* inverse = nullptr;
        Vec3 eye{0};              // the camera in the object's own space
        Vec3 lo{-0.5f}, hi{0.5f}; // the mesh's box in its own space
        Vec3 size{1};             // metres in the world to one unit of its own space, by axis
        bool box = false;         // the mesh is a box, whose faces light and camera can be told apart by
    };
    // The lights that reach an object, strongest first (the shadowed one, when it does, first);
    // `corner` gets the next few, which light the object at its vertices only.
    int lightsFor(const std::vector<LightPick>& lights, int shadowed, const Reach& reach, int maxLights,
                  int* chosen, SceneBatcher::CornerLight* corner, int& cornerCount) const;
    // Whether a light (in the object's space) reaches a face of the box the camera sees.
    static bool litSideSeen(const Reach& reach, Vec3 light);

    GlTextures& textures_;
    bool swapRedBlue_ = false;
    GlMeshes meshes_;
    std::map<int, std::unique_ptr<GlShader>> programs_;
    GlShader depth_, sprite_;
    unsigned spriteVao_ = 0, spriteVbo_ = 0;
    unsigned batchVao_ = 0, batchVbo_ = 0, batchIbo_ = 0;
    std::size_t batchVboBytes_ = 0, batchIboBytes_ = 0, spriteVboBytes_ = 0;
    SceneBatcher batcher_;
    OcclusionBuffer occlusion_;
    std::vector<SceneBatcher::Vertex> batchVertices_;
    std::vector<std::uint32_t> batchIndices_;
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    glm::mat4 shadowMatrix_{1};
    glm::mat4 viewProjection_{1};
    std::vector<float> spriteVertices_;
    std::vector<const Draw*> occluders_;
    std::vector<Seen> seen_; // by place in the tracker's list of renderers
    std::uint64_t seenChanges_ = ~std::uint64_t(0);
};

} // namespace wendra
