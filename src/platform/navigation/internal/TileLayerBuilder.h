#pragma once
// Voxelises the static geometry one tile at a time into tile-cache layers: one layer per walkable
// storey of the tile. The layers are what the tile cache keeps and re-meshes whenever an obstacle
// changes, so the expensive Recast steps (rasterising, filtering, eroding) run only at scene load.
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavSettings.h"
#include "platform/navigation/internal/CarvePiece.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <memory>
#include <vector>

namespace wendra::nav::internal {

struct DetourFree {
    void operator()(unsigned char* p) const { dtFree(p); }
};

// A layer as the tile cache stores it, allocated with dtAlloc so the cache may take and free it.
struct CompressedLayer {
    std::unique_ptr<unsigned char, DetourFree> data;
    int size = 0;
};

class TileLayerBuilder {
public:
    // Each mark gives the walkable cells its piece covers the mark's area.
    TileLayerBuilder(const NavGeometry& geometry, const NavSettings& settings,
                     dtTileCacheCompressor& compressor, const std::vector<AreaMark>& marks);

    int tilesX() const { return tilesX_; }
    int tilesZ() const { return tilesZ_; }
    const float* origin() const { return origin_; }
    const float* boundsMax() const { return boundsMax_; }

    // All layers of tile (tx, tz); empty when the tile holds nothing walkable. Throws NavError.
    std::vector<CompressedLayer> buildTile(int tx, int tz);

private:
    void markAreas(const dtTileCacheLayerHeader& header, const unsigned char* heights, unsigned char* areas);

    const NavGeometry& geometry_;
    const std::vector<AreaMark>& marks_;
    std::vector<unsigned char> covered_;
    dtTileCacheCompressor& compressor_;
    rcContext context_{false};
    rcConfig config_{};
    float origin_[3]{};
    float boundsMax_[3]{};
    int tilesX_ = 0;
    int tilesZ_ = 0;

    // Per triangle, worked out once: its area id (walkable or not) and its footprint on the ground.
    std::vector<unsigned char> triangleAreas_;
    std::vector<float> triangleBounds_; // min x, min z, max x, max z per triangle

    std::vector<int> tileTriangles_;
    std::vector<unsigned char> tileAreas_;
};

} // namespace wendra::nav::internal
