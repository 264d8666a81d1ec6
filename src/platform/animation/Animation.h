#pragma once
// The clip player: named clips with curves on the object's own transform and its children's,
// and events that call operations of the object's components at set times (footfalls, the
// click of a lock). The headless state is exact (which clip plays, how far it is, what it
// weighs); the desktop only draws the transforms it leaves.
//
// Scene form: "Animation": {"clip": "InnerdoorOpen", "clips": ["InnerdoorClose"],
// "playAutomatically": false}. Entries name clips of the catalogue or carry inline clips (see
// AnimationClipField.h); the default clip joins the clips.
#include "platform/animation/AnimationClipField.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace wendra {

class Animation : public Component, public ClipPlayer {
    WENDRA_COMPONENT(Animation)
public:
    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    std::vector<AnimationClipRef> clips;
    AnimationClipRef clip;         // the default clip
    bool playAutomatically = true; // plays the default clip whenever the component is enabled

    // Stops every other clip; a clip already playing goes on where it is. False (and nothing
    // happens) when the object is hidden, the component disabled or the clip unknown (a fault).
    bool play();
    bool play(const std::string& name);
    // Fades the clip in and every other clip out over `fade` seconds of scaled time.
    bool crossFade(const std::string& name, float fade = 0.3f);
    void stop(const std::string& name);
    void stop();
    // From the call until the clip ends: for a clip played once, length / |speed| of scaled
    // time; looping and clamped clips play until stopped.
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const;

    bool hasClip(const std::string& name) const override;
    void addClip(AnimationClipRef clip);
    // The state of a clip, or null when there is no clip of that name.
    AnimationState* state(const std::string& name);
    // As state(), but a missing clip is reported and the answer is a detached state.
    AnimationState& operator[](const std::string& name);

    void playClip(const std::string& name) override { play(name); }
    bool isClipPlaying(const std::string& name) const override { return isPlaying(name); }

    // Run by the animation system once a frame with scaled time: fades, time, the pose, events.
    void advance(float dt);

private:
    AnimationClipRef findClip(const std::string& name) const;
    AnimationState* stateFor(const AnimationClipRef& clip);
    const AnimationState* findState(const std::string& name) const;
    static void halt(AnimationState& s); // stopped and rewound; the pose stays
    void start(AnimationState& s, float weight);
    void applyPose(const std::vector<AnimationState*>& sampled);
    void fireEvents(const std::vector<std::pair<std::string, std::string>>& events);

    std::vector<std::unique_ptr<AnimationState>> states_; // stable: game code holds references
    AnimationState detached_;
};

} // namespace wendra
