#include "platform/animation/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace wendra {

WENDRA_REGISTER_COMPONENT(Animation);

namespace {

// A clip that lands within this of its end has ended: float frame times summed over a clip
// fall a hair short of its length, and a door must not need one frame more than it lasts.
constexpr double kEndSlack = 1e-5;
// A huge step through a short looping clip fires the events of at most this many loops.
constexpr long long kMaxLoopsPerStep = 64;

} // namespace

void Animation::describe(Fields& f) {
    WENDRA_FIELDS(f, clips, clip, playAutomatically);
    f.op("play", [this] { play(); });
    f.op("stop", [this] { stop(); });
    f.prop("isPlaying", [this] { return Value(isPlaying()); });
    f.prop("playing", [this] {
        ValueList names;
        for (auto& s : states_)
            if (s->playing_) names.push_back(Value(s->name()));
        return Value(std::move(names));
    });
}

void Animation::onEnable() {
    // Having no default clip is fine here, whereas play() would report it as a fault, so it is
    // tested first.
    if (playAutomatically && clip) play(clip->name);
}

void Animation::onDisable() {
    // A hidden object's clips stop where they are; showing it again starts from scratch.
    for (auto& s : states_)
        halt(*s);
}

// Drops the fade and any start time the game had set. The weight stays, since start() gives a new
// one, and the transforms keep the pose last written.
void Animation::halt(AnimationState& s) {
    s.playing_ = false;
    s.time_ = 0;
    s.timeSet_ = false;
    s.fadeRate_ = 0;
}

