/*
 * Slices the static triangles into a grid of tiles and turns each tile into compressed layers for
 * the tile cache. The constructor fixes the voxel settings, the grid and a verdict on each
 * triangle's slope, which buildTile then reuses for each tile. buildTile runs the Recast stages in
 * a fixed order, lets markAreas repaint each layer's cells, and only then compresses it. The
 * scratch vectors are members overwritten by each call, so one builder must not build two tiles at
 * once.
 */
#include "platform/navigation/internal/TileLayerBuilder.h"

#include "platform/navigation/NavError.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wendra::nav::internal {
namespace {

// Recast objects come from its own allocators, so each deleter calls the matching free function; a
// throw halfway through buildTile then still releases them.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactHeightfieldFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetFree {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Turns a failed Recast or Detour step into a NavError naming the step and tile, such as "building
// the mesh: rasterising failed for tile (3, 1)".
void require(bool ok, int tx, int tz, const char* step) {
    if (!ok) {
        throw NavError(std::string("building the mesh: ") + step + " failed for tile (" + std::to_string(tx) +
                       ", " + std::to_string(tz) + ")");
    }
}

} // namespace

// The geometry, compressor and marks are held by reference and must outlive the builder. Triangles
// are classified here once, so later changes to the geometry would leave those arrays stale, while
// the marks are read afresh for each layer.
TileLayerBuilder::TileLayerBuilder(const NavGeometry& geometry, const NavSettings& settings,
                                   dtTileCacheCompressor& compressor, const std::vector<AreaMark>& marks)
    : geometry_(geometry), marks_(marks), compressor_(compressor) {
    config_.cs = settings.cellSize;
    config_.ch = settings.cellHeight;
    config_.walkableSlopeAngle = settings.agentMaxSlope;
    // Each rounding errs against the agent: height and radius go up, climb goes down. With 0.2
    // high cells, a height of 1.7 gives 9 cells and a climb of 0.5 gives 2; with 0.3 wide cells, a
    // radius of 0.5 gives 2.
    config_.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    config_.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / settings.cellHeight));
    config_.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    config_.maxSimplificationError = settings.edgeMaxError;
    config_.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config_.tileSize = settings.tileSize;
    // Cells beyond the tile edge are voxelised too, so erosion and ledge tests see what is next door
    // and neighbouring tiles meet without seams.
    config_.borderSize = config_.walkableRadius + 3;
    // The border lies on both sides: a radius of 2 cells gives a border of 5, so a 48-cell tile is
    // voxelised as 58 by 58.
    config_.width = config_.tileSize + config_.borderSize * 2;
    config_.height = config_.tileSize + config_.borderSize * 2;

    const glm::vec3 lo = geometry.boundsMin();
    const glm::vec3 hi = geometry.boundsMax();
    // A little vertical room keeps a perfectly flat scene from having a zero-height heightfield.
    origin_[0] = lo.x;
    origin_[1] = lo.y - settings.cellHeight;
    origin_[2] = lo.z;
    boundsMax_[0] = hi.x;
    boundsMax_[1] = hi.y + settings.cellHeight;
    boundsMax_[2] = hi.z;
    int gridW = 0;
    int gridH = 0;
    rcCalcGridSize(origin_, boundsMax_, config_.cs, &gridW, &gridH);
    // Rounds up so a partly filled last tile still counts: 100 cells in tiles of 48 give (100 +
    // 47) / 48 = 3. The floor of 1 covers a scene without width.
    tilesX_ = std::max(1, (gridW + config_.tileSize - 1) / config_.tileSize);
    tilesZ_ = std::max(1, (gridH + config_.tileSize - 1) / config_.tileSize);

    // Walkable by slope alone, whichever way the triangle is wound.
    const float minUp = std::cos(settings.agentMaxSlope * 3.14159265358979f / 180.0f);
    const std::vector<float>& v = geometry.vertexData();
    const std::vector<int>& idx = geometry.indexData();
    const std::size_t triangles = idx.size() / 3;
    triangleAreas_.resize(triangles);
    triangleBounds_.resize(triangles * 4);
    for (std::size_t t = 0; t < triangles; ++t) {
        const float* a = &v[static_cast<std::size_t>(idx[t * 3]) * 3];
        const float* b = &v[static_cast<std::size_t>(idx[t * 3 + 1]) * 3];
        const float* c = &v[static_cast<std::size_t>(idx[t * 3 + 2]) * 3];
        const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // Cross product of two edges; flipping the winding only flips its sign, which the fabs
        // below removes.
        const float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2],
                            e0[0] * e1[1] - e0[1] * e1[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // The length test comes first so a zero-area triangle is unwalkable instead of dividing by
        // zero. At a 45 degree limit minUp is about 0.707; a ramp rising 1 over 2 scores 0.894 and
        // passes.
        const bool walkable = length > 0.0f && std::fabs(n[1]) / length > minUp;
        triangleAreas_[t] = walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
        triangleBounds_[t * 4 + 0] = std::min({a[0], b[0], c[0]});
        triangleBounds_[t * 4 + 1] = std::min({a[2], b[2], c[2]});
        triangleBounds_[t * 4 + 2] = std::max({a[0], b[0], c[0]});
        triangleBounds_[t * 4 + 3] = std::max({a[2], b[2], c[2]});
    }
}

