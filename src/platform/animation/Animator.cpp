/*
 * Runs a set of named, timed states, with one current and at most one fading out. Enabling, play
 * and crossFade all go through enter, which switches state and resets the clock; advance then
 * moves the clock and the fade each frame. Progress queries are derived from those two timers. The
 * lower part converts a state to and from its one-line scene text.
 */
#include "platform/animation/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace wendra {

WENDRA_REGISTER_COMPONENT(Animator);

void Animator::describe(Fields& f) {
    WENDRA_FIELDS(f, states, defaultState, speed);
    f.prop("state", [this] { return Value(current_); });
    f.prop("normalizedTime", [this] { return Value(normalizedTime()); });
}

void Animator::onEnable() {
    // An animator shown again starts over in its default state, as the creatures do when they
    // reappear.
    current_.clear();
    // Both names must be cleared before enter: a leftover current_ equal to the default would
    // count as already running and keep its old time.
    previous_.clear();
    std::string first = defaultState;
    if (first.empty() && !states.empty()) first = states.front().name;
    if (!first.empty()) enter(first, 0);
}

const Animator::State* Animator::find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::enter(const std::string& name, float fade) {
    // A disabled animator refuses quietly; only an unknown name on an active one is reported as a
    // fault.
    if (!isActiveAndEnabled()) return false;
    const State* s = find(name);
    if (!s) {
        world().reportFault("Animator on " + objectPath(&gameObject()) + " has no state \"" + name + "\"");
        return false;
    }
    // Asking again for the current state changes neither its time nor a running fade, so a script
    // may call play every frame without restarting it.
    if (name == current_) return true;
    // A fade needs a state to come from. If another fade is still running, its outgoing state is
    // dropped and the current one takes that place.
    if (fade > 0 && !current_.empty()) {
        previous_ = current_;
        fadeLength_ = fade;
        fadeElapsed_ = 0;
    } else {
        previous_.clear();
    }
    current_ = name;
    // Played backwards, a state begins at its end and runs down to 0.
    time_ = speed < 0 ? s->length : 0;
    world().log().add(world().time().time, "anim " + objectPath(&gameObject()) + " " + name);
    return true;
}

bool Animator::play(const std::string& state) {
    return enter(state, 0);
}

bool Animator::crossFade(const std::string& state, float seconds) {
    return enter(state, seconds);
}

float Animator::normalizedTime() const {
    const State* s = find(current_);
    return s && s->length > 0 ? float(time_ / s->length) : 0;
}

float Animator::transitionProgress() const {
    if (previous_.empty()) return 1;
    return fadeLength_ > 0 ? std::min(fadeElapsed_ / fadeLength_, 1.0f) : 1;
}

bool Animator::isClipPlaying(const std::string& name) const {
    const State* s = find(name);
    if (!s || name != current_) return false;
    // A state that does not loop is over at 1 when running forwards and at 0 when running
    // backwards.
    return s->loop || (speed >= 0 ? normalizedTime() < 1 : normalizedTime() > 0);
}

void Animator::advance(float dt) {
    const State* s = find(current_);
    if (!s) return;
    time_ += double(dt) * speed;
    // Below zero, a loop gains whole lengths: at length 2, -0.5 gives ceil(0.25) = 1 length and
    // lands on 1.5. Other states stop at 0. Nothing is cut off at the upper end, which lets
    // normalizedTime count loops.
    if (time_ < 0) time_ = s->loop && s->length > 0 ? time_ + s->length * std::ceil(-time_ / s->length) : 0;
    if (!previous_.empty()) {
        // The fade runs on dt alone, so speed does not shorten or stretch it.
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeLength_) previous_.clear();
    }
}

namespace {

std::string formatState(const Animator::State& s) {
    return s.name + " " + formatFloat(s.length) + (s.loop ? " loop" : "");
}

std::string parseState(const std::string& text, Animator::State& out) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    const std::string usage = "expected \"name length\" or \"name length loop\", got \"" + text + "\"";
    if (words.size() < 2 || words.size() > 3) return usage;
    float length = 0;
    auto r = std::from_chars(words[1].data(), words[1].data() + words[1].size(), length);
    // The whole word must be a number: "2s" parses as 2 but leaves the "s" over and is refused.
    if (r.ec != std::errc() || r.ptr != words[1].data() + words[1].size()) return usage;
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(length > 0)) return "state \"" + words[0] + "\": the length must be a positive number of seconds";
    if (words.size() == 3 && words[2] != "loop" && words[2] != "once") return usage;
    // "once" is accepted as a third word and means the same as leaving it out.
    out = {words[0], length, words.size() == 3 && words[2] == "loop"};
    return {};
}

} // namespace

const FieldType& FieldTypeOf<Animator::State>::get() {
    static const FieldType t = [] {
        FieldType t;
        t.name = "animator state";
        t.kind = FieldKind::String;
        t.get = [](const void* p) { return Value(formatState(*static_cast<const Animator::State*>(p))); };
        t.set = [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<std::string>()) return "expected \"name length [loop]\"";
            Animator::State s;
            std::string err = parseState(v.as<std::string>(), s);
            if (err.empty()) *static_cast<Animator::State*>(p) = s;
            return err;
        };
        copiedByValue<Animator::State>(t);
        return t;
    }();
    return t;
}

} // namespace wendra
