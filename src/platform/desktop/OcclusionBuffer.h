#pragma once
// Hides what the big boxes of the house stand in front of, before any of it reaches the
// rasteriser. Seen through a doorway a house is room behind room, every wall drawn over the
// last; a software rasteriser pays for each of those pixels. The walls and floors are drawn
// small into a depth buffer of its own on the processor, and an object whose box lies wholly
// behind what is there is left out of the frame.
#include "platform/core/Math.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace wendra {

class OcclusionBuffer {
public:
    OcclusionBuffer(int width = 128, int height = 72);

    // Starts a frame seen through `viewProjection` (GL clip space, w the distance ahead).
    void begin(const glm::mat4& viewProjection);
    // Draws a box (the unit cube under `model`) as something that hides what is behind it. Only
    // the faces turned to the eye are drawn: they are the nearer ones, and half the work.
    void addOccluder(const glm::mat4& model);
    // Whether the box from `lo` to `hi` under `model` is hidden behind the occluders drawn so far.
    // A box that reaches in front of the camera is never hidden.
    bool hidden(const glm::mat4& model, Vec3 lo, Vec3 hi) const;

    int width() const { return width_; }
    int height() const { return height_; }
    // The nearest occluder's 1 / distance at a cell, 0 where there is none (for tests).
    float nearness(int x, int y) const { return depth_[std::size_t(y * width_ + x)]; }

private:
    void triangle(Vec4 a, Vec4 b, Vec4 c);
    void rasterise(Vec3 a, Vec3 b, Vec3 c); // x, y in cells, z = 1 / w

    int width_, height_;
    glm::mat4 viewProjection_{1};
    Vec3 eye_{0};
    bool knowsEye_ = false;    // false for a projection without an eye point (orthographic)
    std::vector<float> depth_; // 1 / w of the nearest occluder per cell, 0 for none
};

} // namespace wendra
