/*
 * Keeps a navigation mesh, the box obstacles that cut holes in it and the agents that walk on it,
 * behind one private state object. Obstacle edits are checked at once but only recorded and marked
 * dirty; the mesh takes them up in a flush, run by build(), applyObstacleChanges() and at the
 * start of update(). An obstacle cuts in one of two ways: by switching a doorway area reserved for
 * it when the mesh was built, or by boxes handed to the tile cache. Agents are told when the mesh
 * has changed, before they step again. Until a build succeeds there is no mesh: path and point
 * queries then come back empty, while obstacles and agents can already be added.
 */
#include "platform/navigation/NavWorld.h"

#include "platform/navigation/internal/NavMeshRuntime.h"
#include "platform/navigation/internal/ObstacleCarver.h"
#include "platform/navigation/internal/PathFollower.h"

#include <DetourCommon.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <vector>

namespace wendra::nav {
namespace {

using internal::CarvePiece;
using internal::NavMeshRuntime;
using internal::ObstacleCarver;
using internal::PathFollower;

// Upper bound on the polygons one findPath() corridor can hold; the buffer for them lives on the
// stack, so raising this raises the stack use of that call.
constexpr int kMaxPathPolys = 2048;
constexpr int kRequestsPerBatch = NavMeshRuntime::kRequestsPerBatch;

bool finite(float v) {
    return std::isfinite(v);
}
bool finite(const glm::vec3& v) {
    return finite(v.x) && finite(v.y) && finite(v.z);
}

std::string describe(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Four significant digits keep the error messages readable: 7.2 prints as 7.2 and 1234.56 as 1235.
// The longest result, with sign and exponent, fits well within the buffer.
std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// NaN and infinity are turned away at the public calls because comparisons with NaN are false, so
// a later range check or box search would give a meaningless answer instead of an error.
void requireFinite(const glm::vec3& v, const char* call, const char* what) {
    if (!finite(v)) throw NavError(std::string(call) + ": " + what + " " + describe(v) + " is not finite");
}

void validateSettings(const NavSettings& s) {
    if (std::string fault = NavWorld::settingsFault(s); !fault.empty()) throw NavError(fault);
}

// Throws on the first value out of range, naming the public call that was given it. Acceleration
// alone must be above zero; a speed, turning rate or stopping distance of zero is accepted.
void validateParams(const AgentParams& p, const char* call) {
    auto check = [call](float v, bool ok, const char* name) {
        if (!finite(v) || !ok)
            throw NavError(std::string(call) + ": " + name + " " + std::to_string(v) + " is out of range");
    };
    check(p.speed, p.speed >= 0.0f, "speed");
    check(p.acceleration, p.acceleration > 0.0f, "acceleration");
    check(p.angularSpeed, p.angularSpeed >= 0.0f, "angularSpeed");
    check(p.stoppingDistance, p.stoppingDistance >= 0.0f, "stoppingDistance");
}

// Zero half extents pass, so a flat box is a valid obstacle; negative ones would swap its lower
// and upper bounds. The yaw may be any finite angle, as it is not limited to one turn.
void validateBox(const ObstacleBox& b, const char* call) {
    requireFinite(b.centre, call, "centre");
    requireFinite(b.halfExtents, call, "half extents");
    if (b.halfExtents.x < 0.0f || b.halfExtents.y < 0.0f || b.halfExtents.z < 0.0f) {
        throw NavError(std::string(call) + ": half extents " + describe(b.halfExtents) +
                       " must not be negative");
    }
    if (!finite(b.yawDegrees)) throw NavError(std::string(call) + ": yaw is not finite");
}

// What the world knows of one obstacle. The box and pieces are the wanted state, while refs are
// what the tile cache holds since the last flush; the two differ while dirty is set. A record with
// a doorway area has no pieces and no refs.
struct ObstacleRecord {
    ObstacleBox box;
    std::vector<CarvePiece> pieces;  // what the box cuts in the current mesh; empty when it cuts nothing
    std::vector<dtObstacleRef> refs; // those pieces as they stand in the tile cache
    // The doorway cut out for it when the mesh was built, 0 for none: while the box stays where it
    // was then, cutting and giving back only switches that doorway's polygons.
    unsigned char area = 0;
    // Set by an edit or a build, cleared by the flush that carries it out; several edits between
    // two flushes therefore cost one update.
    bool dirty = false;
    bool wantsCarve() const { return box.enabled && box.carving; }
};

} // namespace

// The state behind the public class. Obstacles and agents sit in maps ordered by handle, so they
// are flushed and stepped in the order they were added.
struct NavWorld::Impl {
    NavSettings settings;
    // Filled from the default settings, which works because settings is declared above and so is
    // initialised first. build() copies the new extents here again; Detour takes them as a plain
    // array of three floats.
    float snap[3] = {settings.snapExtents.x, settings.snapExtents.y, settings.snapExtents.z};
    std::unique_ptr<NavMeshRuntime> runtime;
    std::map<std::uint32_t, ObstacleRecord> obstacles;
    std::vector<dtObstacleRef> lifts;      // cut into the mesh by obstacles since removed
    std::vector<unsigned char> freedAreas; // doorways of obstacles since removed, moved or resized
    std::map<std::uint32_t, std::unique_ptr<PathFollower>> agents;
    // Handles start at 1, so a default-constructed id, whose value is 0, matches no obstacle;
    // agents are numbered the same way but on their own counter.
    std::uint32_t nextObstacle = 1;
    std::uint32_t nextAgent = 1;
    bool obstaclesDirty = false;

