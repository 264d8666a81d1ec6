/*
 * Runs doors, lids and drawers by watching which animation clip is playing. update() compares the
 * clips of the door's kFamily row with DoorOpen; a new opening or closing goes to opened() or
 * closed(), which play the sound, clear the tag and start a routine. The routine waits out the
 * movement, then writes the resting tag and clears DoorMoving. Trigger contacts read DoorMoving to
 * decide whether the door blocks. The rows are also registered here as separate component names
 * sharing this one class.
 */
#include "house/OpenCloseDoors.h"

#include "game/SettingsKeys.h"
#include "house/enableDisableCarve.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/navmesh/Navigation.h"
#include "platform/settings/SettingsStore.h"

#include <array>
#include <utility>

namespace wendra {

namespace {

using K = DoorKind;
using S = DoorKind::Sound;
using C = DoorKind::Carve;
using W = DoorKind::Swing;
using F = DoorKind::Fields;
// A null open clip marks an unused slot, which update() skips before it compares any clip.
constexpr K::Way kNoWay{nullptr, nullptr, nullptr, nullptr};
constexpr K::Way kInner{"InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorClosed"};
// Same clips as kInner, but closing ends in the locked tag.
constexpr K::Way kInnerLocking{"InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorLocked"};

constexpr K::Way kSmall{"SmallDoorOpen", "SmallDoorClose", "smalldoorOpen", "smalldoorClosed"};

// A cabinet's, cupboard's or wardrobe's door: no rattle, its collider away while it moves, and no
// stepping aside, since nobody walks where it swings.
constexpr K cabinet(std::string_view name, K::Way way, float wait, S sound = S::OneClip,
                    F fields = F::Cabinet, C carve = C::Obstacle) {
    // One wait serves all four timings: the fridge passes 0.5, so it has its new tag and its
    // collider back half a second after a clip is noticed.
    return K{.name = name,
             .ways = {way, kNoWay},
             .openWait = wait,
             .closeWait = wait,
             .blockedCloseWait = wait,
             .lockedWait = wait,
             .sound = sound,
             .carve = carve,
             .swing = W::None,
             .colliderOffWhileMoving = true,
             .fields = fields};
}

// Drawers have no collider of their own to give up, nor anything to cut.
constexpr K drawer(std::string_view name, K::Way way) {
    // blockedCloseWait keeps its default because only the old doors ever read it.
    return K{.name = name,
             .ways = {way, kNoWay},
             .openWait = 0.5f,
             .closeWait = 0.5f,
             .lockedWait = 0.5f,
             .sound = S::Drawer,
             .carve = C::None,
             .swing = W::None,
             .fields = F::Drawer};
}

// The first row must stay the inner door, since the default constructor takes doorFamily()[0].
// Components point into this table and isKind compares those addresses, so the rows need to live
// here for the whole run and not be copied.
constexpr std::array kFamily{
    K{.name = "OpenCloseDoors",
      .ways = {kInner, kNoWay},
      .locked = {"InnerdoorLocked"},
      .practiceClearsObstacle = true},
    // The attic's door shuts itself a while after it opened, and locks again as it does.
    K{.name = "OpenCloseDoorVind",
      .ways = {kInnerLocking, kNoWay},
      .locked = {"InnerdoorLocked"},
      .lockedWait = 1.3f,
      .selfCloseClip = "InnerdoorClose",
      .selfCloseAfter = 3.0f,
      .practiceClearsObstacle = true},
    // So does the back door, which answers to its own clips and to the inner door's.
    K{.name = "OpenCloseBackdoor",
      .ways = {K::Way{"BackDoorOpen", "BackDoorClose", "innerdoorOpen", "innerdoorLocked"}, kInnerLocking},
      .locked = {"BackDoorLocked", "InnerdoorLocked"},
      .selfCloseClip = "InnerdoorClose",
      .selfCloseAfter = 3.0f},
    K{.name = "OpenCloseSmallDoors",
      .ways = {kSmall, kNoWay},
      .locked = {"SmallDoorLocked"},
      .sound = S::Plain,
      .swing = W::PlayerOnly,
      .practiceClearsObstacle = true,
      .closingClearsLock = false},
    K{.name = "openCloseBaklucka",
      .ways = {K::Way{"bakluckaOpen", "bakluckaClose", "bakluckaOpen", "bakluckaClosed"}, kNoWay},
      .sound = S::Plain,
      .carve = C::None,
      .swing = W::None},
    K{.name = "openCloseMotorhuv",
      .ways = {K::Way{"motorhuvOpen", "motorhuvClose", "motorhuvOpen", "motorhuvClosed"}, kNoWay},
      .sound = S::Plain,
      .carve = C::None,
      .swing = W::None},
    cabinet("openCloseVitrindoorR",
            {"VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen", "vitrindoorRclosed"}, 1.0f),
    cabinet("openCloseVitrindoorL",
            {"VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen", "vitrindoorLclosed"}, 1.0f),
    cabinet("openCloseVitrindoorVRL",
            {"VitrindoorVRLOpen", "VitrindoorVRLClose", "vitrindoorVRLopen", "vitrindoorVRLclosed"}, 1.0f),
    cabinet("openCloseVitrindoorVRR",
            {"VitrindoorVRROpen", "VitrindoorVRRClose", "vitrindoorVRRopen", "vitrindoorVRRclosed"}, 1.0f),
    cabinet("OpenCloseKyl", {"KylOpen", "KylClose", "kylOpen", "kylClosed"}, 0.5f),
    cabinet("OpenCloseKitchenDoor1",
            {"KitchenDoor1Open", "KitchenDoor1Close", "kitchenDoor1Open", "kitchenDoor1Closed"}, 0.5f),
    cabinet("OpenCloseKitchenDoor2",
            {"KitchenDoor2Open", "KitchenDoor2Close", "kitchenDoor2Open", "kitchenDoor2Closed"}, 0.5f,
            S::OneClip, F::Cabinet, C::None),
    cabinet("OpenCloseGarde1", {"Garde1Open", "Garde1Close", "garde1Open", "garde1Closed"}, 0.5f, S::TwoClips,
            F::Wardrobe),
    drawer("OpenCloseLoda1", {"Loda1Open", "Loda1Close", "loda1Open", "loda1Closed"}),
    drawer("OpenCloseLoda2", {"Loda2Open", "Loda2Close", "loda2Open", "loda2Closed"}),
    // The old doors are slow and silent and cut the mesh through the stop beside them.
    K{.name = "OpenCloseOldDoor",
      .ways = {K::Way{"InnerdoorOpen", "InnerdoorClose", "doorOpen", "doorClosed"}, kNoWay},
      .openWait = 2.0f,
      .closeWait = 2.0f,
      .sound = S::Silent,
      .carve = C::DoorStop,
      .swing = W::None,
      .colliderOffWhileMoving = true,
      .fields = F::OldDoor},
    K{.name = "OpenCloseLeftOldDoor",
      .ways = {K::Way{"InnerdoorLeftOpen", "InnerdoorLeftClose", "doorLeftOpen", "doorLeftClosed"}, kNoWay},
      .openWait = 2.0f,
      .closeWait = 2.0f,
      .sound = S::Silent,
      .carve = C::DoorStop,
      .swing = W::None,
      .colliderOffWhileMoving = true,
      .fields = F::OldDoor},
    // One flag for both wings of the double door: whichever wing's clip plays decides the tag.
    K{.name = "OpenCloseDoorV",
      .ways = {K::Way{"InnerDoorHOpen", "InnerDoorHClose", "innerdoorHOpen", "innerdoorHClosed"},
               K::Way{"InnerDoorVOpen", "InnerDoorVClose", "innerdoorVOpen", "innerdoorVClosed"}},
      .sound = S::Silent,
      .carve = C::None,
      .swing = W::None,
      .fields = F::DoubleDoor},
};

// Each row under its own name: "@OpenCloseKyl" finds the fridge, not the first door of any kind.
template <std::size_t I> bool isKind(const Component* c) {
    // All rows share one C++ class, so the cast alone would match any door; the row's address
    // tells them apart.
    auto* door = dynamic_cast<const OpenCloseDoors*>(c);
    return door && &door->kind() == &kFamily[I];
}

template <std::size_t... I> bool registerFamily(std::index_sequence<I...>) {
    (ComponentRegistry::instance().add(ComponentInfo{std::string(kFamily[I].name),
                                                     []() -> std::unique_ptr<Component> {
                                                         auto c =
                                                             std::make_unique<OpenCloseDoors>(kFamily[I]);
                                                         // The hooks are set by hand because this factory
                                                         // builds the component itself instead of going
                                                         // through the registering macro.
                                                         c->setHooks(Component::hooksOf<OpenCloseDoors>());
                                                         return c;
                                                     },
                                                     &isKind<I>}),
     ...);
    return true;
}

// Exists for its initialiser, which performs the registration; the value itself is never read.
[[maybe_unused]] const bool kRegistered = registerFamily(std::make_index_sequence<kFamily.size()>{});

// Rows without a rattle hold null in their locked slots, so null has to count as not playing.
bool playing(const Animation& a, const char* clip) {
    return clip && a.isPlaying(clip);
}

} // namespace

std::span<const DoorKind> doorFamily() {
    return kFamily;
}

// The match is exact and case-sensitive; an unknown name gives null, which the caller must check.
const DoorKind* doorKind(std::string_view name) {
    for (const DoorKind& k : kFamily)
        if (k.name == name) return &k;
    return nullptr;
}

void OpenCloseDoors::describe(Fields& f) {
    Component::describe(f);
    // A door whose mesh nothing cuts, or is cut elsewhere, names no obstacle.
    switch (kind_->fields) {
    case F::Door:
        WENDRA_FIELDS(f, DoorOpen, DoorMoving, doorOpen, doorClose, doorLockedLjud, doorUnLockedLjud,
                      doorLocked);
        WENDRA_OPTIONAL_FIELDS(f, Innerdoor, obs);
        break;
    case F::Cabinet:
        WENDRA_FIELDS(f, DoorOpen, DoorMoving, doorLjud);
        WENDRA_OPTIONAL_FIELDS(f, Innerdoor);
        break;
    case F::Wardrobe:
        WENDRA_FIELDS(f, DoorOpen, DoorMoving, doorLjud, doorLjud2);
        WENDRA_OPTIONAL_FIELDS(f, Innerdoor);
        break;
    case F::Drawer:
        WENDRA_FIELDS(f, DoorOpen, DoorMoving, LodaUt, LodaIn);
        break;
    case F::OldDoor:
        WENDRA_FIELDS(f, DoorOpen, DoorMoving, doorStop, DoorBlocked);
        break;
    case F::DoubleDoor:
        // In a double door's scene data "doorOpen" is the open flag, while the member doorOpen is
        // a sound clip. The name is therefore mapped by hand, as is "doorStop", which here is a
        // plain object and not the old doors' carving stop.
        f.field("doorOpen", DoorOpen);
        f.optionalField("doorStop", doubleDoorStop);
        WENDRA_FIELDS(f, DoorMoving, doorHealth, doorDead);
        WENDRA_OPTIONAL_FIELDS(f, doorDeadLjud);
        break;
    }
}

void OpenCloseDoors::start() {
    // Looked up once; with no Animation on the object, update() returns at once and the door never
    // changes state.
    animation_ = gameObject().getComponent<Animation>();
    // Overwrites whatever health the scene supplied.
    if (kind_->fields == F::DoubleDoor) doorHealth = 100;
    // A wired obs wins, then Innerdoor, then an obstacle on this object; obs may still be null
    // afterwards, hence the test below.
    if (!obs) obs = Innerdoor ? Innerdoor : Ref<NavObstacle>(gameObject().getComponent<NavObstacle>());
    if (kind_->practiceClearsObstacle && world().settings().getInt(keys::DiffData) == 4 && obs)
        obs->setEnabled(false);
}

// DoorOpen makes each clip count once. When an opening clip is first seen, opened() sets the flag,
// so the same clip no longer matches on the following frames and only the closing clip can act
// next. At most one change is handled per frame, and the rattle is looked at only when neither way
// changed.
void OpenCloseDoors::update(float) {
    if (!animation_) return;
    const Animation& a = *animation_;
    // Repeated every frame, so while the door is blocked this overrides the tags written by
    // opened() and the routines.
    if (kind_->fields == F::OldDoor && DoorBlocked) gameObject().setTag("doorLockedNoKey");
    // The way that matched supplies the tag. A back door seen playing "InnerdoorClose" fails its
    // first way, matches kInnerLocking and ends up tagged "innerdoorLocked".
    for (const DoorKind::Way& way : kind_->ways) {
        if (!way.open) continue;
        if (!DoorOpen && a.isPlaying(way.open)) {
            opened(way);
            return;
        }
        if (DoorOpen && a.isPlaying(way.close)) {
            closed(way);
            return;
        }
    }
    // doorLocked is a latch against replaying the sound every frame while the clip runs. The attic
    // door holds it for 1.3 s, so a rattle clip still playing after that would sound a second
    // time.
    if (!DoorOpen && !doorLocked && (playing(a, kind_->locked[0]) || playing(a, kind_->locked[1]))) {
        doorLocked = true;
        play(doorLockedLjud);
        startRoutine(lockedRoutine());
    }
}

void OpenCloseDoors::opened(const DoorKind::Way& way) {
    switch (kind_->sound) {
    case S::Door:
        // Only Wendra opens a door that is still locked: she has the key.
        play(gameObject().compareTag("innerdoorLocked") ? doorUnLockedLjud : doorOpen);
        break;
    case S::Plain:
        play(doorOpen);
        break;
    case S::OneClip:
    case S::TwoClips:
        play(doorLjud);
        break;
    case S::Drawer:
        play(LodaUt);
        break;
    case S::Silent:
        break;
    }
    DoorOpen = true;
    DoorMoving = true;
    // Must come after the sound is chosen, because S::Door reads the locked tag to pick the
    // unlocking clip.
    gameObject().setTag("Untagged");
    if (kind_->colliderOffWhileMoving) setOwnCollider(false);
    setCarving(true);
    // Started last, once the flags and collider are in their moving state, since the routine is
    // what undoes them.
    startRoutine(openRoutine(way));
}

void OpenCloseDoors::closed(const DoorKind::Way& way) {
    switch (kind_->sound) {
    case S::Door:
    case S::Plain:
        play(doorClose);
        break;
    case S::OneClip:
        play(doorLjud);
        break;
    case S::TwoClips:
        play(doorLjud2);
        break;
    case S::Drawer:
        play(LodaIn);
        break;
    case S::Silent:
        break;
    }
    // Set before the routine runs, so the door counts as shut from the first frame of its closing
    // clip, although its closed tag follows only after the wait.
    DoorOpen = false;
    DoorMoving = true;
    gameObject().setTag("Untagged");
    if (kind_->colliderOffWhileMoving) setOwnCollider(false);
    // The old doors give the mesh back as they start to shut; the others once they are shut.
    if (kind_->carve == C::DoorStop) setCarving(false);
    startRoutine(closeRoutine(way));
}

// For the attic door: the tag becomes "innerdoorOpen" after 1 s, and "InnerdoorClose" is played 3
// s later, about 4 s after opening was noticed. Playing the clip is enough, as update() sees it
// and runs closed() like any other closing.
Routine OpenCloseDoors::openRoutine(DoorKind::Way way) {
    co_await waitSeconds(kind_->openWait);
    gameObject().setTag(way.openTag);
    DoorMoving = false;
    if (kind_->colliderOffWhileMoving) setOwnCollider(true);
    if (kind_->selfCloseClip) {
        co_await waitSeconds(kind_->selfCloseAfter);
        if (animation_) animation_->play(kind_->selfCloseClip);
    }
}

Routine OpenCloseDoors::closeRoutine(DoorKind::Way way) {
    // Read once before the wait, so a change of DoorBlocked during the movement does not alter
    // this closing. A blocked old door waits 1 s instead of 2 and gets no closed tag, leaving the
    // one update() writes.
    const bool blocked = kind_->fields == F::OldDoor && DoorBlocked;
    co_await waitSeconds(blocked ? kind_->blockedCloseWait : kind_->closeWait);
    if (!blocked) gameObject().setTag(way.closedTag);
    // Old doors released the mesh in closed(), so only the obstacle kind is left to do here.
    if (kind_->carve == C::Obstacle) setCarving(false);
    // Small doors skip this and leave the latch to lockedRoutine().
    if (kind_->closingClearsLock) doorLocked = false;
    DoorMoving = false;
    if (kind_->colliderOffWhileMoving) setOwnCollider(true);
}

Routine OpenCloseDoors::lockedRoutine() {
    co_await waitSeconds(kind_->lockedWait);
    doorLocked = false;
}

// Safe to call for any row: a missing obstacle or stop is ignored, and rows that carve nothing
// fall through to no action.
void OpenCloseDoors::setCarving(bool on) {
    switch (kind_->carve) {
    case C::Obstacle:
        // While the component is off the door neither cuts nor gives back.
        if (Innerdoor) Innerdoor->carving = on ? enabled() : !enabled();
        break;
    case C::DoorStop:
        if (doorStop) doorStop->doorOpenCarve = on;
        break;
    case C::None:
        break;
    }
}

// Trigger colliders keep their state; only the solid ones are switched.
void OpenCloseDoors::setOwnCollider(bool on) {
    for (Collider* c : gameObject().getComponents<Collider>())
        if (!c->isTrigger) c->setEnabled(on);
}

// An empty clip or an object without an AudioSource just stays silent, so the callers need not
// check either.
void OpenCloseDoors::play(const AudioClipRef& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(clip);
}

void OpenCloseDoors::onTriggerEnter(Collider& other) {
    onTriggerStay(other);
}

// A swinging door lets the player through rather than shove them; at rest it is solid again. The
// stay keeps it so for a player who was already in its way when it began to move.
void OpenCloseDoors::onTriggerStay(Collider& other) {
    if (kind_->swing == W::None) return;
    const bool player = other.gameObject().compareTag("Player");
    // Anything but the player passes this point only when an AnyCollider door is at rest, and so
    // can only have its collisions restored, never suspended. PlayerOnly doors ignore other
    // colliders altogether.
    if (!player && (DoorMoving || kind_->swing == W::PlayerOnly)) return;
    // DoorMoving is passed as the ignore flag, so one call does both jobs: true lets the player
    // through, false makes the door solid again. Restoring depends on a later trigger contact,
    // since the routines do not touch collision pairs when the door comes to rest.
    for (Collider* c : gameObject().getComponents<Collider>())
        if (!c->isTrigger && c->isActiveAndEnabled())
            Physics::ignoreCollision(world(), *c, other, DoorMoving);
}

} // namespace wendra
