#include "platform/navigation/internal/PortalGraph.h"

#include "platform/navigation/internal/WalkableFlagsProcess.h"

#include <DetourCommon.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace wendra::nav::internal {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float distance(const float* a, const float* b) {
    const float dx = a[0] - b[0];
    const float dy = a[1] - b[1];
    const float dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Min-heap order on the estimated total, then on the node, so equal estimates pop the same way on
// every run.
struct Later {
    bool operator()(const std::pair<float, int>& a, const std::pair<float, int>& b) const {
        return a.first > b.first || (a.first == b.first && a.second > b.second);
    }
};

} // namespace

void PortalGraph::rebuild(const dtNavMesh& mesh, bool keepLandmarks) {
    // A portal is known again by the references of its two polygons, which only a rebuilt tile
    // changes.
    auto key = [](dtPolyRef a, dtPolyRef b) { return (std::uint64_t(a) << 32) | std::uint64_t(b); };
    std::vector<std::pair<std::uint64_t, std::size_t>>& before = keptKeys_;
    std::vector<float>& keptDistance = keptDistance_;
    const bool keep = keepLandmarks && landmarks_ > 0;
    before.clear();
    if (keep) {
        for (std::size_t p = 0; p < portalA_.size(); ++p)
            before.emplace_back(key(polyRefs_[static_cast<std::size_t>(portalA_[p])],
                                    polyRefs_[static_cast<std::size_t>(portalB_[p])]),
                                p);
        std::sort(before.begin(), before.end());
        keptDistance.swap(landmarkDistance_);
    }
    mesh_ = &mesh;
    tileBase_.assign(static_cast<std::size_t>(mesh.getMaxTiles()), -1);
    polyRefs_.clear();
    blocked_.clear();
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (tile == nullptr || tile->header == nullptr) continue;
        tileBase_[static_cast<std::size_t>(t)] = static_cast<int>(polyRefs_.size());
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            polyRefs_.push_back(base | static_cast<dtPolyRef>(p));
            blocked_.push_back((tile->polys[p].flags & kCutFlag) != 0 ? 1 : 0);
        }
    }

    // A portal needs links both ways: the corridor walk later crosses it from either side.
    auto linksBack = [&mesh](dtPolyRef from, dtPolyRef to) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(from, &tile, &poly);
        for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            if (tile->links[l].ref == to) return true;
        }
        return false;
    };
    portalA_.clear();
    portalB_.clear();
    portalMid_.clear();
    portalEnds_.clear();
    // Portals are made from their A side, so those of each polygon as A form one run.
    std::vector<int> madeFrom(polyRefs_.size() + 1, 0);
    // Portal ends from one polygon's link: its shared edge as the polygon winds it (left, then right),
    // or at a tile border the part of it the neighbour overlaps, exactly as Detour reports them.
    auto linkEnds = [](const dtMeshTile* tile, const dtPoly* poly, const dtLink& link, float* left,
                       float* right) {
        const float* v0 = &tile->verts[poly->verts[link.edge] * 3];
        const float* v1 = &tile->verts[poly->verts[(link.edge + 1) % poly->vertCount] * 3];
        dtVcopy(left, v0);
        dtVcopy(right, v1);
        if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
            dtVlerp(left, v0, v1, static_cast<float>(link.bmin) / 255.0f);
            dtVlerp(right, v0, v1, static_cast<float>(link.bmax) / 255.0f);
        }
    };
    for (std::size_t i = 0; i < polyRefs_.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(polyRefs_[i], &tile, &poly);
        madeFrom[i] = static_cast<int>(portalA_.size());
        madeFrom[i + 1] = madeFrom[i];
        if (poly->getType() != DT_POLYTYPE_GROUND) continue;
        for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            const dtLink& link = tile->links[l];
            const int j = indexOfLinked(link.ref);
            if (j < 0 || j == static_cast<int>(i) || !linksBack(link.ref, polyRefs_[i])) continue;
            float ends[6];
            linkEnds(tile, poly, link, ends, ends + 3);
            float mid[3];
            dtVlerp(mid, ends, ends + 3, 0.5f);
            if (j < static_cast<int>(i)) {
                // The way back over a portal made from the other side: the one of that pair nearest.
                int match = -1;
                float best = kInfinity;
                for (int q = madeFrom[static_cast<std::size_t>(j)];
                     q < madeFrom[static_cast<std::size_t>(j) + 1]; ++q) {
                    if (portalB_[static_cast<std::size_t>(q)] != static_cast<int>(i)) continue;
                    const float d = dtVdistSqr(mid, &portalMid_[static_cast<std::size_t>(q) * 3]);
                    if (d < best) {
                        best = d;
                        match = q;
                    }
                }
                if (match >= 0)
                    std::copy(ends, ends + 6, &portalEnds_[static_cast<std::size_t>(match) * 12 + 6]);
                continue;
            }
            // Two links between the same pair (an edge split at a tile border) stay two portals.
            portalA_.push_back(static_cast<int>(i));
            portalB_.push_back(j);
            portalMid_.insert(portalMid_.end(), mid, mid + 3);
            // Crossing from B the ends swap sides; replaced by B's own view when its link is read.
            portalEnds_.insert(portalEnds_.end(), ends, ends + 6);
            portalEnds_.insert(portalEnds_.end(), ends + 3, ends + 6);
            portalEnds_.insert(portalEnds_.end(), ends, ends + 3);
        }
        madeFrom[i + 1] = static_cast<int>(portalA_.size());
    }
    // Portals around each polygon, by counting and then filling.
    polyPortalStart_.assign(polyRefs_.size() + 1, 0);
    for (std::size_t p = 0; p < portalA_.size(); ++p) {
        ++polyPortalStart_[static_cast<std::size_t>(portalA_[p]) + 1];
        ++polyPortalStart_[static_cast<std::size_t>(portalB_[p]) + 1];
    }
    for (std::size_t i = 0; i < polyRefs_.size(); ++i)
        polyPortalStart_[i + 1] += polyPortalStart_[i];
    polyPortals_.assign(static_cast<std::size_t>(polyPortalStart_.back()), 0);
    std::vector<int> fill(polyPortalStart_.begin(), polyPortalStart_.end() - 1);
    for (std::size_t p = 0; p < portalA_.size(); ++p) {
        polyPortals_[static_cast<std::size_t>(fill[static_cast<std::size_t>(portalA_[p])]++)] =
            static_cast<int>(p);
        polyPortals_[static_cast<std::size_t>(fill[static_cast<std::size_t>(portalB_[p])]++)] =
            static_cast<int>(p);
    }

    // Portals around one polygon are joined pairwise: walking across the polygon from one to another.
    // A portal's edges across its A polygon come first, then those across B.
    const std::size_t portals = portalA_.size();
    edgeStart_.assign(portals + 1, 0);
    edgeSplit_.assign(portals, 0);
    edges_.clear();
    for (std::size_t p = 0; p < portals; ++p) {
        edgeStart_[p] = static_cast<int>(edges_.size());
        for (int via : {portalA_[p], portalB_[p]}) {
            if (via == portalB_[p]) edgeSplit_[p] = static_cast<int>(edges_.size());
            const auto v = static_cast<std::size_t>(via);
            for (int k = polyPortalStart_[v]; k < polyPortalStart_[v + 1]; ++k) {
                const int q = polyPortals_[static_cast<std::size_t>(k)];
                if (q == static_cast<int>(p)) continue;
                edges_.push_back(
                    {q, distance(&portalMid_[p * 3], &portalMid_[static_cast<std::size_t>(q) * 3])});
            }
        }
    }
    edgeStart_[portals] = static_cast<int>(edges_.size());

    // Read only where this query's stamp says they were written; the stamps start afresh.
    seen_.assign(portals, 0);
    closed_.resize(portals);
    g_.resize(portals);
    h_.resize(portals);
    parent_.resize(portals);
    enteredB_.resize(portals);
    polySeen_.assign(polyRefs_.size(), 0);
    stamp_ = 0;
    crossings_.clear();
    if (!keep) {
        placeLandmarks();
        return;
    }
    landmarkDistance_.assign(portals * kLandmarks, kInfinity);
    for (std::size_t p = 0; p < portals; ++p) {
        const std::uint64_t k = key(polyRefs_[static_cast<std::size_t>(portalA_[p])],
                                    polyRefs_[static_cast<std::size_t>(portalB_[p])]);
        auto it = std::lower_bound(before.begin(), before.end(), std::pair{k, std::size_t(0)});
        if (it == before.end() || it->first != k) continue;
        std::copy_n(&keptDistance[it->second * kLandmarks], kLandmarks, &landmarkDistance_[p * kLandmarks]);
    }
}

