/*
 * Learns of a press by watching the Animation: when the opening or closing clip is seen playing,
 * update() flips doorOpen, untags the object, plays the sound and starts settle(), which sets the
 * new state's tag after the wait. openDoors picks its clip by these tags, so the tags and clip
 * names must match its table.
 */
#include "house/lockerdoorscript.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(lockerdoorscript);

namespace {
// A little longer than either swing, so the door stands still before it can be worked again.
constexpr float kSwingWait = 0.8f;
} // namespace

void lockerdoorscript::describe(Fields& f) {
    WENDRA_FIELDS(f, doorOpen, doorOpenLjud, doorCloseLjud);
}

void lockerdoorscript::update(float) {
    auto* a = gameObject().getComponent<Animation>();
    if (!a) return;
    // A clip plays over many frames; flipping doorOpen on the first makes the swing count once.
    if (!doorOpen && a->isPlaying("LockerDoorOpen")) {
        doorOpen = true;
        gameObject().setTag("Untagged");
        play(doorOpenLjud);
        startRoutine(settle(kOpenTag));
    } else if (doorOpen && a->isPlaying("LockerDoorClose")) {
        doorOpen = false;
        gameObject().setTag("Untagged");
        play(doorCloseLjud);
        startRoutine(settle(kClosedTag));
    }
}

void lockerdoorscript::play(const AudioClipRef& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(clip);
}

// The pointer is held across the wait, so the tag must outlive it, as the class constants do.
Routine lockerdoorscript::settle(const char* tag) {
    co_await waitSeconds(kSwingWait);
    gameObject().setTag(tag);
}

} // namespace wendra