    // Looks up a handle for a public call and throws with that call's name when it is unknown. The
    // reference stays valid while other obstacles come and go, since map nodes do not move, but
    // not past the erasure of this one.
    ObstacleRecord& obstacle(ObstacleId id, const char* call) {
        auto it = obstacles.find(id.value);
        if (it == obstacles.end())
            throw NavError(std::string(call) + ": no obstacle " + std::to_string(id.value));
        return it->second;
    }
    // Shares the lookup of the overload above. Casting the const away changes nothing, since that
    // overload only searches the map and the result is handed out as const again.
    const ObstacleRecord& obstacle(ObstacleId id, const char* call) const {
        return const_cast<Impl*>(this)->obstacle(id, call);
    }
    PathFollower& agent(AgentId id, const char* call) {
        auto it = agents.find(id.value);
        if (it == agents.end()) throw NavError(std::string(call) + ": no agent " + std::to_string(id.value));
        return *it->second;
    }
    const PathFollower& agent(AgentId id, const char* call) const {
        return const_cast<Impl*>(this)->agent(id, call);
    }

    std::size_t piecesInUse() const {
        std::size_t n = 0;
        for (const auto& entry : obstacles)
            n += entry.second.pieces.size();
        return n;
    }

    // Validates a change and works out what the obstacle will cut; throws, changing nothing.
    std::vector<CarvePiece> plan(const ObstacleRecord& current, const ObstacleBox& next,
                                 const char* call) const {
        validateBox(next, call);
        // Without a mesh there is nothing to measure the cut against, so the limit on boxes is not
        // checked here either; build() works out and counts the pieces itself.
        if (!runtime || !next.enabled || !next.carving) return {};
        std::vector<CarvePiece> pieces = ObstacleCarver(settings, *runtime).pieces(next, call);
        // The obstacle's present pieces are taken off because the new ones replace them. With 250
        // in use, 4 of them its own, and 8 wanted, the total is 250 - 4 + 8 = 254, which fits a
        // limit of 256. The record must be in the map or have no pieces, or the unsigned
        // subtraction would wrap.
        const std::size_t total = piecesInUse() - current.pieces.size() + pieces.size();
        if (total > static_cast<std::size_t>(settings.maxObstacles)) {
            throw NavError(std::string(call) + ": carving it would need " + std::to_string(total) +
                           " obstacle boxes, more than the " + std::to_string(settings.maxObstacles) +
                           " the mesh was set up for (NavSettings::maxObstacles)");
        }
        return pieces;
    }

    // Records a new box for an obstacle without touching the mesh. A doorway is kept only while
    // centre, half extents and yaw are exactly equal to the old ones, so switching enabled or
    // carving goes the cheap way; the smallest move or resize gives the doorway up until the next
    // build and goes over to carved pieces.
    void change(ObstacleRecord& record, const ObstacleBox& next, const char* call) {
        if (record.area != 0) {
            validateBox(next, call);
            if (next.centre == record.box.centre && next.halfExtents == record.box.halfExtents &&
                next.yawDegrees == record.box.yawDegrees) {
                record.box = next;
                record.dirty = true;
                obstaclesDirty = true;
                return;
            }
            // Its doorway no longer fits the box: it is given back for good, and the box carves.
            freedAreas.push_back(record.area);
            record.area = 0;
        }
        // The plan comes before the three writes below, so a box it refuses does not replace the
        // recorded one. The refs are left alone: the flush still needs them to lift the old cut.
        std::vector<CarvePiece> pieces = plan(record, next, call);
        record.box = next;
        record.pieces = std::move(pieces);
        record.dirty = true;
        obstaclesDirty = true;
    }

