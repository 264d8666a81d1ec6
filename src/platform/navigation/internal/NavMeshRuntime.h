#pragma once
// Everything Detour needs at run time for one built mesh: the tile cache with its layers, the
// navigation mesh it keeps up to date, and the query object shared by paths and agents. Built whole
// or not at all, so a failed rebuild leaves the previous mesh in service.
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavSettings.h"
#include "platform/navigation/NavTypes.h"
#include "platform/navigation/internal/CarvePiece.h"
#include "platform/navigation/internal/PassThroughCompressor.h"
#include "platform/navigation/internal/PortalGraph.h"
#include "platform/navigation/internal/WalkableFlagsProcess.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <array>
#include <memory>
#include <vector>

namespace wendra::nav::internal {

struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct NavMeshQueryFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct TileCacheFree {
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};

class NavMeshRuntime {
public:
    // Obstacle requests handed to the tile cache before it is made to catch up. Each request rebuilds
    // at most DT_MAX_TOUCHED_TILES tiles and the cache drops rebuilds past 64 queued, so eight is safe.
    static constexpr int kRequestsPerBatch = 8;
    static constexpr int kObstacleSlack = kRequestsPerBatch;

    // Areas a doorway may be given: 0 is Detour's unwalkable and 63 plain floor.
    static constexpr unsigned char kFirstDoorArea = 1;
    static constexpr unsigned char kLastDoorArea = 62;

    // Throws NavError when the geometry yields no walkable surface or Detour refuses the data. Every
    // mark cuts a doorway out of the mesh, open (walkable) to begin with.
    NavMeshRuntime(const NavGeometry& geometry, const NavSettings& settings,
                   const std::vector<AreaMark>& marks = {});
    NavMeshRuntime(const NavMeshRuntime&) = delete;
    NavMeshRuntime& operator=(const NavMeshRuntime&) = delete;

    dtNavMesh& mesh() { return *mesh_; }
    dtTileCache& cache() { return *cache_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    const NavMeshInfo& info() const { return info_; }

    // Polygon under or nearest to a point within the half extents; 0 when there is none.
    dtPolyRef nearestPoly(const float* point, const float* halfExtents, float* nearest) const;

    // Plans a corridor from start to goal, both on the mesh, into path (at most maxPath polygons) and
    // returns its length, 0 when no path exists. When the goal cannot be reached the corridor leads to
    // the reachable point closest to it; end receives where the corridor ends in either case.
    int planPath(dtPolyRef startRef, const float* start, dtPolyRef goalRef, const float* goal,
                 dtPolyRef* path, int maxPath, float* end, bool* partial) const;

    // Corners of the path along the corridor planned last, from start to its end.
    void straightenLastPath(const float* start, const float* end, std::vector<glm::vec3>& corners) const {
        graph_.straighten(start, end, corners);
    }

    // Tile-cache layers an obstacle with these bounds would have to rebuild.
    int tilesTouched(const float* bmin, const float* bmax) const;

    // Queues tile rebuilds for pending obstacle requests and runs them to the end, so the mesh is
    // current when this returns. Throws NavError if the cache does not settle.
    void settle();

    int countPolygons() const;

    // Shuts a doorway (its polygons are left out of every query and path) or opens it again, by
    // the polygons' flags alone: no tile is rebuilt. False when it already stood so.
    bool setAreaCut(unsigned char area, bool cut);
    bool areaCut(unsigned char area) const { return meshProcess_.cut[area & 63]; }
    // Whether queries may use the polygon.
    bool passable(dtPolyRef ref) const;

private:
    // Which polygons each doorway area has; read again whenever tiles were rebuilt.
    void collectAreaPolygons();

    // Declared before the cache: the cache keeps pointers to them until it is destroyed.
    dtTileCacheAlloc allocator_;
    PassThroughCompressor compressor_;
    WalkableFlagsProcess meshProcess_;
    std::unique_ptr<dtTileCache, TileCacheFree> cache_;
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh_;
    std::unique_ptr<dtNavMeshQuery, NavMeshQueryFree> query_;
    dtQueryFilter filter_;
    // Searched by const queries; only its scratch space changes then.
    mutable PortalGraph graph_;
    NavMeshInfo info_;
    float climb_ = 0.0f;
    bool hasAreas_ = false;
    std::array<std::vector<dtPolyRef>, 64> areaPolys_;
};

} // namespace wendra::nav::internal
