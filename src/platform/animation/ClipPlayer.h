#pragma once
// Clip playback by name, as scripts and tools drive it.
#include <string>

namespace wendra {

class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    virtual bool hasClip(const std::string& name) const = 0;
    virtual void playClip(const std::string& name) = 0;
    virtual bool isClipPlaying(const std::string& name) const = 0;
};

} // namespace wendra