void PortalGraph::setBlocked(dtPolyRef ref, bool blocked) {
    const int i = indexOf(ref);
    if (i >= 0) blocked_[static_cast<std::size_t>(i)] = blocked ? 1 : 0;
}

int PortalGraph::indexOfLinked(dtPolyRef ref) const {
    // A link's reference is one the mesh made itself: no need to ask whether it is valid.
    unsigned int salt = 0;
    unsigned int tile = 0;
    unsigned int poly = 0;
    mesh_->decodePolyId(ref, salt, tile, poly);
    if (tile >= tileBase_.size() || tileBase_[tile] < 0) return -1;
    return tileBase_[tile] + static_cast<int>(poly);
}

int PortalGraph::indexOf(dtPolyRef ref) const {
    if (mesh_ == nullptr || !mesh_->isValidPolyRef(ref)) return -1;
    unsigned int salt = 0;
    unsigned int tile = 0;
    unsigned int poly = 0;
    mesh_->decodePolyId(ref, salt, tile, poly);
    if (tile >= tileBase_.size() || tileBase_[tile] < 0) return -1;
    return tileBase_[tile] + static_cast<int>(poly);
}

void PortalGraph::distancesFrom(int source, std::vector<float>& out) {
    // Dijkstra with the search's own rule: from a portal, only on across the polygon it was entered
    // into (the source itself leads both ways). The distances are the same, for half the work.
    out.assign(portalA_.size(), kInfinity);
    enteredB_.assign(portalA_.size(), 0);
    open_.clear();
    out[static_cast<std::size_t>(source)] = 0.0f;
    open_.emplace_back(0.0f, source);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Later{});
        const auto [d, node] = open_.back();
        open_.pop_back();
        const auto n = static_cast<std::size_t>(node);
        if (d > out[n]) continue;
        int first = edgeStart_[n];
        int last = edgeStart_[n + 1];
        if (node != source) {
            first = enteredB_[n] != 0 ? edgeSplit_[n] : edgeStart_[n];
            last = enteredB_[n] != 0 ? edgeStart_[n + 1] : edgeSplit_[n];
        }
        const int via = enteredB_[n] != 0 ? portalB_[n] : portalA_[n];
        for (int k = first; k < last; ++k) {
            const Edge& edge = edges_[static_cast<std::size_t>(k)];
            const auto to = static_cast<std::size_t>(edge.to);
            const float next = d + edge.cost;
            if (next < out[to]) {
                out[to] = next;
                // The polygon crossed to get there decides the way on from it.
                const int crossed = node == source ? (k < edgeSplit_[n] ? portalA_[n] : portalB_[n]) : via;
                enteredB_[to] = portalA_[to] == crossed ? 1 : 0;
                open_.emplace_back(next, edge.to);
                std::push_heap(open_.begin(), open_.end(), Later{});
            }
        }
    }
}

