#include "platform/desktop/internal/SceneRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/desktop/ParticleField.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/desktop/internal/GlTextures.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

namespace wendra {

namespace {

// The box a mesh fills in its own space.
void bounds(MeshKind k, Vec3& lo, Vec3& hi) {
    lo = Vec3(-0.5f), hi = Vec3(0.5f);
    if (k == MeshKind::Capsule || k == MeshKind::Cylinder) lo.y = -1, hi.y = 1;
    if (k == MeshKind::Plane) lo = Vec3(-5, 0, -5), hi = Vec3(5, 0, 5);
    if (k == MeshKind::Quad) lo.z = hi.z = 0;
}

constexpr int kMaxLights = 8;
constexpr int kShadowSize = 1024;
// A spot light this near the camera is the one the player carries.
constexpr float kCarriedReach = 1.0f;

// The scene's shaders come in variants by the number of lights that reach an object, so every
// light loop has a constant trip count: software rasterisers pay dearly for dynamic indexing.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aEmission;
layout(location = 5) in vec3 aFill;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uObjectScale;
uniform int uMapping;
uniform vec4 uUvTransform;
uniform vec3 uCameraPosition;
uniform vec4 uFog; // start, end, on
uniform vec3 uAmbient;
uniform vec3 uSkyDirection; // towards the moon
uniform vec3 uSkyColor;
#if SHADOW
uniform mat4 uShadowMatrix;
out vec4 vShadow;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out float vFog;
flat out vec4 vColor;
flat out vec3 vEmission;
// What lights the surface evenly, worked out at its corners: the night, the moon (as even over a
// flat face as at its corners) and the lamps the object has no place for.
out vec3 vLight;
void main() {
    // A little of the colour drained out: the house is old and it is night.
    float grey = dot(aColor.rgb, vec3(0.3, 0.59, 0.11));
    vColor = vec4(mix(vec3(grey), aColor.rgb, 0.85) * vec3(0.97, 0.98, 1.03), aColor.a);
    vEmission = aEmission * aEmission; // light, as the colours are squared (see below)
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Fog by the vertex: how much of the surface's own colour survives the distance.
    float dist = length(world.xyz - uCameraPosition);
    vFog = uFog.z > 0.5 ? clamp((uFog.y - dist) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) : 1.0;
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vLight = uAmbient + aFill + uSkyColor * max(dot(normalize(vNormal), uSkyDirection), 0.0);
    vec2 uv = aUv;
    if (uMapping == 1) {
        // Boxes take their texture by the metre, so a long wall does not stretch one plank.
        vec3 p = aPosition * uObjectScale * 0.5;
        vec3 n = abs(aNormal);
        uv = n.x > 0.5 ? p.zy : (n.y > 0.5 ? p.xz : p.xy);
    } else if (uMapping == 2) {
        uv = aUv * uObjectScale.xz * 5.0;
    }
    vUv = uv * uUvTransform.xy + uUvTransform.zw;
#if SHADOW
    vShadow = uShadowMatrix * world;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in float vFog;
flat in vec4 vColor;
flat in vec3 vEmission;
in vec3 vLight;
#if SHADOW
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor; // squared, as the colours are
uniform vec2 uViewportInverse;
uniform float uTone; // the exponent from light to the screen's values
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];  // xyz and 1
uniform vec4 uLightDirection[LIGHTS]; // xyz forward, w: cosine of the half cone (-2 for all round)
uniform vec4 uLightColor[LIGHTS];     // rgb times intensity, w: 1 / range squared
uniform float uLightEdge[LIGHTS];     // 1 / the cosine span of a spot's soft edge
#endif
out vec4 fragColor;

void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
    // Colours are given as they look on screen; light adds up in proportion to energy, so the
    // sums are made on the squares and the root of the result goes to the screen. Without it
    // the fall-off of every lamp ends in black a metre short of where it should.
    vec3 base = albedo.rgb * albedo.rgb;
    vec3 color = base;
    if (uLit == 1) {
        vec3 light = vLight;
#if LIGHTS > 0
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
#if SPECULAR
        vec3 toEye = normalize(uCameraPosition - vWorld);
        vec3 highlight = vec3(0.0);
#endif
        for (int i = 0; i < LIGHTS; ++i) {
            // No branches: a software rasteriser runs both sides of every one. Point lights
            // have a cone that covers everything.
            vec3 d = uLightPosition[i].xyz - vWorld;
            float d2 = max(dot(d, d), 1e-8);
            vec3 toLight = d * inversesqrt(d2);
            float window = max(1.0 - d2 * uLightColor[i].w, 0.0);
            float t = clamp((dot(-toLight, uLightDirection[i].xyz) - uLightDirection[i].w) * uLightEdge[i], 0.0, 1.0);
            // Brightest under the lamp and fading fast, as light does, then out to nothing at
            // the range: a pool round each lamp rather than a room lit evenly to its corners.
            float falloff = window * window * t * t * (3.0 - 2.0 * t) / (1.0 + 8.0 * d2 * uLightColor[i].w);
#if SHADOW
            // The shadowed light always comes first.
            if (i == 0) {
                vec3 p = vShadow.xyz / vShadow.w;
                if (vShadow.w > 0.0 && all(greaterThan(p, vec3(0.0))) && all(lessThan(p, vec3(1.0))))
                    falloff *= texture(uShadowMap, vec3(p.xy, p.z - 0.0008));
            }
#endif
            float ndl = max(dot(n, toLight), 0.0);
            light += uLightColor[i].rgb * (ndl * falloff);
#if SPECULAR
            vec3 h = normalize(toLight + toEye);
            float sp = max(dot(n, h), 0.0);
            sp *= sp;
            sp *= sp;
            sp *= sp; // the 8th power
            highlight += uLightColor[i].rgb * (sp * sp * sp * 0.015 * falloff * ndl);
#endif
        }
#if SPECULAR
        color = base * light + highlight;
#else
        color = base * light;
#endif
#else
        color = base * light;
#endif
    }
    color += vEmission;
    color = mix(uFogColor, color, vFog);
#if CURVE
    color = pow(max(color, vec3(0.0)), vec3(uTone));
#else
    color = sqrt(max(color, vec3(0.0))); // the curve at the player's default brightness, for less
#endif
    // The corners of the picture sink into the dark.
    vec2 q = gl_FragCoord.xy * uViewportInverse - 0.5;
    color *= 1.0 - dot(q, q) * 0.75;
    fragColor = vec4(color, albedo.a);
#if SWAP_RB
    fragColor = fragColor.bgra; // see SceneTarget
#endif
}
)";

