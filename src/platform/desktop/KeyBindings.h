#pragma once
// Which key or gamepad button does what, and which on-screen control each action presses. The
// game is made for touch: every action here ends as a touch on the movement stick or a press of
// a control the scene already has, so the keyboard can do nothing a finger could not.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

enum class DesktopAction {
    Forward,
    Back,
    Left,
    Right,
    Jump,       // a double tap on the movement stick
    Hand,       // the hand (pick up and use) button
    Door,       // the door button
    Drop,       // the drop button
    Crouch,     // the crouch button
    Hide,       // the hide button of the hiding place the player is by or in
    Menu,       // the in-game option menu, open or close
    Fullscreen, // window and full screen
    Captions    // captions on and off; the last, so that the actions can be counted through
};

std::string_view actionName(DesktopAction action);
std::optional<DesktopAction> parseAction(std::string_view name);
std::string actionNames(); // "forward, back, ..." for error messages
const std::vector<DesktopAction>& allActions();
// The actions that press an on-screen control.
bool pressesControl(DesktopAction action);

class KeyBindings {
public:
    static KeyBindings defaults();

    // Key names are SDL's ("W", "Up", "Space", "Escape", "F11", "Left Shift") plus MouseLeft,
    // MouseRight and MouseMiddle for the mouse while it is captured; gamepad buttons are SDL's
    // game-controller names ("a", "x", "start", "rightshoulder", "lefttrigger").
    std::optional<DesktopAction> forKey(std::string_view keyName) const;
    std::optional<DesktopAction> forPadButton(std::string_view button) const;
    // Object names or "@Component.field" paths, tried in order; the first control that is shown
    // and accepts the player is pressed.
    const std::vector<std::string>& targets(DesktopAction action) const;

    void bindKey(std::string name, DesktopAction action);
    void bindPadButton(std::string name, DesktopAction action);
    void setTargets(DesktopAction action, std::vector<std::string> names);
    void clearKeys() { keys_.clear(); }
    void clearPadButtons() { pads_.clear(); }
    const std::vector<std::pair<std::string, DesktopAction>>& keys() const { return keys_; }
    const std::vector<std::pair<std::string, DesktopAction>>& padButtons() const { return pads_; }
    std::vector<std::string> keysFor(DesktopAction action) const;
    std::vector<std::string> padButtonsFor(DesktopAction action) const;

    static bool isPadButtonName(std::string_view name);
    static bool isMouseButtonName(std::string_view name);
    static std::string padButtonNames();

private:
    std::vector<std::pair<std::string, DesktopAction>> keys_, pads_;
    std::map<DesktopAction, std::vector<std::string>> targets_;
};

} // namespace wendra