void PortalGraph::placeLandmarks() {
    landmarks_ = 0;
    landmarkDistance_.assign(portalA_.size() * kLandmarks, kInfinity);
    if (portalA_.empty()) return;

    // Landmarks go in the largest connected part of the mesh (the house, not a table top), spread by
    // taking each time the portal farthest from those already chosen. The first is simply the first
    // portal of that part; it is the later ones that reach the ends of the house.
    std::vector<int> part(portalA_.size(), -1);
    int largest = 0;
    std::size_t largestSize = 0;
    std::vector<int> stack;
    for (std::size_t p = 0; p < portalA_.size(); ++p) {
        if (part[p] >= 0) continue;
        std::size_t size = 0;
        part[p] = static_cast<int>(p);
        stack.assign(1, static_cast<int>(p));
        while (!stack.empty()) {
            const auto n = static_cast<std::size_t>(stack.back());
            stack.pop_back();
            ++size;
            for (int k = edgeStart_[n]; k < edgeStart_[n + 1]; ++k) {
                const auto to = static_cast<std::size_t>(edges_[static_cast<std::size_t>(k)].to);
                if (part[to] < 0) {
                    part[to] = static_cast<int>(p);
                    stack.push_back(static_cast<int>(to));
                }
            }
        }
        if (size > largestSize) {
            largestSize = size;
            largest = static_cast<int>(p);
        }
    }

    std::vector<float> nearest(portalA_.size(), kInfinity);
    std::vector<float> d;
    auto farthest = [&](const std::vector<float>& score) {
        int best = largest;
        for (std::size_t p = 0; p < score.size(); ++p) {
            if (part[p] == largest && score[p] > score[static_cast<std::size_t>(best)])
                best = static_cast<int>(p);
        }
        return best;
    };
    int next = largest;
    for (int k = 0; k < kLandmarks && static_cast<std::size_t>(k) < largestSize; ++k) {
        distancesFrom(next, d);
        for (std::size_t p = 0; p < d.size(); ++p) {
            landmarkDistance_[p * kLandmarks + static_cast<std::size_t>(k)] = d[p];
            nearest[p] = std::min(nearest[p], d[p]);
        }
        ++landmarks_;
        next = farthest(nearest);
    }
}