AnimationClipRef Animation::findClip(const std::string& name) const {
    // The default clip wins over a listed clip of the same name.
    if (clip && clip->name == name) return clip;
    for (auto& c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}

bool Animation::hasClip(const std::string& name) const {
    return findClip(name) != nullptr;
}

void Animation::addClip(AnimationClipRef c) {
    if (!c) return;
    // Replacing in place keeps one entry per name. A state made for the old clip holds on to it
    // until stateFor is next asked for that name.
    for (auto& existing : clips)
        if (existing && existing->name == c->name) {
            existing = std::move(c);
            return;
        }
    clips.push_back(std::move(c));
}

const AnimationState* Animation::findState(const std::string& name) const {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::stateFor(const AnimationClipRef& c) {
    for (auto& s : states_)
        if (s->name() == c->name) {
            if (s->clip_ != c) {
                // The clip was replaced under the same name: keep the game's speed, take the new
                // clip's wrapping.
                s->clip_ = c;
                s->wrapMode = c->wrap;
            }
            return s.get();
        }
    // States sit behind unique_ptr, so pointers handed out earlier stay valid when the list grows.
    states_.push_back(std::make_unique<AnimationState>(c));
    return states_.back().get();
}

AnimationState* Animation::state(const std::string& name) {
    AnimationClipRef c = findClip(name);
    return c ? stateFor(c) : nullptr;
}

AnimationState& Animation::operator[](const std::string& name) {
    if (AnimationState* s = state(name)) return *s;
    world().reportFault("Animation on " + objectPath(&gameObject()) + " has no clip \"" + name + "\"");
    // Gives the caller something harmless to write to: changes to this state reach no clip. It is
    // reset on every failed lookup, so an earlier reference sees the reset too.
    detached_ = AnimationState{};
    return detached_;
}

void Animation::start(AnimationState& s, float weight) {
    // A clip played backwards begins at its end: at speed -1 and length 2 it starts at 2, since
    // from 0 a Once clip would finish on its first step. A time the game set beforehand is kept,
    // for this one start.
    if (!s.timeSet_) s.time_ = s.speed < 0 ? s.length() : 0;
    s.timeSet_ = false;
    s.playing_ = true;
    // Lets the first step include an event placed exactly at the starting time, which the range
    // test otherwise leaves out.
    s.startEdge_ = true;
    s.weight = weight;
    s.fadeTarget_ = 1;
    s.fadeRate_ = 0;
    world().log().add(world().time().time, "anim " + objectPath(&gameObject()) + " " + s.name());
}

bool Animation::play() {
    if (!clip) {
        world().reportFault("Animation on " + objectPath(&gameObject()) +
                            " was played without a default clip");
        return false;
    }
    return play(clip->name);
}

bool Animation::play(const std::string& name) {
    if (!isActiveAndEnabled()) return false;
    AnimationClipRef c = findClip(name);
    if (!c) {
        world().reportFault("Animation on " + objectPath(&gameObject()) + " has no clip \"" + name + "\"");
        return false;
    }
    AnimationState* target = stateFor(c);
    for (auto& s : states_)
        if (s.get() != target && s->playing_) halt(*s);
    // A clip already playing is not restarted; it goes on from its present time, and any fade is
    // cut short at full weight.
    if (target->playing_) {
        target->weight = 1;
        target->fadeRate_ = 0;
        return true;
    }
    start(*target, 1);
    return true;
}

bool Animation::crossFade(const std::string& name, float fade) {
    if (!(fade > 0)) return play(name);
    if (!isActiveAndEnabled()) return false;
    AnimationClipRef c = findClip(name);
    if (!c) {
        world().reportFault("Animation on " + objectPath(&gameObject()) + " has no clip \"" + name + "\"");
        return false;
    }
    AnimationState* target = stateFor(c);
    // Asked again while it fades in (the game asks on every step it wants the clip): the fade
    // goes on as it was set, and ends when it was due.
    if (target->playing_ && target->fadeTarget_ == 1 && target->fadeRate_ > 0) return true;
    // Every clip reaches its end weight at the same moment, so the weights keep the sum they had
    // all through the fade: a fade begun in the middle of another then moves the pose at an even
    // pace from where it is, instead of losing the half-faded clips early and leaving the new one
    // alone at part of its weight.
    for (auto& s : states_)
        if (s.get() != target && s->playing_) {
            if (!(s->weight > 0)) {
                halt(*s);
                continue;
            }
            s->fadeTarget_ = 0;
            s->fadeRate_ = s->weight / fade;
        }
    if (!target->playing_) start(*target, 0);
    target->fadeTarget_ = 1;
    target->fadeRate_ = (1 - target->weight) / fade;
    return true;
}

void Animation::stop(const std::string& name) {
    AnimationState* s = state(name);
    if (!s) {
        world().reportFault("Animation on " + objectPath(&gameObject()) + " has no clip \"" + name +
                            "\" to stop");
        return;
    }
    halt(*s);
}

void Animation::stop() {
    for (auto& s : states_)
        halt(*s);
}

bool Animation::isPlaying(const std::string& name) const {
    // A state whose clip is no longer listed does not count here, though the overload without a
    // name still counts it.
    if (!findClip(name)) return false;
    const AnimationState* s = findState(name);
    return s && s->playing_;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->playing_) return true;
    return false;
}

namespace {

using EventList = std::vector<std::pair<std::string, std::string>>; // clip, operation

// The events whose time the playhead crossed going from `from` to `to` (unwrapped clip time),
// in the order it met them. The starting time counts on the first step after a start.
void collectEvents(const AnimationState& s, double from, double to, bool includeStart, EventList& out) {
    const auto& events = s.clip().events;
    // A step that does not move matters only right after a start, when an event may lie exactly on
    // the starting time.
    if (events.empty() || (to == from && !includeStart)) return;
    const bool forward = to > from || (to == from && s.speed >= 0);
    // The range leaves out its start and includes its end, so an event on the border of two steps
    // fires once: at 0.5 it belongs to the step from 0 to 0.5, not to the one from 0.5 to 1.
    auto inRange = [&](double u) {
        if (forward) return (includeStart ? u >= from : u > from) && u <= to;
        return u >= to && (includeStart ? u <= from : u < from);
    };
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    const double len = s.length();
    const bool cyclic = (s.wrapMode == WrapMode::Loop || s.wrapMode == WrapMode::PingPong) && len > 0;
    if (!cyclic) {
        for (auto& e : events)
            if (inRange(e.time)) hits.push_back({e.time, &e});
    } else {
        // Loop numbers touched by the step: with length 2, going from 3.5 to 4.5 covers loops 1
        // and 2, and an event at 0.2 is met at 4.2.
        long long j0 = (long long)std::floor(std::min(from, to) / len);
        long long j1 = (long long)std::floor(std::max(from, to) / len);
        // The loops kept are the ones nearest to where the step ends, in either direction.
        if (j1 - j0 > kMaxLoopsPerStep) {
            if (forward)
                j0 = j1 - kMaxLoopsPerStep;
            else
                j1 = j0 + kMaxLoopsPerStep;
        }
        for (long long j = j0; j <= j1; ++j) {
            // Odd ping-pong loops run backwards: with length 2, an event at 0.5 is met in loop 1
            // at 2 + 2 - 0.5 = 3.5. Testing against 0 rather than 1 also covers negative loops,
            // whose remainder is -1.
            const bool mirrored = s.wrapMode == WrapMode::PingPong && j % 2 != 0;
            for (auto& e : events) {
                double u = double(j) * len + (mirrored ? len - e.time : e.time);
                if (inRange(u)) hits.push_back({u, &e});
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [forward](auto& a, auto& b) { return forward ? a.first < b.first : a.first > b.first; });
    // A ping-pong turn meets an event at its end from both sides at once: once is enough.
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    for (auto& [u, e] : hits)
        out.push_back({s.name(), e->function});
}

} // namespace

void Animation::advance(float dt) {
    std::vector<AnimationState*> sampled, ended;
    EventList events;
    for (auto& up : states_) {
        AnimationState& s = *up;
        if (!s.playing_ || !s.clip_) continue;
        if (s.fadeRate_ > 0) {
            s.weight = math::moveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * dt);
            if (s.weight == s.fadeTarget_) {
                s.fadeRate_ = 0;
                // Halted before sampling, so a clip that has faded out adds neither pose nor
                // events to this step.
                if (s.fadeTarget_ <= 0) {
                    halt(s);
                    continue;
                }
            }
        }
        const double len = s.length();
        const double from = s.time_;
        double to = from + double(dt) * double(s.speed);
        bool done = false;
        if (len <= 0) {
            // A clip without length is held at 0; Once ends after this one sampling, the other
            // modes go on playing.
            to = 0;
            done = s.wrapMode == WrapMode::Once;
        } else if (s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever) {
            // With length 1, a time of 0.999995 already counts as the end and is set to 1.
            // ClampForever stops there as well but stays playing, so it holds its last pose.
            if (s.speed > 0 && to >= len - kEndSlack) {
                to = len;
                done = s.wrapMode == WrapMode::Once;
            } else if (s.speed < 0 && to <= kEndSlack) {
                to = 0;
                done = s.wrapMode == WrapMode::Once;
            }
        }
        // Uses the limited time, so a ClampForever clip resting at its end has equal from and to
        // and does not fire its last event again.
        collectEvents(s, from, to, s.startEdge_, events);
        s.startEdge_ = false;
        s.time_ = to;
        sampled.push_back(&s);
        if (done) ended.push_back(&s);
    }
    // Must come before the halts, which set the time to 0; sampling afterwards would show the
    // start of a finished clip.
    applyPose(sampled);
    // A finished clip leaves its last pose (an open door stays open) and rewinds.
    for (AnimationState* s : ended)
        halt(*s);
    // Fired once the loops over the states are done, because a handler may itself play or stop
    // clips.
    fireEvents(events);
}

void Animation::applyPose(const std::vector<AnimationState*>& sampled) {
    using Property = AnimationCurve::Property;
    struct Blend {
        Transform* target;
        Property property;
        Vec3 sum{0};
        // Turns are blended as rotations: the averages of angles are only right while they lie
        // close together, and a raised arm and a hanging one do not.
        Quat turn{0, 0, 0, 0};
        float weight = 0;
    };
    std::vector<Blend> blends;
    for (AnimationState* s : sampled) {
        const float w = s->weight;
        if (!(w > 0)) continue;
        const float t = float(s->sampleTime());
        for (auto& curve : s->clip().curves) {
            Transform* target = curve.path.empty() ? &transform() : transform().find(curve.path);
            if (!target) {
                world().reportFault("animation clip \"" + s->name() + "\" on " + objectPath(&gameObject()) +
                                    " moves \"" + curve.path + "\", which is not there");
                continue;
            }
            auto it = std::find_if(blends.begin(), blends.end(), [&](const Blend& b) {
                return b.target == target && b.property == curve.property;
            });
            if (it == blends.end()) {
                blends.push_back({target, curve.property});
                it = blends.end() - 1;
            }
            if (curve.property == Property::LocalEulerAngles) {
                Quat q = math::euler(curve.sample(t));
                // The same rotation either way round; summed, the nearer of the two.
                if (glm::dot(it->turn, q) < 0) q = -q;
                it->turn += q * w;
            } else {
                it->sum += curve.sample(t) * w;
            }
            it->weight += w;
        }
    }
    for (auto& b : blends) {
        if (b.property == Property::LocalEulerAngles) {
            Quat target = math::normalized(b.turn);
            // Less than a full weight in all (a clip fading in from nothing) blends with the pose
            // the object has, so it eases in instead of jumping.
            if (b.weight < 1) target = math::slerp(b.target->localRotation(), target, b.weight);
            b.target->setLocalRotation(target);
            continue;
        }
        Vec3 value = b.sum / b.weight;
        Vec3 current =
            b.property == Property::LocalPosition ? b.target->localPosition() : b.target->localScale();
        if (b.weight < 1) value = current + (value - current) * b.weight;
        if (b.property == Property::LocalPosition)
            b.target->setLocalPosition(value);
        else
            b.target->setLocalScale(value);
    }
}

void Animation::fireEvents(const std::vector<std::pair<std::string, std::string>>& events) {
    for (auto& [clipName, function] : events) {
        // A handler may hide the object; later events of the frame then have no one to reach.
        if (!gameObject().activeInHierarchy()) return;
        // A copy of the list, since a handler may change the object's components while they are
        // being called. The destroyed() test then skips one removed by an earlier receiver.
        std::vector<Component*> receivers;
        for (auto& c : gameObject().components())
            receivers.push_back(c.get());
        int reached = 0;
        for (Component* c : receivers)
            if (!c->destroyed() && c->callOperation(function)) ++reached;
        // Several components may answer the same event; only one that nobody answers is a fault.
        if (reached == 0)
            world().reportFault("animation event \"" + function + "\" of clip \"" + clipName + "\" on " +
                                objectPath(&gameObject()) + " has no receiver");
    }
}

} // namespace wendra