std::vector<CompressedLayer> TileLayerBuilder::buildTile(int tx, int tz) {
    const float tileWorld = static_cast<float>(config_.tileSize) * config_.cs;
    const float border = static_cast<float>(config_.borderSize) * config_.cs;
    // The box must span exactly config_.width cells. With 48 cells of 0.3, a border of 5 and the
    // origin at 0, tile 1 runs from 12.9 to 30.3, which is 17.4 or 58 cells.
    float bmin[3] = {origin_[0] + static_cast<float>(tx) * tileWorld - border, origin_[1],
                     origin_[2] + static_cast<float>(tz) * tileWorld - border};
    float bmax[3] = {origin_[0] + static_cast<float>(tx + 1) * tileWorld + border, boundsMax_[1],
                     origin_[2] + static_cast<float>(tz + 1) * tileWorld + border};

    tileTriangles_.clear();
    tileAreas_.clear();
    const std::vector<int>& idx = geometry_.indexData();
    for (std::size_t t = 0; t < triangleAreas_.size(); ++t) {
        const float* b = &triangleBounds_[t * 4];
        // Footprints that merely touch the padded box are kept. Height is not tested because a
        // tile spans the whole scene vertically.
        if (b[0] > bmax[0] || b[2] < bmin[0] || b[1] > bmax[2] || b[3] < bmin[2]) continue;
        tileTriangles_.insert(tileTriangles_.end(), {idx[t * 3], idx[t * 3 + 1], idx[t * 3 + 2]});
        // Unwalkable triangles go in too, since walls and ceilings must fill voxels to block the
        // way and limit headroom. One area per three indices keeps both arrays in step.
        tileAreas_.push_back(triangleAreas_[t]);
    }
    if (tileAreas_.empty()) return {};

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    require(solid != nullptr, tx, tz, "allocating the heightfield");
    require(rcCreateHeightfield(&context_, *solid, config_.width, config_.height, bmin, bmax, config_.cs,
                                config_.ch),
            tx, tz, "creating the heightfield");
    require(rcRasterizeTriangles(&context_, geometry_.vertexData().data(),
                                 static_cast<int>(geometry_.vertexCount()), tileTriangles_.data(),
                                 tileAreas_.data(), static_cast<int>(tileAreas_.size()), *solid,
                                 config_.walkableClimb),
            tx, tz, "rasterising");

    // This filter makes low obstacles such as kerbs walkable and can undo the ledge filter's work,
    // so it has to run before it.
    rcFilterLowHangingWalkableObstacles(&context_, config_.walkableClimb, *solid);
    rcFilterLedgeSpans(&context_, config_.walkableHeight, config_.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context_, config_.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactHeightfieldFree> compact(rcAllocCompactHeightfield());
    require(compact != nullptr, tx, tz, "allocating the compact heightfield");
    require(
        rcBuildCompactHeightfield(&context_, config_.walkableHeight, config_.walkableClimb, *solid, *compact),
        tx, tz, "compacting the heightfield");
    // The compact form stands on its own, so the solid one is released before the remaining stages
    // allocate more.
    solid.reset();
    // Pulls the floor back from walls and drops by the agent's radius, so later path queries can
    // treat the agent as a point.
    require(rcErodeWalkableArea(&context_, config_.walkableRadius, *compact), tx, tz,
            "eroding by the agent radius");

    std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> layerSet(rcAllocHeightfieldLayerSet());
    require(layerSet != nullptr, tx, tz, "allocating the layer set");
    // Fails when one tile holds more separate pieces of floor than a layer can number.
    require(
        rcBuildHeightfieldLayers(&context_, *compact, config_.borderSize, config_.walkableHeight, *layerSet),
        tx, tz, "splitting into layers (too cluttered for one tile: lower tileSize)");

    std::vector<CompressedLayer> out;
    out.reserve(static_cast<std::size_t>(layerSet->nlayers));
    for (int i = 0; i < layerSet->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layerSet->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile cache calls its second ground axis y, so z goes into ty here and into miny and
        // maxy below; layers of the same tile differ only in tlayer.
        header.ty = tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        // The header stores these as single bytes, which limits tileSize to 255 cells.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);

        // Has to come before compression, because the areas are packed into the stored data; the
        // layer's array is changed in place.
        markAreas(header, layer.heights, layer.areas);

        unsigned char* data = nullptr;
        int size = 0;
        const dtStatus status = dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas,
                                                      layer.cons, &data, &size);
        // Takes ownership before the status is checked, so the throw in require frees whatever was
        // allocated.
        CompressedLayer stored{std::unique_ptr<unsigned char, DetourFree>(data), size};
        require(dtStatusSucceed(status), tx, tz, "storing a layer");
        out.push_back(std::move(stored));
    }
    return out;
}