float PortalGraph::estimate(int portal, const float* goal) const {
    const auto p = static_cast<std::size_t>(portal);
    float h = 0.0f;
    const float* d = &landmarkDistance_[p * kLandmarks];
    for (int k = 0; k < landmarks_; ++k) {
        // A landmark that cannot reach both ends says nothing about their distance.
        if (d[k] == kInfinity || goalLandmark_[k] == kInfinity) continue;
        h = std::max(h, std::fabs(goalLandmark_[k] - d[k]));
    }
    // The straight line is a bound too; its square root is only needed when it is the larger one.
    const float* m = &portalMid_[p * 3];
    const float dx = m[0] - goal[0];
    const float dy = m[1] - goal[1];
    const float dz = m[2] - goal[2];
    const float straight = dx * dx + dy * dy + dz * dz;
    return straight > h * h ? std::sqrt(straight) : h;
}

void PortalGraph::push(int node, float g, int parent, int via, const float* goal) {
    const auto n = static_cast<std::size_t>(node);
    const int into = portalA_[n] == via ? portalB_[n] : portalA_[n];
    if (blocked_[static_cast<std::size_t>(into)] != 0) return;
    if (seen_[n] == stamp_) {
        if (closed_[n] != 0 || g >= g_[n]) return;
    } else {
        seen_[n] = stamp_;
        closed_[n] = 0;
        h_[n] = estimate(node, goal);
    }
    g_[n] = g;
    parent_[n] = parent;
    enteredB_[n] = portalA_[n] == via ? 1 : 0;
    open_.emplace_back(g + h_[n], node);
    std::push_heap(open_.begin(), open_.end(), Later{});
}

int PortalGraph::reconstruct(int startPoly, int lastPortal, dtPolyRef* path, int maxPath) {
    chain_.clear();
    for (int p = lastPortal; p >= 0; p = parent_[static_cast<std::size_t>(p)])
        chain_.push_back(p);
    if (static_cast<int>(chain_.size()) + 1 > maxPath) return 0;
    std::reverse(chain_.begin(), chain_.end());
    crossings_.clear();
    path[0] = polyRefs_[static_cast<std::size_t>(startPoly)];
    int count = 1;
    for (int p : chain_) {
        const auto i = static_cast<std::size_t>(p);
        const bool intoB = enteredB_[i] != 0;
        crossings_.push_back({p, !intoB});
        path[count++] = polyRefs_[static_cast<std::size_t>(intoB ? portalB_[i] : portalA_[i])];
    }
    return count;
}

