#pragma once
// Short captions for the sounds that matter, so the game can be played without sound:
// footsteps that are not the player's own, doors, traps, Wendra's voice, with where they come
// from ("Footsteps behind you"). They are read from the sounds the engine logs, so whatever
// starts a sound (a script, an animation event, a trigger) is captioned the same way.
#include "platform/core/Math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class World;

class CaptionFeed {
public:
    struct Line {
        std::string text;
        float age = 0;   // seconds on screen
        float alpha = 1; // fades out at the end
    };
    static constexpr float kShowSeconds = 3.0f;
    static constexpr std::size_t kMaxLines = 4;

    bool enabled = false;

    // Reads the sounds logged since the last call; ages the lines on screen by realDt.
    void update(World& world, float realDt);
    const std::vector<Line>& lines() const { return lines_; }

    // The words for a sound of a kind (the clip's catalogue kind, else its name tells), or
    // nothing for sounds that need none (clicks, music, ambience).
    static std::optional<std::string> describe(std::string_view kind, std::string_view clipName);
    // Where a sound is, seen from the listener: "behind you", "to your left", ... or "".
    static std::string direction(Vec3 listenerPosition, Quat listenerRotation, Vec3 soundPosition);

private:
    void add(std::string text);

    std::size_t cursor_ = 0;
    std::vector<Line> lines_;
};

} // namespace wendra