// Marks are applied in list order, so where two overlap the later one wins. Cells without floor
// stay that way.
void TileLayerBuilder::markAreas(const dtTileCacheLayerHeader& header, const unsigned char* heights,
                                 unsigned char* areas) {
    if (marks_.empty()) return;
    // The cells a mark covers are picked by the tile cache's own obstacle test, run on a blank
    // copy of the areas: it would mark any cell of the right height, floor or not, and only the
    // floor takes the mark's area. An obstacle carved later over the same box cuts the same cells.
    const std::size_t cells = std::size_t(header.width) * header.height;
    covered_.resize(cells);
    dtTileCacheLayerHeader copy = header;
    dtTileCacheLayer probe{};
    probe.header = &copy;
    // The probe's field is not const, but the marking calls only read heights and write areas,
    // which here point to covered_.
    probe.heights = const_cast<unsigned char*>(heights);
    probe.areas = covered_.data();
    for (const AreaMark& mark : marks_) {
        float bmin[3], bmax[3];
        mark.piece.bounds(bmin, bmax);
        // Height counts as well as footprint, so a mark upstairs leaves the layer below alone.
        if (bmin[0] > header.bmax[0] || bmax[0] < header.bmin[0] || bmin[2] > header.bmax[2] ||
            bmax[2] < header.bmin[2] || bmin[1] > header.bmax[1] || bmax[1] < header.bmin[1])
            continue;
        // Without this reset, cells covered by the previous mark would take this mark's area too.
        std::fill(covered_.begin(), covered_.end(), 0);
        if (mark.piece.square) {
            dtMarkBoxArea(probe, header.bmin, config_.cs, config_.ch, bmin, bmax, 1);
        } else {
            // As the cache turns a box obstacle: the sine and cosine of half its yaw.
            const float c = std::cos(0.5f * mark.piece.yawRadians);
            const float s = std::sin(-0.5f * mark.piece.yawRadians);
            // These work out to minus half the sine and half the cosine of the yaw: no turn gives
            // {0, 0.5}, and 90 degrees gives {-0.5, 0}.
            const float rotAux[2] = {c * s, c * c - 0.5f};
            dtMarkBoxArea(probe, header.bmin, config_.cs, config_.ch, mark.piece.centre,
                          mark.piece.halfExtents, rotAux, 1);
        }
        for (std::size_t i = 0; i < cells; ++i)
            if (covered_[i] != 0 && areas[i] != RC_NULL_AREA) areas[i] = mark.area;
    }
}

} // namespace wendra::nav::internal
