/*
 * Connects the mixer to an SDL output stream of stereo floats. Opening asks for 48000 Hz first
 * and, if the device runs at another rate, rebuilds the mixer for that rate and opens again.
 * Because of that swap, a mixer reference taken before opening may no longer be valid afterwards.
 */
#include "platform/desktop/internal/AudioDevice.h"

#include <SDL.h>

namespace wendra {

namespace {
void callback(void* user, Uint8* stream, int bytes) {
    // A frame is two floats, 8 bytes, so a 4096 byte buffer asks for 512 frames.
    static_cast<MixEngine*>(user)->mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}
} // namespace

AudioDevice::~AudioDevice() {
    if (device_) {
        // Closing ends the callbacks while mixer_, which they use, still exists; members are
        // destroyed after this body.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound: ") + SDL_GetError();
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512; // about 10 ms: footsteps land with the feet
    want.callback = callback;
    want.userdata = mixer_.get();
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        // Copied first, since later SDL calls may overwrite the error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return "no sound device could be opened: " + why;
    }
    if (have.freq != 48000) {
        // A device opens paused, so no callback has run yet with the mixer about to be replaced.
        SDL_CloseAudioDevice(device_);
        mixer_ = std::make_unique<MixEngine>(have.freq);
        want.freq = have.freq;
        want.userdata = mixer_.get();
        // No changes are allowed this time, so SDL converts if needed and the callback gets
        // exactly the format the mixer was built for.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) return std::string("no sound device could be opened: ") + SDL_GetError();
    }
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

void AudioDevice::pause(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

} // namespace wendra
