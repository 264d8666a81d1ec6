/*
 * Loads a recording by its file extension and brings it to float samples in one or two channels.
 * WAV and Ogg Vorbis have their own decoders, and both hand their raw buffer to convert, which
 * runs it through an SDL audio stream. The decoded buffer belongs to load, which frees it after
 * conversion whether or not that worked.
 */
#include "platform/desktop/SoundFile.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <stb_vorbis.h>

namespace wendra {

namespace {

std::optional<ClipSamples> convert(const void* data, int bytes, SDL_AudioFormat format, int channels,
                                   int rate, std::string& error) {
    // Mono stays mono and stereo stays stereo; six channels become two. The rate is the same on
    // both sides, so nothing is resampled.
    int outChannels = std::min(channels, 2);
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, Uint8(channels), rate, AUDIO_F32SYS, Uint8(outChannels), rate);
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioStreamPut(stream, data, bytes);
    // Without the flush the stream may hold back its last samples while waiting for more input.
    SDL_AudioStreamFlush(stream);
    ClipSamples out;
    out.rate = rate;
    out.channels = outChannels;
    out.samples.resize(std::size_t(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    int got = SDL_AudioStreamGet(stream, out.samples.data(), int(out.samples.size() * sizeof(float)));
    SDL_FreeAudioStream(stream);
    if (got < 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Cut to what was really delivered, so no zeros trail the sound.
    out.samples.resize(std::size_t(got) / sizeof(float));
    return out;
}

} // namespace

std::optional<ClipSamples> SoundFile::load(const std::filesystem::path& file, std::string& error) {
    std::string ext = file.extension().string();
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".wav") {
        SDL_AudioSpec wavFormat{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.c_str(), &wavFormat, &buffer, &length)) {
            error = file.string() + ": " + SDL_GetError();
            return std::nullopt;
        }
        auto out = convert(buffer, int(length), wavFormat.format, wavFormat.channels, wavFormat.freq, error);
        SDL_FreeWAV(buffer);
        // convert reports the bare SDL text, so the file name is put in front here.
        if (!out) error = file.string() + ": " + error;
        return out;
    }
    if (ext == ".ogg") {
        int channels = 0, rate = 0;
        short* shorts = nullptr;
        int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &shorts);
        if (frames < 0 || !shorts || channels <= 0) {
            error = file.string() + ": not a readable Ogg Vorbis file";
            return std::nullopt;
        }
        // frames counts samples per channel: 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
        auto out =
            convert(shorts, frames * channels * int(sizeof(short)), AUDIO_S16SYS, channels, rate, error);
        std::free(shorts);
        if (!out) error = file.string() + ": " + error;
        return out;
    }
    error = file.string() + ": only WAV and Ogg Vorbis recordings are read";
    return std::nullopt;
}

} // namespace wendra
