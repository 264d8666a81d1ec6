#pragma once
// Detour's queries skip polygons whose flags are zero, and the tile cache leaves them zero, so every
// rebuilt tile passes through here to be marked walkable.
#include <DetourTileCache.h>

namespace wendra::nav::internal {

// The single polygon flag of the mesh: walkable ground. Queries include every flag ("all areas").
inline constexpr unsigned short kWalkableFlag = 0x01;

class WalkableFlagsProcess final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

} // namespace wendra::nav::internal
