#pragma once
// Detour's queries skip polygons whose flags are zero, and the tile cache leaves them zero, so every
// rebuilt tile passes through here to be marked walkable, and the doorways cut out of the mesh
// that are shut off now are marked so again.
#include <DetourTileCache.h>
#include <array>

namespace wendra::nav::internal {

// The single polygon flag of the mesh: walkable ground. Queries include every flag ("all areas").
inline constexpr unsigned short kWalkableFlag = 0x01;
// A doorway's polygon while its obstacle cuts: the queries leave it out.
inline constexpr unsigned short kCutFlag = 0x02;

class WalkableFlagsProcess final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
    // By area: whether its polygons are cut off now.
    std::array<bool, 64> cut{};
};

} // namespace wendra::nav::internal
