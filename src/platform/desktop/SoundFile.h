#pragma once
// Recordings shipped under assets/audio, read into samples for the mixer: WAV through SDL, Ogg
// Vorbis through stb_vorbis. More than two channels fold down to stereo.
#include "platform/desktop/ClipSamples.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wendra {

class SoundFile {
public:
    static std::optional<ClipSamples> load(const std::filesystem::path& file, std::string& error);
};

} // namespace wendra