// Serves both the shadow map and the depth pass. Both draw the batch buffer, whose vertices are
// already in world space, so they set uModel to the identity. Only attribute 0 is read.
const char* kDepthVertex = R"(#version 330 core
invariant gl_Position;
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// Nothing to compute: depth is written without help from the shader, and neither pass that uses it
// writes colour.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Corners arrive in world space from drawParticles(), so there is no model matrix. The inputs are
// 3 + 2 + 4 floats, the layout init() describes.
const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform float uTone;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.35, 1.0, r);
    fragColor = vec4(pow(vColor.rgb * vColor.rgb, vec3(uTone)), vColor.a * a);
#if SWAP_RB
    fragColor = fragColor.bgra;
#endif
}
)";

// z forward in the game, -z forward in GL's eye space.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1), Vec3(1, 1, -1));

// The inverse of the camera's placement takes world space to camera space, then z is negated: a
// point 5 ahead goes from z 5 to z -5. The flip mirrors space, so it and the front-face winding
// set in render() must change together.
glm::mat4 eyeFrom(Vec3 position, Quat rotation) {
    return kFlipZ * glm::inverse(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation));
}

// The six planes of a view volume, taken from its view-projection matrix. A point is inside when
// -w <= x <= w, and likewise for y and z; each half of that is the fourth matrix row plus or minus
// another. Transposing first makes rows readable as columns. Dividing by the normal's length turns
// the plane equation into a true distance, which sees() needs to compare with a radius.
struct Frustum {
    std::array<Vec4, 6> planes;
    explicit Frustum(const glm::mat4& m) {
        glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (Vec4& p : planes)
            p /= glm::length(Vec3(p));
    }
    // False only when the sphere lies wholly behind one plane. A sphere near a corner may pass
    // although it is outside, which costs a draw but never loses a visible object.
    bool sees(Vec3 c, float r) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), c) + p.w < -r) return false;
        return true;
    }
};

