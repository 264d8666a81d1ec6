/*
 * Turns each polygon's area into its flags: zero for the null area, otherwise walkable, with the
 * cut flag added while cut holds true for that area.
 */
#include "platform/navigation/internal/WalkableFlagsProcess.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace wendra::nav::internal {

void WalkableFlagsProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                   unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        const unsigned char area = polyAreas[i];
        if (area == DT_TILECACHE_NULL_AREA) {
            polyFlags[i] = 0;
        } else {
            // The mask keeps the index within the 64 entries of cut.
            polyFlags[i] = static_cast<unsigned short>(kWalkableFlag | (cut[area & 63] ? kCutFlag : 0));
        }
    }
}

} // namespace wendra::nav::internal
