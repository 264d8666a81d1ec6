#include "platform/desktop/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wendra {

namespace {

constexpr float kNear = 0.05f; // occluders are cut off this far ahead of the eye

const std::array<Vec3, 8> kCorners{{{-0.5f, -0.5f, -0.5f},
                                    {0.5f, -0.5f, -0.5f},
                                    {0.5f, 0.5f, -0.5f},
                                    {-0.5f, 0.5f, -0.5f},
                                    {-0.5f, -0.5f, 0.5f},
                                    {0.5f, -0.5f, 0.5f},
                                    {0.5f, 0.5f, 0.5f},
                                    {-0.5f, 0.5f, 0.5f}}};

// The twelve triangles of the unit cube, by corner.
const std::array<std::array<int, 3>, 12> kFaces{{{0, 1, 2},
                                                 {0, 2, 3},
                                                 {4, 6, 5},
                                                 {4, 7, 6},
                                                 {0, 4, 5},
                                                 {0, 5, 1},
                                                 {3, 2, 6},
                                                 {3, 6, 7},
                                                 {0, 3, 7},
                                                 {0, 7, 4},
                                                 {1, 5, 6},
                                                 {1, 6, 2}}};

// A whole cell position from `lo` to `hi`: a box far beyond the screen (or nowhere, when its
// corners are not numbers) lands at the edge it is beyond, before its position becomes an int.
int cell(float v, int lo, int hi) {
    if (!(v > float(lo))) return lo;
    return v < float(hi) ? int(v) : hi;
}

} // namespace

OcclusionBuffer::OcclusionBuffer(int width, int height)
    : width_(std::max(width, 4)), height_(std::max(height, 4)), depth_(std::size_t(width_ * height_), 0.0f) {}

void OcclusionBuffer::begin(const glm::mat4& viewProjection) {
    viewProjection_ = viewProjection;
    std::fill(depth_.begin(), depth_.end(), 0.0f);
    // The eye is the one point that lands on clip x = y = w = 0: where the planes of those three
    // rows of the matrix meet.
    glm::mat4 t = glm::transpose(viewProjection);
    glm::mat3 planes{Vec3(t[0]), Vec3(t[1]), Vec3(t[3])};
    float det = glm::determinant(planes);
    knowsEye_ = std::fabs(det) > 1e-12f;
    if (knowsEye_) eye_ = glm::inverse(glm::transpose(planes)) * -Vec3(t[0].w, t[1].w, t[3].w);
}

void OcclusionBuffer::addOccluder(const glm::mat4& model) {
    glm::mat4 m = viewProjection_ * model;
    std::array<Vec4, 8> clip;
    for (std::size_t i = 0; i < 8; ++i)
        clip[i] = m * Vec4(kCorners[i], 1);
    // The eye in the box's own space: a face is turned to it when the eye is beyond its plane. From
    // inside the box no face is, and the box hides nothing, as it does in the picture.
    Vec3 local(0);
    if (knowsEye_) local = Vec3(glm::inverse(model) * Vec4(eye_, 1));
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        if (knowsEye_) {
            // Two triangles a face, in the order -z, +z, -y, +y, -x, +x.
            const int axis = 2 - int(i / 4);
            const float side = (i / 2) % 2 == 0 ? -1.0f : 1.0f;
            if (local[axis] * side <= 0.5f) continue;
        }
        const auto& f = kFaces[i];
        triangle(clip[std::size_t(f[0])], clip[std::size_t(f[1])], clip[std::size_t(f[2])]);
    }
}

