#pragma once
// What a player can do to an on-screen control, as drivers (the sim, the desktop's mouse)
// do it. Each returns false when the control ignores the player: hidden, disabled or not
// interactable; then nothing happens and no handler runs.
namespace wendra {

class PlayerControl {
public:
    virtual ~PlayerControl() = default;
    virtual bool playerTap() { return false; }
    virtual bool playerChoose(int entry) { return (void)entry, false; }
    virtual bool playerToggle(bool on) { return (void)on, false; }
};

} // namespace wendra