    // Hands every changed obstacle to the tile cache and rebuilds the tiles they touch. True when
    // the mesh changed.
    bool flushObstacles() {
        if (!obstaclesDirty) return false;
        // Cleared up front, as the work below consumes the lists and the dirty marks; edits made
        // after this flush set it again.
        obstaclesDirty = false;
        if (!runtime) {
            // Nothing to cut yet: build() carves every obstacle into the new mesh.
            for (auto& entry : obstacles)
                entry.second.dirty = false;
            lifts.clear();
            freedAreas.clear();
            return false;
        }
        dtTileCache& cache = runtime->cache();
        bool changed = false;
        int requests = 0;
        // The tile cache takes requests into a queue of fixed size and refuses more once it is
        // full, so the queue is worked off after each kRequestsPerBatch adds and removals.
        // Counting both kinds matters, as they share the queue.
        auto batch = [&] {
            if (++requests >= kRequestsPerBatch) {
                runtime->settle();
                requests = 0;
            }
        };
        for (unsigned char area : freedAreas)
            changed = runtime->setAreaCut(area, false) || changed;
        freedAreas.clear();
        for (dtObstacleRef ref : lifts) {
            if (dtStatusFailed(cache.removeObstacle(ref))) {
                throw NavError("updating obstacles: a removed obstacle could not be lifted");
            }
            changed = true;
            batch();
        }
        lifts.clear();
        // Old cuts are lifted before new ones are added, for the record and, above, for removed
        // obstacles. A moved door thus ends with only its new hole in the mesh.
        for (auto& [id, record] : obstacles) {
            if (!record.dirty) continue;
            record.dirty = false;
            // A doorway needs no request to the tile cache: its polygons are switched to match
            // what the box wants now, whatever edits came in between.
            if (record.area != 0) {
                changed = runtime->setAreaCut(record.area, record.wantsCarve()) || changed;
                continue;
            }
            for (dtObstacleRef ref : record.refs) {
                if (dtStatusFailed(cache.removeObstacle(ref))) {
                    throw NavError("updating obstacles: obstacle " + std::to_string(id) +
                                   " could not be lifted");
                }
                changed = true;
                batch();
            }
            record.refs.clear();
            for (const CarvePiece& piece : record.pieces) {
                dtObstacleRef ref = 0;
                float bmin[3], bmax[3];
                piece.bounds(bmin, bmax);
                // A square piece goes in as an axis-aligned box given by its corners; the others
                // use the oriented form, with centre, half extents and a yaw in radians rather
                // than the degrees of ObstacleBox.
                const dtStatus status = piece.square ? cache.addBoxObstacle(bmin, bmax, &ref)
                                                     : cache.addBoxObstacle(piece.centre, piece.halfExtents,
                                                                            piece.yawRadians, &ref);
                if (dtStatusFailed(status)) {
                    throw NavError("updating obstacles: obstacle " + std::to_string(id) +
                                   " could not be carved");
                }
                record.refs.push_back(ref);
                changed = true;
                batch();
            }
        }
        // Works off the last, incomplete batch. With a batch size of n, n + 3 requests settle once
        // in the loop and once here; an exact multiple leaves nothing over.
        if (requests > 0) runtime->settle();
        return changed;
    }

