#pragma once
// What the window reports, in the engine's terms: positions in pixels of the picture with the
// origin at the bottom left, keys by name. The window layer makes these from SDL's events so
// that everything after it can be driven (and tested) without a window.
#include "platform/core/Math.h"

#include <string>

namespace wendra {

struct DesktopEvent {
    enum class Kind {
        PointerDown, // button 1 left, 2 middle, 3 right
        PointerUp,
        PointerMove,
        TouchDown, // a finger on a touch screen
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        PadButtonDown,
        PadButtonUp,
        PadAxis, // "leftx", "lefty", "rightx", "righty" in -1..1, y up
        PadRemoved,
        FocusGained,
        FocusLost,
        Resized,
        Quit
    };
    Kind kind = Kind::PointerMove;
    Vec2 position{0}; // pixels, bottom-left origin
    Vec2 motion{0};   // relative pointer motion in pixels, y up
    int button = 0;
    long long finger = 0;
    std::string name; // key, gamepad button or axis
    float value = 0;
    bool repeat = false; // a key held down repeating
};

} // namespace wendra
