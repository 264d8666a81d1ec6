/*
 * Gives each polygon of a freshly built tile its flags: zero for the null area, so queries skip
 * it, and kWalkableFlag for the rest.
 */
#include "platform/navigation/internal/WalkableFlagsProcess.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace wendra::nav::internal {

void WalkableFlagsProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                   unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        polyFlags[i] = polyAreas[i] == DT_TILECACHE_NULL_AREA ? 0 : kWalkableFlag;
    }
}

} // namespace wendra::nav::internal
