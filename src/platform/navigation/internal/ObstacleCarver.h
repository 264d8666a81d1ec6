#pragma once
// Turns a game obstacle into the boxes the tile cache cuts. The cut is widened by the agent radius
// (agents keep the same distance as from walls) and reaches one agent height below the box (nothing
// walks under a closed door). The cache can rebuild only DT_MAX_TOUCHED_TILES tile layers per box
// and silently leaves the rest uncut, so a box that spans more is split until every piece fits.
#include "platform/navigation/NavSettings.h"
#include "platform/navigation/NavTypes.h"
#include "platform/navigation/internal/CarvePiece.h"
#include "platform/navigation/internal/NavMeshRuntime.h"

#include <vector>

namespace wendra::nav::internal {

class ObstacleCarver {
public:
    ObstacleCarver(const NavSettings& settings, const NavMeshRuntime& runtime)
        : settings_(settings), runtime_(runtime) {}

    // Throws NavError when even small pieces would span too many layers (a pathological stack of storeys).
    std::vector<CarvePiece> pieces(const ObstacleBox& box, const char* call) const;
    // The box as one piece, however many layers it spans: what a doorway cut out when the mesh is
    // built marks, where no rebuild limit applies.
    static CarvePiece whole(const ObstacleBox& box, const NavSettings& settings);

private:
    int layersTouched(const CarvePiece& piece) const;
    void split(const CarvePiece& piece, int depth, const char* call, std::vector<CarvePiece>& out) const;

    const NavSettings& settings_;
    const NavMeshRuntime& runtime_;
};

} // namespace wendra::nav::internal
