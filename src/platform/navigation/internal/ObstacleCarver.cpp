#include "platform/navigation/internal/ObstacleCarver.h"

#include "platform/navigation/NavError.h"

#include <DetourTileCache.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace wendra::nav::internal {
namespace {

constexpr float kRadPerDeg = 0.017453292519943295f;
// Halving six times gives up to 64 pieces, far more than any door or bed needs.
constexpr int kMaxSplitDepth = 6;

} // namespace

std::vector<CarvePiece> ObstacleCarver::pieces(const ObstacleBox& box, const char* call) const {
    std::vector<CarvePiece> out;
    split(whole(box, settings_), 0, call, out);
    return out;
}

CarvePiece ObstacleCarver::whole(const ObstacleBox& box, const NavSettings& settings) {
    CarvePiece whole{};
    whole.centre[0] = box.centre.x;
    whole.centre[1] = box.centre.y - 0.5f * settings.agentHeight;
    whole.centre[2] = box.centre.z;
    whole.halfExtents[0] = box.halfExtents.x + settings.agentRadius;
    whole.halfExtents[1] = box.halfExtents.y + 0.5f * settings.agentHeight;
    whole.halfExtents[2] = box.halfExtents.z + settings.agentRadius;
    whole.yawRadians = box.yawDegrees * kRadPerDeg;
    const float quarters = box.yawDegrees / 90.0f;
    if (std::fabs(quarters - std::round(quarters)) < 1e-4f) {
        whole.square = true;
        // An odd number of quarters swaps the box's sides over x and z.
        if (static_cast<long>(std::lround(quarters)) % 2 != 0)
            std::swap(whole.halfExtents[0], whole.halfExtents[2]);
        whole.yawRadians = 0.0f;
    }
    return whole;
}

void CarvePiece::bounds(float* bmin, float* bmax) const {
    // A turned box is cut within the square the cache itself puts round it: 1.41 times the longer
    // half side.
    const float r = 1.41f * std::max(halfExtents[0], halfExtents[2]);
    const float hx = square ? halfExtents[0] : r;
    const float hz = square ? halfExtents[2] : r;
    bmin[0] = centre[0] - hx;
    bmin[1] = centre[1] - halfExtents[1];
    bmin[2] = centre[2] - hz;
    bmax[0] = centre[0] + hx;
    bmax[1] = centre[1] + halfExtents[1];
    bmax[2] = centre[2] + hz;
}

int ObstacleCarver::layersTouched(const CarvePiece& piece) const {
    float bmin[3], bmax[3];
    piece.bounds(bmin, bmax);
    return runtime_.tilesTouched(bmin, bmax);
}

void ObstacleCarver::split(const CarvePiece& piece, int depth, const char* call,
                           std::vector<CarvePiece>& out) const {
    if (layersTouched(piece) <= DT_MAX_TOUCHED_TILES) {
        out.push_back(piece);
        return;
    }
    if (depth >= kMaxSplitDepth) {
        throw NavError(std::string(call) + ": an obstacle near (" + std::to_string(piece.centre[0]) + ", " +
                       std::to_string(piece.centre[2]) +
                       ") spans too many tile layers to be carved; raise tileSize");
    }
    // Halve the longest side. Along x and z that is the box's own (turned) axis; a positive yaw turns
    // +z toward +x, so local x points along (cos, 0, -sin) and local z along (sin, 0, cos).
    int axis = 0;
    if (piece.halfExtents[1] > piece.halfExtents[axis]) axis = 1;
    if (piece.halfExtents[2] > piece.halfExtents[axis]) axis = 2;
    const float c = std::cos(piece.yawRadians);
    const float s = std::sin(piece.yawRadians);
    float dir[3] = {0.0f, 1.0f, 0.0f};
    if (axis == 0) {
        dir[0] = c;
        dir[1] = 0.0f;
        dir[2] = -s;
    } else if (axis == 2) {
        dir[0] = s;
        dir[1] = 0.0f;
        dir[2] = c;
    }
    const float half = 0.5f * piece.halfExtents[axis];
    for (float side : {-1.0f, 1.0f}) {
        CarvePiece part = piece;
        part.halfExtents[axis] = half;
        for (int k = 0; k < 3; ++k)
            part.centre[k] += side * half * dir[k];
        split(part, depth + 1, call, out);
    }
}

} // namespace wendra::nav::internal
