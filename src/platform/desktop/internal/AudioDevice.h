#pragma once
// The sound device: SDL calls the mixer from its own thread whenever it wants more samples.
#include "platform/desktop/MixEngine.h"

#include <memory>
#include <string>

namespace wendra {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default device (SDL_AUDIODRIVER picks the driver: "dummy" in tests); an error
    // text when there is none. The mixer works either way; without a device nothing is heard.
    std::string open();
    MixEngine& mixer() { return *mixer_; }
    void pause(bool paused);
    bool isOpen() const { return device_ != 0; }
    const std::string& driver() const { return driver_; }

private:
    std::unique_ptr<MixEngine> mixer_ = std::make_unique<MixEngine>(48000);
    unsigned device_ = 0;
    std::string driver_;
};

} // namespace wendra