int PortalGraph::findCorridor(const dtNavMeshQuery& query, dtPolyRef startRef, const float* start,
                              dtPolyRef goalRef, const float* goal, dtPolyRef* path, int maxPath, float* end,
                              bool* partial) {
    crossings_.clear();
    const int startPoly = indexOf(startRef);
    const int goalPoly = indexOf(goalRef);
    if (startPoly < 0 || goalPoly < 0 || maxPath < 1) return 0;
    *partial = false;
    if (startPoly == goalPoly) {
        path[0] = startRef;
        dtVcopy(end, goal);
        return 1;
    }
    if (++stamp_ == 0) { // wrapped: forget every old stamp
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(polySeen_.begin(), polySeen_.end(), 0u);
        stamp_ = 1;
    }

    const auto portalsOf = [this](int poly) {
        return std::pair{polyPortalStart_[static_cast<std::size_t>(poly)],
                         polyPortalStart_[static_cast<std::size_t>(poly) + 1]};
    };
    // Landmark distances to the goal itself: through the cheapest portal of its polygon.
    for (int k = 0; k < landmarks_; ++k) {
        float best = kInfinity;
        for (auto [i, e] = portalsOf(goalPoly); i < e; ++i) {
            const auto q = static_cast<std::size_t>(polyPortals_[static_cast<std::size_t>(i)]);
            best = std::min(best, landmarkDistance_[q * kLandmarks + static_cast<std::size_t>(k)] +
                                      distance(&portalMid_[q * 3], goal));
        }
        goalLandmark_[k] = best;
    }

    open_.clear();
    for (auto [k, e] = portalsOf(startPoly); k < e; ++k) {
        const int p = polyPortals_[static_cast<std::size_t>(k)];
        push(p, distance(start, &portalMid_[static_cast<std::size_t>(p) * 3]), -1, startPoly, goal);
    }

    // The goal is reached from any portal of its polygon; with an exact estimate the first such
    // portal taken off the queue is the best.
    int arrival = -1;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Later{});
        const auto [f, node] = open_.back();
        open_.pop_back();
        const auto n = static_cast<std::size_t>(node);
        if (closed_[n] != 0 || f > g_[n] + h_[n]) continue; // superseded entry
        closed_[n] = 1;
        const int entered = enteredB_[n] != 0 ? portalB_[n] : portalA_[n];
        if (entered == goalPoly) {
            arrival = node;
            break;
        }
        // Only on across the polygon just entered: turning back over the same polygon is never
        // shorter than having gone straight from the portal before (distances obey the triangle rule).
        const int first = enteredB_[n] != 0 ? edgeSplit_[n] : edgeStart_[n];
        const int last = enteredB_[n] != 0 ? edgeStart_[n + 1] : edgeSplit_[n];
        for (int k = first; k < last; ++k) {
            const Edge& edge = edges_[static_cast<std::size_t>(k)];
            push(edge.to, g_[n] + edge.cost, node, entered, goal);
        }
    }
    if (arrival >= 0) {
        dtVcopy(end, goal);
        return reconstruct(startPoly, arrival, path, maxPath);
    }

    // Unreachable: every polygon reachable from the start has been entered by the search. Stop at
    // the one holding the point nearest the goal, entered through its cheapest reached portal.
    *partial = true;
    float bestDistance = kInfinity;
    int bestPoly = -1;
    int entry = -1;
    auto consider = [&](int poly, int through) {
        const auto i = static_cast<std::size_t>(poly);
        if (polySeen_[i] == stamp_) return;
        polySeen_[i] = stamp_;
        float point[3];
        if (dtStatusFailed(query.closestPointOnPoly(polyRefs_[i], goal, point, nullptr))) return;
        const float d = dtVdistSqr(point, goal);
        if (d < bestDistance) {
            bestDistance = d;
            bestPoly = poly;
            entry = through;
            dtVcopy(end, point);
        }
    };
    consider(startPoly, -1);
    std::vector<int> reached;
    for (std::size_t p = 0; p < seen_.size(); ++p) {
        if (seen_[p] == stamp_) reached.push_back(static_cast<int>(p));
    }
    // In order of cost, so each polygon is first met through its cheapest portal.
    std::stable_sort(reached.begin(), reached.end(), [this](int a, int b) {
        return g_[static_cast<std::size_t>(a)] < g_[static_cast<std::size_t>(b)];
    });
    for (int p : reached) {
        const auto i = static_cast<std::size_t>(p);
        consider(enteredB_[i] != 0 ? portalB_[i] : portalA_[i], p);
    }
    if (bestPoly < 0) return 0;
    if (entry < 0) {
        path[0] = startRef;
        return 1;
    }
    return reconstruct(startPoly, entry, path, maxPath);
}

