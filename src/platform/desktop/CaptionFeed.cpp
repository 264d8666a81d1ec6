/*
 * Follows the world's event log with a cursor and turns its sound entries into a few short lines
 * of text that fade out. Each update first ages the lines already up, then parses the new entries,
 * finds words for the clip from its kind and name, and adds a direction when the sound has a place
 * and there is a main camera. Entries that get no words are dropped. The cursor lives between
 * calls, so an entry is read once, and it keeps moving while captions are off.
 */
#include "platform/desktop/CaptionFeed.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace wendra {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower on a negative char is undefined.
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// Footsteps closer than this are the player's own.
constexpr float kOwnStepsDistance = 1.5f;

} // namespace

// The first match wins, so the order of the tests is part of the result. With an empty kind,
// "door-slam" is a slam because that test comes before the one for doors. Where the kind gives
// only the group, the name picks the wording: kind "door" with name "cellar-close" gives "A door
// closes".
std::optional<std::string> CaptionFeed::describe(std::string_view kind, std::string_view clipName) {
    std::string k = lower(kind), n = lower(clipName);
    // What the hand takes and loads is told by the clip's name: its kind only says how it is
    // made (a click, a splash), not what happened.
    if (has(n, {"pickup", "pick-up"})) {
        if (has(n, {"key"})) return "A key is picked up";
        if (has(n, {"crossbow"})) return "The crossbow is picked up";
        if (has(n, {"teddy"})) return "The teddy is picked up";
        if (has(n, {"petrol", "gas"})) return "Petrol sloshes in the can";
        return "Something is picked up";
    }
    // Both a weapon and a state are needed; a plain "shotgun-fire" with no kind falls through to
    // the gunshot below.
    if (has(n, {"shotgun", "crossbow"}) && has(n, {"load", "empty"})) {
        const char* gun = has(n, {"shotgun"}) ? "The shotgun" : "The crossbow";
        return std::string(gun) + (has(n, {"empty"}) ? " is empty" : " is loaded");
    }
    // What fell is told by the clip's name too: its kind says only how it sounds (a thud, a
    // break), and a thud alone would leave the player guessing which room to keep away from.
    if (has(n, {"-falls"})) {
        if (has(n, {"vase"})) return "A vase breaks";
        if (has(n, {"candlestick"})) return "A candlestick falls";
        if (has(n, {"picture"})) return "A picture falls";
        if (has(n, {"box"})) return "A box falls";
        if (has(n, {"plank"})) return "A plank falls";
        return "Something falls";
    }
    if (has(n, {"clock"})) return "The clock strikes";
    // From here the kind decides, and the name stands in only when there is no kind.
    std::string what = k.empty() ? n : k;
    if (has(what, {"step", "footfall", "walk"})) return "Footsteps";
    if (has(what, {"trap", "snap"})) return "A trap snaps shut";
    if (has(what, {"slam"})) return "A door slams";
    if (has(what, {"door", "dorr"})) {
        if (has(n, {"lock", "rattle"})) return "A locked door rattles";
        if (has(n, {"close", "stang"})) return "A door closes";
        return "A door opens";
    }
    if (has(what, {"drawer", "loda"})) return "A drawer slides";
    if (has(what, {"creak", "knarr"})) return "A floorboard creaks";
    if (has(what, {"voice", "speech", "wendra", "laugh", "mumble", "whisper"})) {
        if (has(n, {"laugh"})) return "Wendra laughs";
        if (has(n, {"scream"})) return "Wendra screams";
        return "Wendra's voice";
    }
    if (has(what, {"scream"})) return "A scream";
    if (has(what, {"shot", "gun", "bang"})) return "A gunshot";
    if (has(what, {"glass", "crash", "break", "smash"})) return "Something breaks";
    if (has(what, {"splash"})) return "A splash";
    return std::nullopt;
}