    // Agents are told only when the flush changed the mesh, so calling this each frame costs
    // little while obstacles rest. The false marks an edit of the same mesh, where build() passes
    // true for a new one.
    void applyObstacles() {
        if (!flushObstacles()) return;
        for (auto& entry : agents)
            entry.second->meshChanged(runtime.get(), false, snap);
    }
};

// Returns the first fault found as a message, or an empty string when the settings can be built.
// The order matters: sizes are proved finite and above zero first, because the checks after them
// divide by cellSize and cellHeight.
std::string NavWorld::settingsFault(const NavSettings& s) {
    auto positive = [](float v, const char* name) -> std::string {
        if (!finite(v) || v <= 0.0f) return std::string("build: ") + name + " must be above zero";
        return {};
    };
    for (std::string fault : {positive(s.agentRadius, "agentRadius"), positive(s.agentHeight, "agentHeight"),
                              positive(s.cellSize, "cellSize"), positive(s.cellHeight, "cellHeight")})
        if (!fault.empty()) return fault;
    if (!finite(s.agentMaxClimb) || s.agentMaxClimb < 0.0f)
        return "build: agentMaxClimb must not be negative";
    if (!finite(s.agentMaxSlope) || s.agentMaxSlope <= 0.0f || s.agentMaxSlope >= 90.0f)
        return "build: agentMaxSlope must lie between 0 and 90 degrees";
    if (!finite(s.edgeMaxError) || s.edgeMaxError < 0.0f) return "build: edgeMaxError must not be negative";
    // Counted in cells, as the voxeliser takes them; done in double, as a radius or a height of
    // any float would overflow an int there.
    const double heightCells = double(s.agentHeight) / s.cellHeight;
    const double climbCells = double(s.agentMaxClimb) / s.cellHeight;
    // With the defaults the height is 2.0 / 0.1 = 20 cells and the climb 0.4 / 0.1 = 4 cells, both
    // well inside the limits.
    if (heightCells < 3.0) return "build: agentHeight must be at least three cellHeight";
    if (heightCells > 1000.0 || climbCells > 1000.0)
        return "build: agentHeight and agentMaxClimb must be at most 1000 cellHeight";
    // Layers store their size in a byte, and the voxelised border around a tile counts too.
    const double border = std::ceil(double(s.agentRadius) / s.cellSize) + 3.0;
    // The border lies on both sides of a tile, hence twice. By default it is ceil(0.4 / 0.15) + 3
    // = 6 cells, leaving 255 - 12 = 243 for the tile, so a tileSize of 48 fits.
    const double room = 255.0 - 2.0 * border;
    if (room < 8.0)
        return "build: agentRadius " + shortNumber(s.agentRadius) +
               " leaves no room for a tile at this cell size (at most " +
               shortNumber(double(s.cellSize) * (255.0 - 2.0 * 3.0 - 8.0) / 2.0) + ")";
    // Room is at least 8 by now, so the range named in the message is not empty.
    if (s.tileSize < 8 || s.tileSize > room)
        return "build: tileSize " + std::to_string(s.tileSize) + " must lie between 8 and " +
               std::to_string(int(room)) + " cells for this agent radius and cell size";
    if (s.maxObstacles < 1 || s.maxObstacles > 16000)
        return "build: maxObstacles must lie between 1 and 16000";
    if (!finite(s.snapExtents)) return "build: snapExtents " + describe(s.snapExtents) + " is not finite";
    if (s.snapExtents.x <= 0.0f || s.snapExtents.y <= 0.0f || s.snapExtents.z <= 0.0f)
        return "build: snapExtents must be above zero on every axis";
    return {};
}

// Tells whether the geometry's ground area fits the tile limit; height plays no part, as tiles are
// laid out over x and z. By default a tile is 48 * 0.15 = 7.2 m wide, so 20 by 15 m takes 3 * 3 =
// 9 tiles. The product is kept in double, since a huge extent would overflow an int, and each side
// counts at least one tile even when the geometry is thin.
std::string NavWorld::extentFault(const glm::vec3& lo, const glm::vec3& hi, const NavSettings& s) {
    if (!finite(lo) || !finite(hi)) return "build: the geometry's bounds are not finite";
    const double tile = double(s.tileSize) * s.cellSize;
    const double across = std::max(0.0, double(hi.x) - lo.x), deep = std::max(0.0, double(hi.z) - lo.z);
    const double tiles = std::max(1.0, std::ceil(across / tile)) * std::max(1.0, std::ceil(deep / tile));
    if (tiles <= kMaxTiles) return {};
    return "build: the walkable geometry spans " + shortNumber(across) + " by " + shortNumber(deep) +
           " m, more than the " + std::to_string(kMaxTiles) + " tiles of " + shortNumber(tile) +
           " m the mesh covers";
}

// Construction, destruction and moves are defined here because Impl is complete only in this file.
// A moved-from world has no state object, so it may only be assigned to or destroyed.
NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;
NavWorld::NavWorld(NavWorld&&) noexcept = default;
NavWorld& NavWorld::operator=(NavWorld&&) noexcept = default;

// --- Mesh ----------------------------------------------------------------------------------------

void NavWorld::build(const NavGeometry& geometry, const NavSettings& settings) {
    validateSettings(settings);
    if (geometry.empty()) throw NavError("build: the geometry has no triangles");
    if (std::string fault = extentFault(geometry.boundsMin(), geometry.boundsMax(), settings); !fault.empty())
        throw NavError(fault);
    // The obstacles there are already get a doorway of their own cut out of the new mesh, as many
    // as there are areas for, so long as no two overlap (a cell has one area).
    std::map<std::uint32_t, unsigned char> areas;
    std::vector<internal::AreaMark> marks;
    // Disabled and non-carving obstacles are given a doorway too, so that switching them on later
    // needs no tile rebuild. Lower handles come first when areas run out or boxes overlap.
    for (const auto& [id, record] : impl_->obstacles) {
        if (marks.size() >= NavMeshRuntime::kLastDoorArea - NavMeshRuntime::kFirstDoorArea + 1u) break;
        // The area number follows from the marks already accepted, so an obstacle skipped for
        // overlapping uses none up: the first accepted gets kFirstDoorArea, the second the number
        // after it.
        internal::AreaMark mark{ObstacleCarver::whole(record.box, settings),
                                static_cast<unsigned char>(NavMeshRuntime::kFirstDoorArea + marks.size())};
        float lo[3], hi[3];
        mark.piece.bounds(lo, hi);
        const bool overlaps = std::any_of(marks.begin(), marks.end(), [&](const internal::AreaMark& m) {
            float mlo[3], mhi[3];
            m.piece.bounds(mlo, mhi);
            // Two bounds are apart if a gap separates them on at least one axis. Bounds that
            // merely touch count as overlapping: 0 to 1 and 1 to 2 on x leave no gap there.
            for (int k = 0; k < 3; ++k)
                if (lo[k] > mhi[k] || hi[k] < mlo[k]) return false;
            return true;
        });
        if (overlaps) continue;
        areas[id] = mark.area;
        marks.push_back(mark);
    }
    auto runtime = std::make_unique<NavMeshRuntime>(geometry, settings, marks);

    // Work out every other obstacle's cut in the new mesh before anything is replaced.
    const ObstacleCarver carver(settings, *runtime);
    std::map<std::uint32_t, std::vector<CarvePiece>> cuts;
    std::size_t total = 0;
    for (const auto& [id, record] : impl_->obstacles) {
        // Obstacles with a doorway need no boxes and so do not count towards maxObstacles; those
        // that do not carve now are planned when they are switched on.
        if (!record.wantsCarve() || areas.count(id) != 0) continue;
        total += (cuts[id] = carver.pieces(record.box, "build")).size();
    }
    if (total > static_cast<std::size_t>(settings.maxObstacles)) {
        throw NavError("build: the obstacles need " + std::to_string(total) + " boxes but maxObstacles is " +
                       std::to_string(settings.maxObstacles));
    }

    // From here on the old mesh is gone, and with it whatever referred to it: the tile cache
    // handles, the areas and the agents' paths are all renewed below.
    impl_->runtime = std::move(runtime);
    impl_->settings = settings;
    impl_->snap[0] = settings.snapExtents.x;
    impl_->snap[1] = settings.snapExtents.y;
    impl_->snap[2] = settings.snapExtents.z;
    impl_->lifts.clear(); // cuts in the old mesh, gone with it
    impl_->freedAreas.clear();
    for (auto& [id, record] : impl_->obstacles) {
        record.refs.clear(); // handles of the old cache
        // For an obstacle without a planned cut this lookup creates an empty list, which clears
        // the pieces it had in the old mesh.
        record.pieces = std::move(cuts[id]);
        const auto area = areas.find(id);
        record.area = area == areas.end() ? 0 : area->second;
        record.dirty = !record.pieces.empty() || record.area != 0;
    }
    impl_->obstaclesDirty = true;
    // Flushed directly rather than through applyObstacles(), because the agents must hear of the
    // new mesh even when no obstacle changed it.
    impl_->flushObstacles();
    for (auto& entry : impl_->agents)
        entry.second->meshChanged(impl_->runtime.get(), true, impl_->snap);
}

bool NavWorld::hasMesh() const {
    return impl_->runtime != nullptr;
}

NavMeshInfo NavWorld::meshInfo() const {
    return impl_->runtime ? impl_->runtime->info() : NavMeshInfo{};
}

const NavSettings& NavWorld::settings() const {
    return impl_->settings;
}

// --- Obstacles -----------------------------------------------------------------------------------

ObstacleId NavWorld::addObstacle(const ObstacleBox& box) {
    ObstacleRecord record;
    impl_->change(record, box, "addObstacle");
    const ObstacleId id{impl_->nextObstacle++};
    impl_->obstacles.emplace(id.value, std::move(record));
    return id;
}

void NavWorld::removeObstacle(ObstacleId id) {
    ObstacleRecord& record = impl_->obstacle(id, "removeObstacle");
    if (record.area != 0) {
        impl_->freedAreas.push_back(record.area);
        impl_->obstaclesDirty = true;
    }
    if (!record.refs.empty()) {
        // Lifted from the mesh in the next flush, batched with every other change.
        impl_->lifts.insert(impl_->lifts.end(), record.refs.begin(), record.refs.end());
        impl_->obstaclesDirty = true;
    }
    // Erased last, since record refers into the map. The cut itself stays in the mesh until the
    // next flush, which finds it through freedAreas or lifts.
    impl_->obstacles.erase(id.value);
}

bool NavWorld::hasObstacle(ObstacleId id) const {
    return impl_->obstacles.count(id.value) != 0;
}

void NavWorld::setObstaclePose(ObstacleId id, const glm::vec3& centre, float yawDegrees) {
    ObstacleRecord& record = impl_->obstacle(id, "setObstaclePose");
    ObstacleBox next = record.box;
    next.centre = centre;
    next.yawDegrees = yawDegrees;
    // Engines report poses every frame; only a real move is worth rebuilding tiles for.
    if (next.centre == record.box.centre && next.yawDegrees == record.box.yawDegrees) return;
    impl_->change(record, next, "setObstaclePose");
}

void NavWorld::setObstacleHalfExtents(ObstacleId id, const glm::vec3& halfExtents) {
    ObstacleRecord& record = impl_->obstacle(id, "setObstacleHalfExtents");
    ObstacleBox next = record.box;
    next.halfExtents = halfExtents;
    if (next.halfExtents == record.box.halfExtents) return;
    impl_->change(record, next, "setObstacleHalfExtents");
}

void NavWorld::setObstacleCarving(ObstacleId id, bool carving) {
    ObstacleRecord& record = impl_->obstacle(id, "setObstacleCarving");
    if (record.box.carving == carving) return;
    ObstacleBox next = record.box;
    next.carving = carving;
    impl_->change(record, next, "setObstacleCarving");
}

void NavWorld::setObstacleEnabled(ObstacleId id, bool enabled) {
    ObstacleRecord& record = impl_->obstacle(id, "setObstacleEnabled");
    if (record.box.enabled == enabled) return;
    ObstacleBox next = record.box;
    next.enabled = enabled;
    impl_->change(record, next, "setObstacleEnabled");
}

const ObstacleBox& NavWorld::obstacle(ObstacleId id) const {
    return impl_->obstacle(id, "obstacle").box;
}

// Answers for the mesh as last flushed, not for the wanted state: a door disabled a moment ago
// still reports true until its change is applied. An obstacle whose box met no part of the mesh to
// cut reports false though it is enabled.
bool NavWorld::obstacleCarvesMesh(ObstacleId id) const {
    const ObstacleRecord& record = impl_->obstacle(id, "obstacleCarvesMesh");
    if (record.area != 0) return impl_->runtime && impl_->runtime->areaCut(record.area);
    return !record.refs.empty();
}

void NavWorld::applyObstacleChanges() {
    impl_->applyObstacles();
}

// --- Queries -------------------------------------------------------------------------------------

NavPath NavWorld::findPath(const glm::vec3& from, const glm::vec3& to) const {
    requireFinite(from, "findPath", "start");
    requireFinite(to, "findPath", "end");
    NavPath result;
    if (!impl_->runtime) return result;
    const NavMeshRuntime& rt = *impl_->runtime;

    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {to.x, to.y, to.z};
    float start[3];
    float end[3];
    const dtPolyRef startRef = rt.nearestPoly(a, impl_->snap, start);
    const dtPolyRef endRef = rt.nearestPoly(b, impl_->snap, end);
    if (startRef == 0 || endRef == 0) return result;

    dtPolyRef polys[kMaxPathPolys];
    bool partial = false;
    float pathEnd[3];
    const int count = rt.planPath(startRef, start, endRef, end, polys, kMaxPathPolys, pathEnd, &partial);
    if (count == 0) return result;

    result.status = partial ? PathStatus::Partial : PathStatus::Complete;
    // Only the two ends are passed, as the runtime works on the corridor from its last planPath();
    // no other plan may come between the two calls. pathEnd, not end, is used because a partial
    // path stops short of the goal.
    rt.straightenLastPath(start, pathEnd, result.corners);
    return result;
}

std::optional<glm::vec3> NavWorld::nearestPoint(const glm::vec3& point, float maxDistance) const {
    requireFinite(point, "nearestPoint", "point");
    if (!finite(maxDistance) || maxDistance < 0.0f) {
        throw NavError("nearestPoint: distance " + std::to_string(maxDistance) +
                       " must be finite and not negative");
    }
    if (!impl_->runtime) return std::nullopt;
    const float p[3] = {point.x, point.y, point.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float nearest[3];
    if (impl_->runtime->nearestPoly(p, extents, nearest) == 0) return std::nullopt;
    const glm::vec3 found{nearest[0], nearest[1], nearest[2]};
    // The search covers a cube, whose corners lie further off than maxDistance. With a distance of
    // 1, a point 0.9 away on both x and z is inside the cube but about 1.27 away, and is turned
    // down here.
    if (glm::distance(found, point) > maxDistance) return std::nullopt;
    return found;
}

bool NavWorld::isOnMesh(const glm::vec3& point, float verticalTolerance) const {
    requireFinite(point, "isOnMesh", "point");
    if (!finite(verticalTolerance) || verticalTolerance < 0.0f) {
        throw NavError("isOnMesh: tolerance " + std::to_string(verticalTolerance) +
                       " must be finite and not negative");
    }
    if (!impl_->runtime) return false;
    const NavMeshRuntime& rt = *impl_->runtime;
    // Points on a polygon's border count: agents walk along borders (path corners are mesh vertices)
    // and stop on them at the edge of the mesh.
    constexpr float kBorder = 1.0e-3f;
    const float p[3] = {point.x, point.y, point.z};
    const float extents[3] = {kBorder, verticalTolerance, kBorder};
    constexpr int kMaxPolys = 32;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    // Gathers up to kMaxPolys polygons whose bounds meet the thin search box. Meeting the bounds
    // does not mean the point lies on the polygon, so each candidate is measured below.
    rt.query().queryPolygons(p, extents, &rt.filter(), polys, &count, kMaxPolys);
    for (int i = 0; i < count; ++i) {
        float closest[3];
        bool over = false;
        if (dtStatusFailed(rt.query().closestPointOnPoly(polys[i], p, closest, &over))) continue;
        const float dx = closest[0] - point.x;
        const float dz = closest[2] - point.z;
        // The point must lie over the polygon, or within a millimetre of its edge seen from above,
        // and the surface height there must be within the tolerance. The sideways distance is
        // compared squared, which saves a root.
        if ((over || dx * dx + dz * dz <= kBorder * kBorder) &&
            std::fabs(closest[1] - point.y) <= verticalTolerance) {
            return true;
        }
    }
    return false;
}

// --- Agents --------------------------------------------------------------------------------------

AgentId NavWorld::addAgent(const glm::vec3& position, const AgentParams& params) {
    requireFinite(position, "addAgent", "position");
    validateParams(params, "addAgent");
    auto follower = std::make_unique<PathFollower>(params, position);
    // The runtime pointer is null before the first build. The agent is added whether or not it
    // landed on the mesh; agentOnMesh() tells which, and a later build hands it the new mesh.
    follower->place(impl_->runtime.get(), position, impl_->snap);
    const AgentId id{impl_->nextAgent++};
    impl_->agents.emplace(id.value, std::move(follower));
    return id;
}

void NavWorld::removeAgent(AgentId id) {
    // Called only for its check: erase() would silently ignore an unknown handle, while this
    // throws.
    impl_->agent(id, "removeAgent");
    impl_->agents.erase(id.value);
}

bool NavWorld::hasAgent(AgentId id) const {
    return impl_->agents.count(id.value) != 0;
}

bool NavWorld::warpAgent(AgentId id, const glm::vec3& position) {
    PathFollower& agent = impl_->agent(id, "warpAgent");
    requireFinite(position, "warpAgent", "position");
    agent.place(impl_->runtime.get(), position, impl_->snap);
    return agent.onMesh();
}

bool NavWorld::setDestination(AgentId id, const glm::vec3& destination) {
    PathFollower& agent = impl_->agent(id, "setDestination");
    requireFinite(destination, "setDestination", "destination");
    return agent.requestDestination(impl_->runtime.get(), destination, impl_->snap);
}

void NavWorld::resetPath(AgentId id) {
    impl_->agent(id, "resetPath").clearDestination();
}

void NavWorld::setAgentParams(AgentId id, const AgentParams& params) {
    PathFollower& agent = impl_->agent(id, "setAgentParams");
    validateParams(params, "setAgentParams");
    agent.setParams(params);
}

const AgentParams& NavWorld::agentParams(AgentId id) const {
    return impl_->agent(id, "agentParams").params();
}

void NavWorld::setAgentSpeed(AgentId id, float speed) {
    // Works on a copy, so a refused speed leaves the agent's tuning as it was; the stopping
    // distance below is set the same way.
    AgentParams p = impl_->agent(id, "setAgentSpeed").params();
    p.speed = speed;
    validateParams(p, "setAgentSpeed");
    impl_->agent(id, "setAgentSpeed").setParams(p);
}

void NavWorld::setAgentStoppingDistance(AgentId id, float stoppingDistance) {
    AgentParams p = impl_->agent(id, "setAgentStoppingDistance").params();
    p.stoppingDistance = stoppingDistance;
    validateParams(p, "setAgentStoppingDistance");
    impl_->agent(id, "setAgentStoppingDistance").setParams(p);
}

void NavWorld::setAgentEnabled(AgentId id, bool enabled) {
    impl_->agent(id, "setAgentEnabled").setEnabled(enabled);
}

bool NavWorld::agentEnabled(AgentId id) const {
    return impl_->agent(id, "agentEnabled").enabled();
}

void NavWorld::setAgentYaw(AgentId id, float yawDegrees) {
    PathFollower& agent = impl_->agent(id, "setAgentYaw");
    if (!finite(yawDegrees)) throw NavError("setAgentYaw: yaw is not finite");
    agent.setYaw(yawDegrees);
}

glm::vec3 NavWorld::agentPosition(AgentId id) const {
    return impl_->agent(id, "agentPosition").position();
}
glm::vec3 NavWorld::agentVelocity(AgentId id) const {
    return impl_->agent(id, "agentVelocity").velocity();
}
float NavWorld::agentYaw(AgentId id) const {
    return impl_->agent(id, "agentYaw").yaw();
}
glm::vec3 NavWorld::agentForward(AgentId id) const {
    return impl_->agent(id, "agentForward").forward();
}
bool NavWorld::agentOnMesh(AgentId id) const {
    return impl_->agent(id, "agentOnMesh").onMesh();
}
std::optional<glm::vec3> NavWorld::agentDestination(AgentId id) const {
    return impl_->agent(id, "agentDestination").destination();
}
bool NavWorld::pathPending(AgentId id) const {
    return impl_->agent(id, "pathPending").pathPending();
}
PathStatus NavWorld::pathStatus(AgentId id) const {
    return impl_->agent(id, "pathStatus").pathStatus();
}
bool NavWorld::agentArrived(AgentId id) const {
    return impl_->agent(id, "agentArrived").arrived();
}
float NavWorld::remainingDistance(AgentId id) const {
    return impl_->agent(id, "remainingDistance").remainingDistance(impl_->runtime.get());
}

// --- Stepping ------------------------------------------------------------------------------------

void NavWorld::update(float dt) {
    if (!finite(dt) || dt <= 0.0f)
        throw NavError("update: step " + std::to_string(dt) + " must be above zero");
    impl_->applyObstacles();
    for (auto& entry : impl_->agents)
        entry.second->step(impl_->runtime.get(), dt, impl_->snap);
}

} // namespace wendra::nav
