#pragma once
// The sound device: SDL calls the mixer from its own thread whenever it wants more samples. The
// spatial mixer plays where OpenAL gives one, the stereo mixer where it does not.
#include "platform/desktop/MixEngine.h"
#include "platform/desktop/SpatialMixer.h"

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
    std::string open(bool hrtf = true);
    // Hands the frame's sounds to whichever mixer plays.
    void update(std::vector<MixEngine::Target> targets);
    MixEngine& mixer() { return *mixer_; }
    SpatialMixer* spatial() { return spatial_.get(); }
    // What became of the spatial sound: what OpenAL gave, or why the stereo mixer plays instead.
    const std::string& spatialNote() const { return spatialNote_; }
    void pause(bool paused);
    bool isOpen() const { return device_ != 0; }
    const std::string& driver() const { return driver_; }

private:
    static void callback(void* user, unsigned char* stream, int bytes);
    std::unique_ptr<MixEngine> mixer_ = std::make_unique<MixEngine>(48000);
    std::unique_ptr<SpatialMixer> spatial_;
    std::string spatialNote_;
    unsigned device_ = 0;
    std::string driver_;
};

} // namespace wendra
