#pragma once
// The state-machine animator of the creatures (spider, rats, crow): named states with a
// length and a loop flag, played and cross-faded by name. The headless engine keeps the state
// and its timing; the desktop poses the model from them.
//
// Scene form: "Animator": {"states": ["idle 2 loop", "attack 1.2", "die 1.5"],
// "defaultState": "idle"}; each state is "name length" with "loop" after it if it loops.
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace wendra {

class Animator : public Component, public ClipPlayer {
    WENDRA_COMPONENT(Animator)
public:
    struct State {
        std::string name;
        float length = 1; // seconds at speed 1
        bool loop = false;
    };

    void describe(Fields& f) override;
    void onEnable() override;

    std::vector<State> states;
    std::string defaultState; // entered whenever the animator is enabled; the first state when empty
    float speed = 1;          // multiplies the pace of every state

    // A state that is already current goes on; another starts from its beginning. False (and a
    // fault) for a name the animator does not have.
    bool play(const std::string& state);
    // As play, blending from the state that was current over `seconds` of scaled time.
    bool crossFade(const std::string& state, float seconds);

    const std::string& state() const { return current_; }
    // Time in the current state over its length; goes past 1 (a looping state counts its loops).
    float normalizedTime() const;
    bool hasState(const std::string& name) const { return find(name) != nullptr; }

    // The blend in progress after crossFade: the state faded out and how far the fade is (0..1).
    bool isInTransition() const { return !previous_.empty(); }
    const std::string& previousState() const { return previous_; }
    float transitionProgress() const;

    bool hasClip(const std::string& name) const override { return hasState(name); }
    void playClip(const std::string& name) override { play(name); }
    // The current state, as long as it runs: a state that does not loop ends at its length.
    bool isClipPlaying(const std::string& name) const override;

    // Run by the animation system once a frame with scaled time.
    void advance(float dt);

private:
    const State* find(const std::string& name) const;
    bool enter(const std::string& name, float fade);

    std::string current_;
    double time_ = 0;
    std::string previous_;
    float fadeLength_ = 0, fadeElapsed_ = 0;
};

template <> struct FieldTypeOf<Animator::State> { static const FieldType& get(); };

} // namespace wendra
