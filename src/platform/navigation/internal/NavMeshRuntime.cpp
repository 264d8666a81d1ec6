#include "platform/navigation/internal/NavMeshRuntime.h"

#include "platform/navigation/NavError.h"
#include "platform/navigation/internal/TileLayerBuilder.h"

#include <DetourCommon.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace wendra::nav::internal {
namespace {

// Search nodes for one path query. A house of a few hundred rooms' worth of polygons stays far below.
constexpr int kQueryNodes = 4096;

unsigned int nextPow2(unsigned int v) {
    return v <= 1 ? 1 : dtNextPow2(v);
}

} // namespace

NavMeshRuntime::NavMeshRuntime(const NavGeometry& geometry, const NavSettings& settings,
                               const std::vector<AreaMark>& marks) {
    TileLayerBuilder builder(geometry, settings, compressor_, marks);
    hasAreas_ = !marks.empty();

    std::vector<CompressedLayer> layers;
    for (int tz = 0; tz < builder.tilesZ(); ++tz) {
        for (int tx = 0; tx < builder.tilesX(); ++tx) {
            for (CompressedLayer& layer : builder.buildTile(tx, tz))
                layers.push_back(std::move(layer));
        }
    }
    if (layers.empty()) {
        throw NavError("building the mesh: no surface is walkable for an agent of radius " +
                       std::to_string(settings.agentRadius) + " and height " +
                       std::to_string(settings.agentHeight));
    }

    // 32-bit polygon references split between tile, polygon and salt bits; Detour wants ten salt bits,
    // and a busy tile layer can hold up to a thousand polygons, which leaves twelve bits for tiles.
    const unsigned int tileBits = dtIlog2(nextPow2(static_cast<unsigned int>(layers.size())));
    if (tileBits > 12) {
        throw NavError("building the mesh: " + std::to_string(layers.size()) +
                       " tile layers are too many; raise the tile size");
    }

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, builder.origin());
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = settings.tileSize;
    cacheParams.height = settings.tileSize;
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentMaxClimb;
    cacheParams.maxSimplificationError = settings.edgeMaxError;
    cacheParams.maxTiles = static_cast<int>(nextPow2(static_cast<unsigned int>(layers.size())));
    // Room for the obstacles the game may carve at once, plus the slots still held by obstacles that
    // are being lifted in the same batch (a moved obstacle is lifted and carved anew).
    cacheParams.maxObstacles = settings.maxObstacles + kObstacleSlack;

    cache_.reset(dtAllocTileCache());
    if (!cache_ || dtStatusFailed(cache_->init(&cacheParams, &allocator_, &compressor_, &meshProcess_))) {
        throw NavError("building the mesh: the tile cache could not be set up");
    }

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, builder.origin());
    meshParams.tileWidth = static_cast<float>(settings.tileSize) * settings.cellSize;
    meshParams.tileHeight = meshParams.tileWidth;
    meshParams.maxTiles = cacheParams.maxTiles;
    meshParams.maxPolys = 1 << (22 - tileBits);
    mesh_.reset(dtAllocNavMesh());
    if (!mesh_ || dtStatusFailed(mesh_->init(&meshParams))) {
        throw NavError("building the mesh: the navigation mesh could not be set up");
    }

    for (CompressedLayer& layer : layers) {
        if (dtStatusFailed(
                cache_->addTile(layer.data.get(), layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            throw NavError("building the mesh: the tile cache refused a layer");
        }
        layer.data.release(); // the cache frees it now
    }
    for (int tz = 0; tz < builder.tilesZ(); ++tz) {
        for (int tx = 0; tx < builder.tilesX(); ++tx) {
            if (dtStatusFailed(cache_->buildNavMeshTilesAt(tx, tz, mesh_.get()))) {
                throw NavError("building the mesh: tile (" + std::to_string(tx) + ", " + std::to_string(tz) +
                               ") could not be meshed");
            }
        }
    }

    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        throw NavError("building the mesh: the query object could not be set up");
    }
    climb_ = settings.agentMaxClimb;
    filter_.setIncludeFlags(0xffff);
    filter_.setExcludeFlags(kCutFlag);
    collectAreaPolygons();
    graph_.rebuild(*mesh_);

    info_.tileLayers = static_cast<int>(layers.size());
    info_.polygons = countPolygons();
    info_.boundsMin = geometry.boundsMin();
    info_.boundsMax = geometry.boundsMax();
    if (info_.polygons == 0) {
        throw NavError("building the mesh: no surface is walkable for an agent of radius " +
                       std::to_string(settings.agentRadius) + " and height " +
                       std::to_string(settings.agentHeight));
    }
}