void OcclusionBuffer::triangle(Vec4 a, Vec4 b, Vec4 c) {
    // Cut against the near plane, then to cells: a triangle crossing it becomes one or two.
    std::array<Vec4, 4> poly{};
    int n = 0;
    std::array<Vec4, 3> in{a, b, c};
    for (int i = 0; i < 3; ++i) {
        Vec4 p = in[std::size_t(i)], q = in[std::size_t((i + 1) % 3)];
        bool pin = p.w >= kNear, qin = q.w >= kNear;
        if (pin) poly[std::size_t(n++)] = p;
        if (pin != qin) {
            float t = (kNear - p.w) / (q.w - p.w);
            poly[std::size_t(n++)] = p + (q - p) * t;
        }
    }
    if (n < 3) return;
    auto toCell = [&](Vec4 v) {
        float inv = 1.0f / v.w;
        return Vec3((v.x * inv * 0.5f + 0.5f) * float(width_), (v.y * inv * 0.5f + 0.5f) * float(height_),
                    inv);
    };
    Vec3 p0 = toCell(poly[0]);
    for (int i = 1; i + 1 < n; ++i)
        rasterise(p0, toCell(poly[std::size_t(i)]), toCell(poly[std::size_t(i + 1)]));
}

void OcclusionBuffer::rasterise(Vec3 a, Vec3 b, Vec3 c) {
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-6f) return;
    if (area < 0) std::swap(b, c), area = -area;
    // Nearness is linear across the screen: a plane through the three corners.
    const float dzdx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) / area;
    const float dzdy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) / area;
    // Edges as e(x, y) = ex * x + ey * y + e0, positive inside.
    struct Edge {
        float ex, ey, e0;
    };
    auto edge = [](Vec3 p, Vec3 q) {
        return Edge{-(q.y - p.y), q.x - p.x, (q.y - p.y) * p.x - (q.x - p.x) * p.y};
    };
    const std::array<Edge, 3> edges{edge(a, b), edge(b, c), edge(c, a)};
    int y0 = cell(std::floor(std::min({a.y, b.y, c.y})), 0, height_);
    int y1 = cell(std::ceil(std::max({a.y, b.y, c.y})), -1, height_ - 1);
    const float xMin = std::max(0.0f, std::floor(std::min({a.x, b.x, c.x})));
    const float xMax = std::min(float(width_ - 1), std::ceil(std::max({a.x, b.x, c.x})));
    for (int y = y0; y <= y1; ++y) {
        // Cell centres only: an occluder hides a cell it covers the middle of. Each edge bounds
        // the row's centres on one side.
        const float py = float(y) + 0.5f;
        float lo = xMin, hi = xMax;
        bool empty = false;
        for (const Edge& e : edges) {
            float rest = e.ey * py + e.e0; // e = ex * (x + 0.5) + rest >= 0
            if (e.ex > 0) {
                lo = std::max(lo, std::ceil(-rest / e.ex - 0.5f));
            } else if (e.ex < 0) {
                hi = std::min(hi, std::floor(-rest / e.ex - 0.5f));
            } else if (rest < 0) {
                empty = true;
            }
        }
        if (empty || lo > hi) continue;
        const int x0 = int(lo), x1 = int(hi);
        float z = a.z + dzdx * (float(x0) + 0.5f - a.x) + dzdy * (py - a.y);
        float* row = &depth_[std::size_t(y * width_)];
        for (int x = x0; x <= x1; ++x, z += dzdx)
            row[x] = std::max(row[x], z);
    }
}

bool OcclusionBuffer::hidden(const glm::mat4& model, Vec3 lo, Vec3 hi) const {
    glm::mat4 m = viewProjection_ * model;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, nearest = 0;
    for (int i = 0; i < 8; ++i) {
        Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        Vec4 v = m * Vec4(corner, 1);
        if (v.w < kNear) return false;
        float inv = 1.0f / v.w;
        float x = (v.x * inv * 0.5f + 0.5f) * float(width_), y = (v.y * inv * 0.5f + 0.5f) * float(height_);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        nearest = std::max(nearest, inv);
    }
    // One cell more all round: the occluders were drawn by their cell centres, so a sliver of
    // an object may show in a cell whose middle is covered.
    int x0 = cell(std::floor(minX) - 1, 0, width_), x1 = cell(std::floor(maxX) + 1, -1, width_ - 1);
    int y0 = cell(std::floor(minY) - 1, 0, height_), y1 = cell(std::floor(maxY) + 1, -1, height_ - 1);
    if (x0 > x1 || y0 > y1) return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (depth_[std::size_t(y * width_ + x)] <= nearest) return false;
    return true;
}

} // namespace wendra