void PortalGraph::straighten(const float* start, const float* end, std::vector<glm::vec3>& corners) const {
    corners.clear();
    // Corners closer than Detour's own equality are one corner, as in Detour.
    auto append = [&corners](const float* p) {
        if (!corners.empty()) {
            const float last[3] = {corners.back().x, corners.back().y, corners.back().z};
            if (dtVequal(last, p)) return;
        }
        corners.emplace_back(p[0], p[1], p[2]);
    };
    append(start);

    // Detour's simple stupid funnel: portals as left/right ends seen in the walking direction, the
    // end point as a last portal of zero width.
    const std::size_t count = crossings_.size() + 1;
    auto portal = [&](std::size_t i, float* left, float* right) {
        if (i == crossings_.size()) {
            dtVcopy(left, end);
            dtVcopy(right, end);
            return;
        }
        const Crossing& c = crossings_[i];
        const float* ends = &portalEnds_[static_cast<std::size_t>(c.portal) * 12 + (c.fromB ? 6 : 0)];
        dtVcopy(left, ends);
        dtVcopy(right, ends + 3);
    };
    float apex[3];
    float funnelLeft[3];
    float funnelRight[3];
    dtVcopy(apex, start);
    dtVcopy(funnelLeft, start);
    dtVcopy(funnelRight, start);
    std::size_t apexIndex = 0;
    std::size_t leftIndex = 0;
    std::size_t rightIndex = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float left[3];
        float right[3];
        portal(i, left, right);
        if (i == 0) {
            // Starting on the first portal itself: nothing to pull toward yet.
            float t = 0.0f;
            if (dtDistancePtSegSqr2D(apex, left, right, t) < 0.001f * 0.001f) continue;
        }
        if (dtTriArea2D(apex, funnelRight, right) <= 0.0f) {
            if (dtVequal(apex, funnelRight) || dtTriArea2D(apex, funnelLeft, right) > 0.0f) {
                dtVcopy(funnelRight, right);
                rightIndex = i;
            } else {
                // The right side crossed over the left: the left end is a corner.
                dtVcopy(apex, funnelLeft);
                apexIndex = leftIndex;
                append(apex);
                dtVcopy(funnelLeft, apex);
                dtVcopy(funnelRight, apex);
                leftIndex = apexIndex;
                rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
        if (dtTriArea2D(apex, funnelLeft, left) >= 0.0f) {
            if (dtVequal(apex, funnelLeft) || dtTriArea2D(apex, funnelRight, left) < 0.0f) {
                dtVcopy(funnelLeft, left);
                leftIndex = i;
            } else {
                dtVcopy(apex, funnelRight);
                apexIndex = rightIndex;
                append(apex);
                dtVcopy(funnelLeft, apex);
                dtVcopy(funnelRight, apex);
                leftIndex = apexIndex;
                rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    append(end);
}

} // namespace wendra::nav::internal
