#include "platform/desktop/internal/AudioDevice.h"

#include <SDL.h>

namespace wendra {

void AudioDevice::callback(void* user, Uint8* stream, int bytes) {
    auto* d = static_cast<AudioDevice*>(user);
    const int frames = bytes / int(2 * sizeof(float));
    if (d->spatial_)
        d->spatial_->mix(reinterpret_cast<float*>(stream), frames);
    else
        d->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

void AudioDevice::update(std::vector<MixEngine::Target> targets) {
    if (spatial_)
        spatial_->update(targets);
    else
        mixer_->update(std::move(targets));
}

AudioDevice::~AudioDevice() {
    if (device_) {
        // Closing ends the callbacks while mixer_, which they use, still exists; members are
        // destroyed after this body.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string AudioDevice::open(bool hrtf) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound: ") + SDL_GetError();
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512; // about 10 ms: footsteps land with the feet
    want.callback = callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return "no sound device could be opened: " + why;
    }
    if (have.freq != 48000) {
        // A device opens paused, so no callback has run yet with the mixer about to be replaced.
        SDL_CloseAudioDevice(device_);
        mixer_ = std::make_unique<MixEngine>(have.freq);
        want.freq = have.freq;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) return std::string("no sound device could be opened: ") + SDL_GetError();
    }
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    // OpenAL renders into SDL's stream through its loopback device, so whatever SDL plays on (a
    // sound card, the dummy or disk drivers of the tests) hears the sounds placed in 3-D. The
    // device is still paused: no callback runs while the mixer is chosen.
    std::string why;
    spatial_ = SpatialMixer::open({have.freq, hrtf}, why);
    if (spatial_) {
        const SpatialMixer::Features& f = spatial_->features();
        spatialNote_ =
            "spatial sound through OpenAL: HRTF " + f.hrtfStatus + ", " +
            (f.efx ? "muffling and room reverbs" : "no effects extension, so no muffling or reverbs");
    } else {
        spatialNote_ = why + "; sounds are panned in stereo";
    }
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

void AudioDevice::pause(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

} // namespace wendra