// Turning the offset by the inverse rotation puts it in the listener's own axes, with +z ahead and
// +x to the right. The offset (3, 0, -4) is behind, as -4 < -1.8; (3, 0, 4) is to the right, as 3
// > 2.4; (2, 0, 4) is ahead.
std::string CaptionFeed::direction(Vec3 listenerPosition, Quat listenerRotation, Vec3 soundPosition) {
    Vec3 local = glm::inverse(listenerRotation) * (soundPosition - listenerPosition);
    float flat = std::sqrt(local.x * local.x + local.z * local.z);
    // Within a metre sideways, left or right would mean little, so only a height difference over
    // 1.5 is told.
    if (flat < 1.0f) return local.y > 1.5f ? "above you" : (local.y < -1.5f ? "below you" : "");
    std::string where;
    if (local.z < -std::fabs(local.x) * 0.6f)
        where = "behind you";
    else if (std::fabs(local.x) > std::fabs(local.z) * 0.6f)
        where = local.x < 0 ? "to your left" : "to your right";
    else
        where = "ahead";
    if (glm::length(local) > 15) where += ", far away";
    return where;
}

void CaptionFeed::add(std::string text) {
    for (Line& l : lines_)
        if (l.text == text) {
            l.age = 0; // a sound that repeats keeps its line up rather than stacking copies
            return;
        }
    lines_.push_back({std::move(text), 0, 1});
    // The front line goes, which is the one added first; a repeated line keeps its old place in
    // the order.
    if (lines_.size() > kMaxLines) lines_.erase(lines_.begin());
}

void CaptionFeed::update(World& world, float realDt) {
    for (Line& l : lines_) {
        l.age += realDt;
        // Full until the last half second: at age 2.75 of 3 the alpha is 0.5.
        l.alpha = std::clamp((kShowSeconds - l.age) / 0.5f, 0.0f, 1.0f);
    }
    std::erase_if(lines_, [](const Line& l) { return l.age >= kShowSeconds; });

    const auto& entries = world.log().entries();
    if (!enabled) {
        // Skips what was logged while captions were off, so that switching them on does not bring
        // up old sounds.
        cursor_ = entries.size();
        return;
    }
    Camera* cam = Camera::main(world);
    for (; cursor_ < entries.size(); ++cursor_) {
        const std::string& e = entries[cursor_].text;
        std::string clipName;
        std::optional<Vec3> at;
        bool positional = false;
        if (e.rfind("sound ", 0) == 0) {
            // The entry reads "sound PATH CLIP". Splitting at the last space lets object names in
            // the path contain spaces; 6 is the length of "sound ", so an entry with no path is
            // skipped.
            std::size_t space = e.rfind(' ');
            if (space <= 6) continue;
            clipName = e.substr(space + 1);
            std::string path = e.substr(6, space - 6);
            // If the object is gone, the sound is still captioned, only without a direction.
            if (GameObject* o = world.findByPath(path)) {
                at = o->transform().position();
                for (AudioSource* s : o->getComponents<AudioSource>())
                    positional = positional || s->spatialBlend > 0.5f;
            }
        } else if (e.rfind("oneshot ", 0) == 0) {
            // The entry reads "oneshot CLIP at (x, y, z)"; atPos + 4 lands on the opening bracket.
            std::size_t atPos = e.find(" at (");
            if (atPos == std::string::npos) continue;
            clipName = e.substr(8, atPos - 8);
            float x = 0, y = 0, z = 0;
            if (std::sscanf(e.c_str() + atPos + 4, "(%f, %f, %f)", &x, &y, &z) == 3) at = Vec3(x, y, z);
            positional = true;
        } else {
            continue;
        }
        // An unknown clip gives an empty kind, which makes describe go by the name.
        AudioClipRef clip = world.assets().audioClip(clipName);
        auto text = describe(clip ? clip->kind : std::string(), clipName);
        if (!text) continue;
        std::string where;
        if (positional && at && cam) {
            Vec3 lp = cam->transform().position();
            if (*text == "Footsteps" && glm::length(*at - lp) < kOwnStepsDistance) continue;
            where = direction(lp, cam->transform().rotation(), *at);
        } else if (*text == "Footsteps") {
            continue; // steps heard everywhere at once are the player's own
        }
        // The direction is part of the text that add compares, so footsteps behind and footsteps
        // ahead stand as two lines.
        add(where.empty() ? *text : *text + " " + where);
    }
}

} // namespace wendra