dtPolyRef NavMeshRuntime::nearestPoly(const float* point, const float* halfExtents, float* nearest) const {
    // Most points the game asks about stand on the mesh. A polygon right under the point within a
    // step's height is what the wide search would pick too (Detour counts that as no distance at
    // all), and finding it looks at a handful of polygons instead of every one in the box.
    const float narrow[3] = {std::min(halfExtents[0], 0.01f), std::min(halfExtents[1], climb_),
                             std::min(halfExtents[2], 0.01f)};
    dtPolyRef ref = 0;
    bool over = false;
    if (dtStatusSucceed(query_->findNearestPoly(point, narrow, &filter_, &ref, nearest, &over)) && ref != 0 &&
        over && std::fabs(nearest[1] - point[1]) <= climb_) {
        return ref;
    }
    ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(point, halfExtents, &filter_, &ref, nearest))) return 0;
    return ref;
}

int NavMeshRuntime::planPath(dtPolyRef startRef, const float* start, dtPolyRef goalRef, const float* goal,
                             dtPolyRef* path, int maxPath, float* end, bool* partial) const {
    return graph_.findCorridor(*query_, startRef, start, goalRef, goal, path, maxPath, end, partial);
}

int NavMeshRuntime::tilesTouched(const float* bmin, const float* bmax) const {
    // Asking for more than the cache would track shows when an obstacle is too big to carve whole.
    constexpr int kAsk = DT_MAX_TOUCHED_TILES * 4;
    dtCompressedTileRef tiles[kAsk];
    int count = 0;
    cache_->queryTiles(bmin, bmax, tiles, &count, kAsk);
    return count;
}

void NavMeshRuntime::settle() {
    // The cache rebuilds one tile per update call; a batch of requests touches at most 64 tiles.
    constexpr int kMaxCalls = 256;
    for (int i = 0; i < kMaxCalls; ++i) {
        bool upToDate = false;
        if (dtStatusFailed(cache_->update(0.0f, mesh_.get(), &upToDate))) {
            throw NavError("updating obstacles: a tile could not be rebuilt");
        }
        if (upToDate) {
            info_.polygons = countPolygons();
            collectAreaPolygons();
            graph_.rebuild(*mesh_, true);
            return;
        }
    }
    throw NavError("updating obstacles: the tile cache did not settle");
}

int NavMeshRuntime::countPolygons() const {
    const dtNavMesh& mesh = *mesh_;
    int polys = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile != nullptr && tile->header != nullptr) polys += tile->header->polyCount;
    }
    return polys;
}

void NavMeshRuntime::collectAreaPolygons() {
    if (!hasAreas_) return;
    for (std::vector<dtPolyRef>& polys : areaPolys_)
        polys.clear();
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile == nullptr || tile->header == nullptr) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const unsigned char area = tile->polys[p].getArea();
            if (area >= kFirstDoorArea && area <= kLastDoorArea)
                areaPolys_[area].push_back(base | static_cast<dtPolyRef>(p));
        }
    }
}

bool NavMeshRuntime::setAreaCut(unsigned char area, bool cut) {
    if (area < kFirstDoorArea || area > kLastDoorArea || meshProcess_.cut[area] == cut) return false;
    meshProcess_.cut[area] = cut;
    for (dtPolyRef ref : areaPolys_[area]) {
        unsigned short flags = 0;
        mesh_->getPolyFlags(ref, &flags);
        flags = static_cast<unsigned short>(cut ? flags | kCutFlag : flags & ~kCutFlag);
        mesh_->setPolyFlags(ref, flags);
        graph_.setBlocked(ref, cut);
    }
    return true;
}

bool NavMeshRuntime::passable(dtPolyRef ref) const {
    unsigned short flags = 0;
    if (dtStatusFailed(mesh_->getPolyFlags(ref, &flags))) return false;
    return (flags & kCutFlag) == 0;
}

} // namespace wendra::nav::internal