std::string lower(const std::string& s) {
    std::string out = s;
    // tolower() is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast.
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The longest axis decides, so a bounding sphere still covers an unevenly scaled mesh: scales of
// 1, 4 and 2 give 4.
float maxScale(const glm::mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

} // namespace

float SceneRenderer::toneExponent(float brightness) {
    return 0.5f * std::exp2(-std::clamp(brightness, -1.0f, 1.0f));
}

Color SceneRenderer::toScreen(Color c, float brightness) {
    const float e = toneExponent(brightness);
    auto curve = [e](float v) { return std::pow(std::max(v, 0.0f) * std::max(v, 0.0f), e); };
    return {curve(c.r), curve(c.g), curve(c.b), c.a};
}

// Leaves the buffer bound to the target. capacity is the caller's record of the store's size in
// bytes and must stay paired with the same buffer.
void SceneRenderer::upload(unsigned target, unsigned buffer, std::size_t& capacity, const void* data,
                           std::size_t bytes) {
    glBindBuffer(GLenum(target), buffer);
    if (bytes == 0) return;
    // The store is kept and written over: a new one each frame is memory the driver maps and
    // unmaps, faulting in every page again, for a batch that is much the same size every frame.
    if (bytes > capacity) {
        // Half as much again is reserved, so small growth does not reallocate: 1000 bytes reserve
        // 1500, and a later 1400 fits.
        capacity = bytes + bytes / 2;
        glBufferData(GLenum(target), GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GLenum(target), 0, GLsizeiptr(bytes), data);
}

void SceneRenderer::Seen::update(Renderer& r, float meshRadius) {
    const std::uint64_t v = r.transform().version();
    if (!known || v != version || mesh != r.mesh) {
        model = r.transform().localToWorld();
        inverse = glm::inverse(model);
        radius = meshRadius * maxScale(model);
        version = v;
        mesh = r.mesh;
    }
    if (known && material == r.material()) return;
    known = true;
    material = r.material();
    std::string shader = lower(material.shader);
    additive = shader.find("additive") != std::string::npos;
    transparent = additive || material.renderQueue >= 2500 || material.color.a < 0.999f ||
                  shader.find("transparent") != std::string::npos || shader.find("fade") != std::string::npos;
    lit = shader.find("unlit") == std::string::npos;
    const bool hasEmission = material.hasColor("_EmissionColor");
    Color e = hasEmission ? material.getColor("_EmissionColor") : Color{0, 0, 0, 1};
    emission = Vec3(e.r, e.g, e.b);
    // A self-illuminated surface glows in its own colour, whatever the game turns it to (eyes
    // that redden): the emission colour, when it has one, is how strongly, channel by channel.
    if (shader.find("self-illum") != std::string::npos)
        emission =
            Vec3(material.color.r, material.color.g, material.color.b) * (hasEmission ? emission : Vec3(1));
}

SceneRenderer::~SceneRenderer() {
    // An id of 0 is an object that was never made, for example because init() returned early with
    // an error. The context must still be current here.
    if (batchVao_) glDeleteVertexArrays(1, &batchVao_);
    if (batchVbo_) glDeleteBuffers(1, &batchVbo_);
    if (batchIbo_) glDeleteBuffers(1, &batchIbo_);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
}

int SceneRenderer::variant(int lights, bool shadow, bool specular, bool curve) {
    return lights * 8 + (shadow ? 4 : 0) + (specular ? 2 : 0) + (curve ? 1 : 0);
}

GlShader* SceneRenderer::program(int key, std::string* error) {
    auto it = programs_.find(key);
    if (it != programs_.end()) return it->second.get();
    const int lights = key / 8;
    auto flag = [key](int bit) { return (key & bit) != 0 ? "1" : "0"; };
    std::string defines = "#version 330 core\n#define LIGHTS " + std::to_string(lights) +
                          "\n#define SHADOW " + flag(4) + "\n#define SPECULAR " + flag(2) +
                          "\n#define CURVE " + flag(1) + "\n#define SWAP_RB " + (swapRedBlue_ ? "1" : "0") +
                          "\n";
    auto shader = std::make_unique<GlShader>();
    std::string e = shader->build("scene (" + std::to_string(lights) + " lights)",
                                  (defines + kLitVertex).c_str(), (defines + kLitFragment).c_str());
    if (!e.empty()) {
        if (error) *error = e;
        return nullptr;
    }
    GlShader* raw = shader.get();
    programs_.emplace(key, std::move(shader));
    return raw;
}

std::string SceneRenderer::init(bool swapRedBlue) {
    swapRedBlue_ = swapRedBlue;
    std::string error;
    // The common variants now, so the first frames do not stall on compiling them.
    for (int n = 0; n <= 2; ++n)
        if (auto e = program(variant(n, false, false, false), &error); !e) return error;
    if (auto e = depth_.build("shadow", kDepthVertex, kDepthFragment); !e.empty()) return e;
    std::string sprite =
        std::string("#version 330 core\n#define SWAP_RB ") + (swapRedBlue_ ? "1" : "0") + kSpriteFragment;
    if (auto e = sprite_.build("particle", kSpriteVertex, sprite.c_str()); !e.empty()) return e;
    meshes_.create();
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    glGenVertexArrays(1, &batchVao_);
    glGenBuffers(1, &batchVbo_);
    glGenBuffers(1, &batchIbo_);
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIbo_);
    using V = SceneBatcher::Vertex;
    const GLsizei vs = sizeof(V);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(V, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(V, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(V, emission)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 3, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(V, fill)));
    glBindVertexArray(0);
    // Always there, so the shadow sampler is valid on every level.
    ensureShadowTarget();

    return {};
}

// Creates the depth texture and its framebuffer once; later calls return at once. It ends with
// framebuffer 0 bound, so a caller drawing elsewhere has to bind its own again.
void SceneRenderer::ensureShadowTarget() {
    if (shadowFbo_) return;
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns how much of the point is lit instead of a raw depth.
    // The shader's sampler2DShadow requires this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment, so drawing and reading colour are switched off for this
    // framebuffer.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::View SceneRenderer::makeView(World& world, const SceneTracker& tracker, float aspect) const {
    View v;
    if (Camera* cam = tracker.viewCamera(world)) {
        const Transform& t = cam->transform();
        v.position = t.position();
        Quat rot = t.rotation();
        v.forward = rot * Vec3(0, 0, 1);
        v.right = rot * Vec3(1, 0, 0);
        v.up = rot * Vec3(0, 1, 0);
        // A near plane of 0 would break the perspective matrix, and so would equal planes, so near
        // is at least 0.01 and far lies at least 0.01 beyond it.
        v.nearPlane = std::max(cam->nearClipPlane, 0.01f);
        v.farPlane = std::max(cam->farClipPlane, v.nearPlane + 0.01f);
        v.view = eyeFrom(v.position, rot);
        // An angle of 0 or 180 degrees has no usable projection, so the field of view stays within
        // 1 to 179.
        v.projection = glm::perspective(glm::radians(std::clamp(cam->fieldOfView, 1.0f, 179.0f)), aspect,
                                        v.nearPlane, v.farPlane);
        v.clear = cam->backgroundColor;
        return v;
    }
    // No camera in the scene: stand back from everything there is to see, looking at its middle.
    Vec3 lo(1e30f), hi(-1e30f);
    bool any = false;
    for (Renderer* r : tracker.renderers()) {
        if (!r->isActiveAndEnabled() || r->mesh == MeshKind::None) continue;
        Vec3 p = r->transform().position();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        any = true;
    }
    // With nothing to see, lo and hi still hold their huge starting values, so the world's origin
    // and a fixed extent stand in.
    Vec3 centre = any ? (lo + hi) * 0.5f : Vec3(0);
    // One object alone gives hi - lo = 0, so the extent is at least 4 to keep the camera off it.
    // An extent of 10 puts the camera 5 up and 9 back, about 10.3 from the centre, with the far
    // plane at 60.
    float extent = any ? std::max(glm::length(hi - lo), 4.0f) : 10.0f;
    v.position = centre + Vec3(0, extent * 0.5f, -extent * 0.9f);
    Quat rot = math::lookRotation(centre - v.position);
    v.forward = rot * Vec3(0, 0, 1);
    v.right = rot * Vec3(1, 0, 0);
    v.up = rot * Vec3(0, 1, 0);
    v.farPlane = extent * 6;
    v.view = eyeFrom(v.position, rot);
    v.projection = glm::perspective(glm::radians(60.0f), aspect, v.nearPlane, v.farPlane);
    return v;
}

std::vector<SceneRenderer::LightPick> SceneRenderer::pickLights(const SceneTracker& tracker, const View& view,
                                                                int maxLights, Sky& sky) const {
    Frustum frustum(view.projection * view.view);
    std::vector<LightPick> picks;
    sky = Sky{};
    float strongest = 0;
    for (Light* l : tracker.lights()) {
        if (!l->isActiveAndEnabled() || l->gameObject().isTemplate() || l->intensity <= 0) continue;
        const Transform& t = l->transform();
        Vec3 pos = t.position(), fwd = t.forward();
        if (l->kind == LightKind::Directional) {
            // The moon reaches everything alike and needs no fall-off: it is shaded apart, with
            // no object giving up one of its few lights for it.
            sky.color += Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
            if (l->intensity > strongest) strongest = l->intensity, sky.direction = -fwd;
            continue;
        }
        LightPick p;
        p.range = std::max(l->range, 0.01f);
        p.angle = std::clamp(l->spotAngle, 1.0f, 179.0f);
        p.spot = l->kind == LightKind::Spot;
        p.intensity = l->intensity;
        float outer = std::cos(p.angle * 0.5f * math::kDeg2Rad);
        // The soft edge takes the outer third of the cone.
        float inner = std::cos(p.angle * 0.5f * 0.66f * math::kDeg2Rad);
        p.edge = p.spot ? 1.0f / std::max(inner - outer, 1e-4f) : 1.0f;
        p.position = Vec4(pos, 1);
        p.direction = Vec4(fwd, p.spot ? outer : -2.0f);
        p.color = Vec4(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity,
                       1.0f / (p.range * p.range));
        if (!frustum.sees(pos, p.range)) continue;
        // The player's torch goes where the view goes: it is the light that shows the way, and
        // every object it reaches takes it first, however few lights the level allows.
        p.carried = p.spot && glm::length(pos - view.position) < kCarriedReach;
        // The nearest first; a light the camera stands in (the torch) before any other.
        p.score = p.carried ? -1e9f : glm::length(pos - view.position) - p.range;
        picks.push_back(p);
    }
    std::stable_sort(picks.begin(), picks.end(),
                     [](const LightPick& a, const LightPick& b) { return a.score < b.score; });
    // Objects choose their own few from these.
    std::size_t keep = std::size_t(std::max(maxLights, 1)) * 4;
    if (picks.size() > keep) picks.resize(keep);
    return picks;
}

int SceneRenderer::lightsFor(const std::vector<LightPick>& lights, int shadowed, const Reach& reach,
                             int maxLights, int* chosen, SceneBatcher::CornerLight* corner,
                             int& cornerCount) const {
    const Vec3 centre = reach.centre;
    const float radius = reach.radius;
    struct Candidate {
        int index;
        float weight;
    };
    std::array<Candidate, 64> found{};
    int count = 0;
    for (std::size_t i = 0; i < lights.size() && count < int(found.size()); ++i) {
        const LightPick& l = lights[i];
        Vec3 v = centre - Vec3(l.position);
        float dist = glm::length(v);
        if (dist > l.range + radius) continue;
        if (l.spot && dist > radius) {
            // Outside the cone by more than the object's own angular size: unlit by it.
            float off = std::acos(std::clamp(glm::dot(v / dist, Vec3(l.direction)), -1.0f, 1.0f));
            if (off - std::asin(std::min(radius / dist, 1.0f)) > l.angle * 0.5f * math::kDeg2Rad) continue;
        }
        Vec3 toNear = reach.near - Vec3(l.position);
        float x = std::min(glm::length(toNear) / l.range, 1.0f);
        // Never quite nothing: a lamp that reaches only the far end of a long wall still counts
        // for a little, above a lamp that does not reach it at all.
        float weight = l.intensity * ((1 - x * x) / (1 + 8 * x * x) + 1e-3f);
        if (l.spot && !l.carried && glm::length(toNear) > 1e-3f) {
            // A spot turned away from the part seen (a lantern on the far side of the wall).
            float c = glm::dot(glm::normalize(toNear), Vec3(l.direction));
            weight *= 0.01f + std::clamp((c - l.direction.w) * l.edge, 0.0f, 1.0f);
        }
        if (reach.box && !litSideSeen(reach, Vec3(*reach.inverse * l.position))) weight *= 0.01f;
        if (l.carried) weight = 1e8f;
        if (int(i) == shadowed) weight = 1e9f;
        found[std::size_t(count++)] = {int(i), weight};
    }
    std::sort(found.begin(), found.begin() + count,
              [](const Candidate& a, const Candidate& b) { return a.weight > b.weight; });
    // Lit at every pixel only by the frame's first few lights (the torch, the lamps nearest the
    // eye), each object choosing its own among them: objects that chose alike share a batch,
    // and a software rasteriser spends on every draw whatever its size.
    const int palette = maxLights + 1;
    const int most = std::min(maxLights, kMaxLights);
    int n = 0;
    std::array<bool, 64> perPixel{};
    for (int i = 0; i < count && n < most; ++i)
        if (found[std::size_t(i)].index < palette) {
            chosen[n++] = found[std::size_t(i)].index;
            perPixel[std::size_t(i)] = true;
        }
    // One order for one set of lights, the shadowed one first as the shader takes it.
    std::sort(chosen, chosen + n, [shadowed](int a, int b) {
        return (a == shadowed) != (b == shadowed) ? a == shadowed : a < b;
    });
    // The rest are not dropped: they light the object at its corners, and the shader spreads
    // that over its faces. Coarse (a lamp in the middle of a wall is missed in the middle), but a
    // room keeps its lamp when the object has no place left for it, and neighbouring objects that
    // chose differently do not part at a seam.
    cornerCount = 0;
    for (int i = 0; i < count && cornerCount < SceneBatcher::kMaxCornerLights; ++i) {
        if (perPixel[std::size_t(i)]) continue;
        const LightPick& l = lights[std::size_t(found[std::size_t(i)].index)];
        if (found[std::size_t(i)].weight < l.intensity * 0.01f) continue; // only the faces not seen
        corner[cornerCount++] = {l.position, l.direction, l.color, l.edge};
    }
    return n;
}

bool SceneRenderer::litSideSeen(const Reach& reach, Vec3 light) {
    // A box shows the camera the faces it is outside of, and a light lights the faces it is
    // outside of. What matters is the face that fills most of the view: the top of a floor
    // rather than its edge, the room's side of a wall, which the next room's lamp never reaches
    // and on which it would waste one of the wall's few lights.
    int main = -1;
    float most = 0;
    for (int a = 0; a < 3; ++a) {
        float out = std::max(reach.eye[a] - reach.hi[a], reach.lo[a] - reach.eye[a]);
        if (out <= 0) continue;
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        // Seen from outside it by this much, a face looks as big as its area times that.
        float seen = out * reach.size[a] * (reach.hi[b] - reach.lo[b]) * reach.size[b] *
                     (reach.hi[c] - reach.lo[c]) * reach.size[c];
        if (seen > most) most = seen, main = a;
    }
    if (main < 0) return true; // inside the box, whose inner faces every light inside it reaches
    return reach.eye[main] > reach.hi[main] ? light[main] > reach.hi[main] : light[main] < reach.lo[main];
}

// Fills the shadow map from one spot light and stores the matrix that looks it up. It needs this
// frame's batches already uploaded, and leaves its own framebuffer and viewport in force, so
// render() sets both again afterwards.
void SceneRenderer::drawShadowMap(const LightPick& light) {
    Vec3 pos(light.position);
    Vec3 fwd(light.direction);
    // A light pointing almost straight up or down is nearly parallel to the usual up vector, which
    // would leave the rotation undefined, so z serves as up there.
    Quat rot = math::lookRotation(fwd, std::fabs(fwd.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    // The map is 10 degrees wider than the cone, so a 60 degree spot gets 70 and its soft edge
    // stays inside the map. The cap at 170 keeps the projection usable.
    glm::mat4 lightViewProj =
        glm::perspective(glm::radians(std::min(light.angle + 10, 170.0f)), 1.0f, 0.05f, light.range) *
        eyeFrom(pos, rot);
    // Moves clip coordinates from -1..1 to the 0..1 that texture lookups and stored depths use: -1
    // becomes 0, and 0 becomes 0.5.
    const glm::mat4 bias = glm::translate(glm::mat4(1), Vec3(0.5f)) * glm::scale(glm::mat4(1), Vec3(0.5f));
    shadowMatrix_ = bias * lightViewProj;

    // The torch stands at the camera, so what it can light is what the camera sees: the frame's
    // batched geometry serves as the casters, in one draw.
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light. Without it, a lit surface would shade
    // itself in speckles through rounding.
    glPolygonOffset(2.0f, 4.0f);
    depth_.use();
    glUniformMatrix4fv(depth_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniformMatrix4fv(depth_.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(glm::mat4(1)));
    glBindVertexArray(batchVao_);
    glDrawElements(GL_TRIANGLES, GLsizei(batchIndices_.size()), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

SceneRenderer::Stats SceneRenderer::render(World& world, const SceneTracker& tracker,
                                           const ParticleField& particles, int width, int height,
                                           const RenderQuality& quality) {
    Stats stats;
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    View view = makeView(world, tracker, aspect);
    viewProjection_ = view.projection * view.view;
    const RenderSettings& rs = world.render();
    Frustum frustum(viewProjection_);

    std::vector<Draw> opaque, blended;
    // Kept in the tracker's order, which holds until a renderer comes or goes: then all of it is
    // worked out again.
    const std::vector<Renderer*>& renderers = tracker.renderers();
    if (tracker.rendererChanges() != seenChanges_ || seen_.size() != renderers.size()) {
        seen_.assign(renderers.size(), Seen{});
        seenChanges_ = tracker.rendererChanges();
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        if (r->mesh == MeshKind::None || !r->isActiveAndEnabled() || r->gameObject().isTemplate()) continue;
        Seen& seen = seen_[i];
        seen.update(*r, meshes_.radius(r->mesh));
        Vec3 centre(seen.model[3]);
        if (!frustum.sees(centre, seen.radius)) {
            ++stats.culled;
            continue;
        }
        Draw d{r, &seen, seen.model, glm::length(centre - view.position), seen.transparent, seen.additive};
        (seen.transparent ? blended : opaque).push_back(d);
    }
    // The big boxes (walls, floors) hide what is behind them from the rest.
    occlusion_.begin(viewProjection_);
    occluders_.clear();
    for (const Draw& d : opaque) {
        if (d.renderer->mesh != MeshKind::Cube) continue;
        Vec3 size{glm::length(Vec3(d.model[0])), glm::length(Vec3(d.model[1])),
                  glm::length(Vec3(d.model[2]))};
        int big = int(size.x >= 1.0f) + int(size.y >= 1.0f) + int(size.z >= 1.0f);
        if (big >= 2) occluders_.push_back(&d);
    }
    // Near to far, and one already hidden by nearer ones adds nothing: the rooms beyond a wall are
    // not drawn into the buffer either.
    std::sort(occluders_.begin(), occluders_.end(),
              [](const Draw* a, const Draw* b) { return a->distance < b->distance; });
    for (const Draw* d : occluders_)
        if (!occlusion_.hidden(d->model, Vec3(-0.5f), Vec3(0.5f))) occlusion_.addOccluder(d->model);
    auto hidden = [&](const Draw& d) {
        Vec3 lo, hi;
        bounds(d.renderer->mesh, lo, hi);
        if (!occlusion_.hidden(d.model, lo, hi)) return false;
        ++stats.culled;
        return true;
    };
    std::erase_if(opaque, hidden);
    std::erase_if(blended, hidden);
    std::stable_sort(blended.begin(), blended.end(), [](const Draw& a, const Draw& b) {
        if (a.renderer->material().renderQueue != b.renderer->material().renderQueue)
            return a.renderer->material().renderQueue < b.renderer->material().renderQueue;
        return a.distance > b.distance;
    });

    Sky sky;
    std::vector<LightPick> lights = pickLights(tracker, view, quality.maxLights, sky);
    int shadowLight = -1;
    if (quality.shadows)
        for (std::size_t i = 0; i < lights.size(); ++i)
            if (lights[i].spot) {
                shadowLight = int(i);
                break;
            }
    const float tone = toneExponent(rs.brightness);

    // What each object looks like to the shader: its variant, texture and the lights on it.
    struct Look {
        SceneBatcher::Key key;
        bool lit = true;
        Vec3 emission{0};
        std::array<SceneBatcher::CornerLight, SceneBatcher::kMaxCornerLights> corner{};
        int cornerCount = 0;
    };
    // Off the player's default brightness the curve is a power; at it, a square root.
    const bool curved = rs.brightness != 0;
    auto lookOf = [&](const Draw& d) {
        const Material& m = d.renderer->material();
        Look look;
        look.lit = d.seen->lit;
        look.emission = d.seen->emission;
        int n = 0;
        if (look.lit) {
            // Most of what a big wall or floor shows on screen is its part nearest the eye, so the
            // lamps that matter for it are the ones near that part, not near its middle.
            Reach reach;
            reach.centre = Vec3(d.model[3]);
            reach.radius = d.seen->radius;
            reach.inverse = &d.seen->inverse;
            reach.box = d.renderer->mesh == MeshKind::Cube;
            bounds(d.renderer->mesh, reach.lo, reach.hi);
            reach.eye = Vec3(d.seen->inverse * Vec4(view.position, 1));
            reach.size = Vec3(glm::length(Vec3(d.model[0])), glm::length(Vec3(d.model[1])),
                              glm::length(Vec3(d.model[2])));
            reach.near = Vec3(d.model * Vec4(glm::clamp(reach.eye, reach.lo, reach.hi), 1));
            n = lightsFor(lights, shadowLight, reach, quality.maxLights, look.key.lights.data(),
                          look.corner.data(), look.cornerCount);
        }
        bool shadow = n > 0 && shadowLight >= 0 && look.key.lights[0] == shadowLight;
        look.key.lightCount = n;
        look.key.lit = look.lit;
        look.key.program = variant(n, shadow, quality.specular && n > 0, curved);
        look.key.texture = textures_.surface(m.mainTexture);
        stats.lights = std::max(stats.lights, n);
        return look;
    };

    batcher_.begin();
    // Pixels across the screen per metre at unit distance, for choosing the level of detail.
    const float pixelsPerUnit = float(height) * 0.5f * view.projection[1][1];
    for (const Draw& d : opaque) {
        Look look = lookOf(d);
        float radius = d.seen->radius;
        bool coarse = radius * pixelsPerUnit / std::max(d.distance, 0.01f) < 40;
        batcher_.add(look.key, *d.renderer, d.model, d.renderer->material(), look.emission,
                     look.corner.data(), look.cornerCount, d.distance, coarse);
        ++stats.drawn;
    }
    std::vector<SceneBatcher::Batch*> batches = batcher_.finish(batchVertices_, batchIndices_);
    glBindVertexArray(batchVao_);
    upload(GL_ARRAY_BUFFER, batchVbo_, batchVboBytes_, batchVertices_.data(),
           batchVertices_.size() * sizeof(SceneBatcher::Vertex));
    upload(GL_ELEMENT_ARRAY_BUFFER, batchIbo_, batchIboBytes_, batchIndices_.data(),
           batchIndices_.size() * sizeof(std::uint32_t));
    stats.batches = int(batches.size());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    if (shadowLight >= 0) {
        drawShadowMap(lights[std::size_t(shadowLight)]);
        stats.shadowed = true;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, width, height);
    Color clear = toScreen(rs.fog ? rs.fogColor : view.clear, rs.brightness);
    stats.clear = {clear.r, clear.g, clear.b, 1};
    if (swapRedBlue_) std::swap(clear.r, clear.b);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE0);

    // Uniforms that hold for the whole frame, set once in each program the frame uses.
    std::map<GlShader*, bool> prepared;
    GlShader* current = nullptr;
    auto use = [&](int programKey) -> GlShader* {
        GlShader* sh = program(programKey);
        if (!sh) return nullptr;
        if (sh != current) {
            sh->use();
            current = sh;
        }
        if (!prepared[sh]) {
            prepared[sh] = true;
            glUniformMatrix4fv(sh->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
            glUniformMatrix4fv(sh->uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
            glUniform3f(sh->uniform("uCameraPosition"), view.position.x, view.position.y, view.position.z);
            glUniform3f(sh->uniform("uAmbient"), rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
            glUniform3f(sh->uniform("uSkyDirection"), sky.direction.x, sky.direction.y, sky.direction.z);
            glUniform3f(sh->uniform("uSkyColor"), sky.color.x, sky.color.y, sky.color.z);
            glUniform1f(sh->uniform("uTone"), tone);
            glUniform4f(sh->uniform("uFog"), rs.fogStartDistance, rs.fogEndDistance, rs.fog ? 1.0f : 0.0f, 0);
            glUniform3f(sh->uniform("uFogColor"), rs.fogColor.r * rs.fogColor.r,
                        rs.fogColor.g * rs.fogColor.g, rs.fogColor.b * rs.fogColor.b);
            glUniform2f(sh->uniform("uViewportInverse"), 1.0f / float(std::max(width, 1)),
                        1.0f / float(std::max(height, 1)));
            glUniform1i(sh->uniform("uTexture"), 0);
            glUniform1i(sh->uniform("uShadowMap"), 1);
        }
        return sh;
    };
    auto setLights = [&](GlShader& sh, const SceneBatcher::Key& key) {
        const int n = key.lightCount;
        if (n == 0) return;
        std::array<Vec4, kMaxLights> lp{}, ld{}, lc{};
        std::array<float, kMaxLights> le{};
        for (int i = 0; i < n; ++i) {
            const LightPick& l = lights[std::size_t(key.lights[std::size_t(i)])];
            lp[std::size_t(i)] = l.position;
            ld[std::size_t(i)] = l.direction;
            lc[std::size_t(i)] = l.color;
            le[std::size_t(i)] = l.edge;
        }
        glUniform4fv(sh.uniform("uLightPosition"), n, glm::value_ptr(lp[0]));
        glUniform4fv(sh.uniform("uLightDirection"), n, glm::value_ptr(ld[0]));
        glUniform4fv(sh.uniform("uLightColor"), n, glm::value_ptr(lc[0]));
        glUniform1fv(sh.uniform("uLightEdge"), n, le.data());
    };
    auto objectUniforms = [&](GlShader& sh, const glm::mat4& model, Vec3 scale, int mapping, Vec4 uv,
                              bool lit) {
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(sh.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(sh.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform3f(sh.uniform("uObjectScale"), scale.x, scale.y, scale.z);
        glUniform1i(sh.uniform("uMapping"), mapping);
        glUniform4f(sh.uniform("uUvTransform"), uv.x, uv.y, uv.z, uv.w);
        glUniform1i(sh.uniform("uLit"), lit ? 1 : 0);
    };

    // Depth first, all of it in one draw: then every pixel is shaded once, by what is in front.
    // Rooms seen through doorways overlap many times over, and shading is what costs.
    glBindVertexArray(batchVao_);
    if (!batchIndices_.empty()) {
        depth_.use();
        current = nullptr;
        glUniformMatrix4fv(depth_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniformMatrix4fv(depth_.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(glm::mat4(1)));
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDrawElements(GL_TRIANGLES, GLsizei(batchIndices_.size()), GL_UNSIGNED_INT, nullptr);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
        // Sent off now, the rasteriser's threads draw the depth while this one prepares the
        // shading draws: they would otherwise wait for the whole frame to be handed over.
        glFlush();
    }
    // The depth is settled, so the order of these no longer matters: by shader, lights and
    // texture, each set only when it changes.
    std::vector<SceneBatcher::Batch*> byState = batches;
    std::sort(byState.begin(), byState.end(), [](const SceneBatcher::Batch* a, const SceneBatcher::Batch* b) {
        const SceneBatcher::Key &x = a->key, &y = b->key;
        return std::tie(x.program, x.lightCount, x.lights, x.lit, x.texture) <
               std::tie(y.program, y.lightCount, y.lights, y.lit, y.texture);
    });
    std::map<GlShader*, const SceneBatcher::Key*> litWith;
    for (SceneBatcher::Batch* b : byState) {
        GlShader* sh = use(b->key.program);
        if (!sh) continue;
        auto [it, first] = litWith.try_emplace(sh, nullptr);
        if (first) objectUniforms(*sh, glm::mat4(1), Vec3(1), 0, Vec4(1, 1, 0, 0), true);
        const SceneBatcher::Key* was = it->second;
        if (!was || was->lit != b->key.lit) glUniform1i(sh->uniform("uLit"), b->key.lit ? 1 : 0);
        if (!was || was->lightCount != b->key.lightCount || was->lights != b->key.lights)
            setLights(*sh, b->key);
        it->second = &b->key;
        glBindTexture(GL_TEXTURE_2D, b->key.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(b->indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(b->indexOffset * sizeof(std::uint32_t)));
    }

    glDepthMask(GL_TRUE);
    // See-through things one at a time, far to near, over what is behind them.
    if (!blended.empty()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        for (const Draw& d : blended) {
            glBlendFunc(GL_SRC_ALPHA, d.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            Look look = lookOf(d);
            GlShader* sh = use(look.key.program);
            if (!sh) continue;
            setLights(*sh, look.key);
            const Material& m = d.renderer->material();
            Vec3 scale{glm::length(Vec3(d.model[0])), glm::length(Vec3(d.model[1])),
                       glm::length(Vec3(d.model[2]))};
            int mapping = d.renderer->mesh == MeshKind::Cube    ? 1
                          : d.renderer->mesh == MeshKind::Plane ? 2
                                                                : 0;
            objectUniforms(*sh, d.model, scale, mapping,
                           Vec4(m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y),
                           look.lit);
            glVertexAttrib4f(3, m.color.r, m.color.g, m.color.b, m.color.a);
            glVertexAttrib3f(4, look.emission.x, look.emission.y, look.emission.z);
            glVertexAttrib3f(5, 0, 0, 0);
            glFrontFace(glm::determinant(d.model) < 0 ? GL_CCW : GL_CW);
            glBindTexture(GL_TEXTURE_2D, look.key.texture);
            meshes_.draw(d.renderer->mesh);
            ++stats.drawn;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawParticles(particles, view, tone, stats.particles);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    return stats;
}

void SceneRenderer::drawParticles(const ParticleField& particles, const View& view, float tone, int& count) {
    spriteVertices_.clear();
    particles.forEach([&](const ParticleField::Particle& p, float fade) {
        Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
        float a = p.color.a * std::clamp(fade * 1.5f, 0.0f, 1.0f);
        auto vertex = [&](Vec3 pos, float s, float t) {
            spriteVertices_.insert(spriteVertices_.end(),
                                   {pos.x, pos.y, pos.z, s, t, p.color.r, p.color.g, p.color.b, a});
        };
        Vec3 c = p.position;
        vertex(c - r - u, 0, 0);
        vertex(c + r - u, 1, 0);
        vertex(c + r + u, 1, 1);
        vertex(c - r - u, 0, 0);
        vertex(c + r + u, 1, 1);
        vertex(c - r + u, 0, 1);
        ++count;
    });
    if (spriteVertices_.empty()) return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    sprite_.use();
    glUniformMatrix4fv(sprite_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glUniform1f(sprite_.uniform("uTone"), tone);
    glBindVertexArray(spriteVao_);
    upload(GL_ARRAY_BUFFER, spriteVbo_, spriteVboBytes_, spriteVertices_.data(),
           spriteVertices_.size() * sizeof(float));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(spriteVertices_.size() / 9));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

} // namespace wendra
