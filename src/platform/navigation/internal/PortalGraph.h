#pragma once
// Path search over the doorways between polygons. Detour's own search walks tiles and links for every
// step and re-opens polygons as entry points move; on a three-storey house that costs tens of
// microseconds a path. Here the mesh is flattened once per change into a graph whose nodes are the
// shared edges (portals) between neighbouring polygons, weighted by the distance between their
// midpoints, and searched with A* on plain arrays.
//
// The straight-line estimate is poor between storeys (the stairs may be at the far end of the house),
// so the search also uses landmarks: distances from a few far-apart portals, worked out once per
// change. Their differences are lower bounds of the real distance, which keeps A* exact while it
// heads for the stairs instead of flooding the floor.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <cstdint>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace wendra::nav::internal {

class PortalGraph {
public:
    // Re-reads every tile. Called after the mesh is built and whenever tiles were rebuilt. After a
    // rebuild of a few tiles (an obstacle cut or given back) the landmarks are kept: the portals
    // of the tiles left alone keep their distances, and those of rebuilt tiles go without, so the
    // search there leans on the straight line. Placing them afresh costs a search of the whole
    // mesh per landmark, several times what rebuilding a door's tiles does.
    void rebuild(const dtNavMesh& mesh, bool keepLandmarks = false);

    // Corridor of polygons from start to goal (points on startRef and goalRef) into path, at most
    // maxPath long; returns its length, 0 when there is none. When the goal cannot be reached the
    // corridor leads to the reachable point closest to it. end receives where the corridor ends.
    int findCorridor(const dtNavMeshQuery& query, dtPolyRef startRef, const float* start, dtPolyRef goalRef,
                     const float* goal, dtPolyRef* path, int maxPath, float* end, bool* partial);

    // The corners of the shortest line from start to end through the portals of the corridor found
    // last (a funnel pull, as Detour does it), start and end included.
    void straighten(const float* start, const float* end, std::vector<glm::vec3>& corners) const;

    // A polygon the search may not enter (a doorway shut off by its flags), or may again. The graph
    // keeps its portals and its landmarks: distances over the whole mesh are never longer than
    // those around a shut doorway, so they stay lower bounds and the search stays exact.
    void setBlocked(dtPolyRef ref, bool blocked);

    int polygonCount() const { return static_cast<int>(polyRefs_.size()); }
    int portalCount() const { return static_cast<int>(portalA_.size()); }

private:
    static constexpr int kLandmarks = 8;

    struct Edge {
        int to;     // portal reached
        float cost; // distance between the portals' midpoints
    };
    struct Crossing {
        int portal;
        bool fromB; // crossed from its B side to its A side
    };

    int indexOf(dtPolyRef ref) const;
    int indexOfLinked(dtPolyRef ref) const;
    void placeLandmarks();
    void distancesFrom(int source, std::vector<float>& out);
    float estimate(int portal, const float* goal) const;
    void push(int node, float g, int parent, int via, const float* goal);
    int reconstruct(int startPoly, int lastPortal, dtPolyRef* path, int maxPath);

    const dtNavMesh* mesh_ = nullptr;
    std::vector<int> tileBase_;         // first dense polygon index of each tile slot
    std::vector<dtPolyRef> polyRefs_;   // dense polygon index -> reference
    std::vector<std::uint8_t> blocked_; // per dense polygon index
    std::vector<int> polyPortalStart_;  // CSR: portals around each polygon
    std::vector<int> polyPortals_;
    std::vector<int> portalA_, portalB_; // the two polygons of each portal
    std::vector<float> portalMid_;       // x, y, z per portal
    std::vector<float> portalEnds_;      // left and right ends crossing from A to B, then from B to A
    std::vector<int> edgeStart_;         // CSR: edges leaving each portal
    std::vector<int> edgeSplit_;         // where a portal's edges across B begin
    std::vector<Edge> edges_;
    int landmarks_ = 0;
    std::vector<float> landmarkDistance_; // kLandmarks per portal; infinity where unreachable
    float goalLandmark_[kLandmarks] = {}; // distances from each landmark to the current goal
    // The landmark distances of the graph before a rebuild, by its portals' polygon references.
    std::vector<std::pair<std::uint64_t, std::size_t>> keptKeys_;
    std::vector<float> keptDistance_;

    // Search state, stamped per query so nothing is cleared between queries.
    std::uint32_t stamp_ = 0;
    std::vector<std::uint32_t> seen_;
    std::vector<std::uint8_t> closed_;
    std::vector<float> g_;
    std::vector<float> h_;
    std::vector<int> parent_;            // previous portal, -1 for one reached straight from the start
    std::vector<std::uint8_t> enteredB_; // the search crossed the portal into its B polygon
    std::vector<std::pair<float, int>> open_;
    std::vector<std::uint32_t> polySeen_;
    std::vector<int> chain_;
    std::vector<Crossing> crossings_; // of the corridor found last
};

} // namespace wendra::nav::internal
