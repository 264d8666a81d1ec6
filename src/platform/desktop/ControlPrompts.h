#pragma once
// The prompts beside the on-screen controls that a key or a gamepad button presses: each control
// an action of the bindings would press now carries the name of what presses it, for the device
// the player used last. They come from the bindings as they are, so a rebound key shows its own
// name, and from the targets, so any control the bindings reach gets one and no control is
// labelled by hand.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/desktop/KeyBindings.h"
#include "platform/desktop/UiState.h"

#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class InputMapper;

struct ControlPrompt {
    DesktopAction action;
    Ref<GameObject> object; // the control
    Rect control;           // its rectangle, pixels from the bottom left
    float alpha = 1;        // the control's own picture's, so a faded control's prompt fades with it
    std::string label;
};

class ControlPrompts {
public:
    // How a key or button is written on a prompt: SDL's key names mostly as they are ("E",
    // "Space", "F11"), a few shortened ("Esc", "Enter"), the mouse's as clicks; the pad's buttons
    // by the letters and short names printed on the pad ("A", "RB", "Start").
    static std::string keyLabel(std::string_view key);
    static std::string padLabel(std::string_view button);
    // What presses an action on a device, "" when nothing of that device is bound to it. Of the
    // keys, the first one on the keyboard, else the first of the mouse.
    static std::string label(const KeyBindings& bindings, DesktopAction action, InputDevice device);

    // Every control an action would press now, as the input layer finds them, that is on top at
    // its middle, with its prompt for the device the player used last; none for a finger on a
    // touch screen.
    static std::vector<ControlPrompt> collect(World& world, const InputMapper& input);
};

} // namespace wendra
