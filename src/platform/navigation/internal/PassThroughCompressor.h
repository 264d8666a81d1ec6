#pragma once
// The tile cache insists on a compressor. Our tiles are small and few, and rebuild speed matters more
// than memory, so layers are stored as they are.
#include <DetourTileCacheBuilder.h>

namespace wendra::nav::internal {

class PassThroughCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

} // namespace wendra::nav::internal
