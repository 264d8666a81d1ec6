#pragma once
// The desktop's input as the game knows it: touches, the movement stick and the look area. The
// mouse on the interface is a finger (touches begin, move and end, and a click on a button runs
// it by the same rule as a tap in a script); while the game is played the mouse is captured and
// drives the look axes instead. Keys and gamepad buttons go through the bindings: movement keys
// hold a finger on the movement stick, Space double-taps it, the action keys press the scene's
// own controls. In menus the arrows, Tab, Enter and the gamepad move between controls, and
// Escape or the pad's B press the screen's cancel button, its way back.
#include "platform/desktop/DesktopEvent.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/UiState.h"
#include "platform/input/Input.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace wendra {

class World;
class GameObject;

class InputMapper {
public:
    explicit InputMapper(DesktopOptions options = {});
    void setOptions(DesktopOptions options) { options_ = std::move(options); }
    const DesktopOptions& options() const { return options_; }

    void handle(World& world, const DesktopEvent& event);
    // Once a frame before the world steps: the stick finger, the look axes and the touches due.
    void beforeStep(World& world, double realDt);

    // The game is being played rather than a menu: there is a movement stick and time runs.
    bool playing(World& world) const;
    const UiState& ui() const { return ui_; }

    // Requests for the window, read once.
    bool takeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }
    bool takeCaptionsToggle() { return std::exchange(captionsToggle_, false); }

    // The control an action would press now: the first of its targets that is shown and
    // accepts the player, or null.
    GameObject* actionTarget(World& world, DesktopAction action) const;
    // A target as written in the bindings: an object name or path, or "@Component.field...".
    static GameObject* resolveTarget(World& world, const std::string& name);

    // The first component of each type that "@Type" targets have found, kept while no component
    // comes or goes (as the world's scene tracker counts them): finding it again means scanning
    // every object, and the prompts by the controls ask each frame.
    struct TypeCache {
        std::uint64_t changes = 0;
        bool valid = false;
        using Map = std::map<std::string, Ref<Component>, std::less<>>;
        Map first; // a null handle: there is none
    };

    // Finger ids of the desktop's touches.
    static constexpr int kMouseFinger = 0, kStickFinger = 1, kTapFinger = 2, kFirstScreenFinger = 10;

private:
    struct PendingTouch {
        int finger;
        TouchPhase phase;
        Vec2 position;
        int taps;
    };
    struct PointerPress {
        Ref<GameObject> control;
    };

    // The device the player used last, for the prompts by the controls.
    void noteDevice(const DesktopEvent& event);
    void touch(int finger, TouchPhase phase, Vec2 position, int taps = 1);
    void flushTouches(World& world);
    void pointerDown(World& world, int finger, Vec2 p);
    void pointerMove(World& world, int finger, Vec2 p);
    void pointerUp(World& world, int finger, Vec2 p);
    void activate(World& world, GameObject& control);
    void pressAction(World& world, DesktopAction action, bool down);
    void menuKey(World& world, const std::string& key, bool repeat);
    bool navigate(World& world, Vec2 direction);
    void tabFocus(World& world, bool backwards);
    void activateFocused(World& world);
    // Clicks the shown cancel button of the topmost screen; false when there is none.
    bool pressCancel(World& world);
    void moveDropdownHighlight(World& world, int delta);
    void chooseHighlighted(World& world);
    struct FocusTarget {
        Rect rect;
        Ref<GameObject> object;
        std::string slider; // object path for an immediate-mode slider
    };
    std::vector<FocusTarget> focusTargets(World& world) const;
    void updateStick(World& world);
    Vec2 moveVector() const;

    static GameObject* resolveTarget(World& world, const std::string& name, TypeCache* cache);

    DesktopOptions options_;
    UiState ui_;
    mutable TypeCache types_;
    std::map<int, PendingTouch> thisFrame_; // one event a finger a frame, so none is lost
    std::deque<PendingTouch> later_;
    std::map<int, PointerPress> presses_; // by finger
    std::set<int> fingersDown_;
    std::map<long long, int> screenFingers_; // touch-screen ids to ours
    int pressedEntry_ = -1;

    std::map<std::string, DesktopAction> heldKeys_;           // movement keys and buttons held
    std::map<std::string, DesktopAction> heldActions_;        // control presses in progress
    std::map<DesktopAction, Ref<GameObject>> pressedTargets_; // what each held action pressed
    Vec2 leftStick_{0}, rightStick_{0};
    Vec2 lookDelta_{0};
    bool stickDown_ = false;
    Vec2 stickAt_{0};
    int jumpStage_ = 0; // 1: lift the finger; 2: put it down as a second tap
    int jumpHold_ = 0;  // frames a jump keeps its finger down when no movement key is held
    bool wasPlaying_ = false;
    float navRepeat_ = 0;
    bool navHeld_ = false;
    bool fullscreenToggle_ = false, captionsToggle_ = false;
};

} // namespace wendra
