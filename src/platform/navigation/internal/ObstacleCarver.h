#pragma once
// Turns a game obstacle into the boxes the tile cache cuts. The cut is widened by the agent radius
// (agents keep the same distance as from walls) and reaches one agent height below the box (nothing
// walks under a closed door). The cache can rebuild only DT_MAX_TOUCHED_TILES tile layers per box
// and silently leaves the rest uncut, so a box that spans more is split until every piece fits.
#include "platform/navigation/NavSettings.h"
#include "platform/navigation/NavTypes.h"
#include "platform/navigation/internal/NavMeshRuntime.h"

#include <vector>

namespace wendra::nav::internal {

struct CarvePiece {
    float centre[3];
    float halfExtents[3];
    float yawRadians;
    // Turned by a whole number of quarters (a door in a wall, a bed along it): cut as the box it
    // is, where a turned box is cut as the square round its turns and rebuilds every tile that
    // square touches.
    bool square = false;
    void bounds(float* bmin, float* bmax) const;
};

class ObstacleCarver {
public:
    ObstacleCarver(const NavSettings& settings, const NavMeshRuntime& runtime)
        : settings_(settings), runtime_(runtime) {}

    // Throws NavError when even small pieces would span too many layers (a pathological stack of storeys).
    std::vector<CarvePiece> pieces(const ObstacleBox& box, const char* call) const;

private:
    int layersTouched(const CarvePiece& piece) const;
    void split(const CarvePiece& piece, int depth, const char* call, std::vector<CarvePiece>& out) const;

    const NavSettings& settings_;
    const NavMeshRuntime& runtime_;
};

} // namespace wendra::nav::internal
