#pragma once
// SDL's events as the desktop's own: positions in picture pixels from the bottom left, keys and
// gamepad buttons by name. Gamepads are opened as they are plugged in.
#include "platform/desktop/DesktopEvent.h"

#include <map>
#include <string_view>
#include <vector>

struct _SDL_GameController;

namespace wendra {

class GlWindow;

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Everything that happened since the last call.
    std::vector<DesktopEvent> poll(const GlWindow& window);
    static bool isKeyName(std::string_view name);
    int padCount() const { return int(pads_.size()); }

private:
    std::map<int, _SDL_GameController*> pads_;
    std::map<int, bool> triggerDown_; // by pad and axis
};

} // namespace wendra
