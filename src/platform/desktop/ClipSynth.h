#pragma once
// Sounds made when no recording is shipped: each kind of clip the scenes name (click, step,
// creak, door, slam, sting, drone, music, chase, trap, voice, laugh, ambience, ...) has a recipe of its own,
// so a player can tell by ear a footstep from a door, a trap from Wendra's voice. The clip's
// name seeds the small variations, so two step clips differ and the same clip never changes.
#include "platform/desktop/ClipSamples.h"

#include <string>
#include <string_view>

namespace wendra {

struct AudioClip;

enum class SoundRecipe {
    Click,
    Step,
    Creak,
    Door,
    Slam,
    Sting,
    Drone,
    Music,
    Chase,
    Trap,
    Voice,
    Laugh,
    Scream,
    Ambience,
    Crickets,
    Heartbeat,
    Breakage,
    Shot,
    Splash,
    Tone // anything else: a soft two-note figure of its own pitch
};

class ClipSynth {
public:
    static constexpr int kRate = 32000;
    // Long clips of the repeating recipes are made this long and looped over.
    static constexpr float kRepeatSeconds = 24.0f;
    static constexpr float kMaxSeconds = 30.0f;

    // By the clip's kind, else by words in its name.
    static SoundRecipe recipeFor(std::string_view kind, std::string_view name);
    static ClipSamples make(const AudioClip& clip);
    static ClipSamples make(SoundRecipe recipe, std::string_view name, float seconds);
};

} // namespace wendra
