#pragma once
// Every hinged or sliding part of the house that the door button, Wendra and the day's reset
// work by its clips: inner, small, back and attic doors, the car's boot and bonnet, the glass
// cabinets, the fridge, kitchen cupboards, wardrobes, drawers, the old doors and the double
// door. Nothing else keeps a door's state: its tag says what it is and whether it is open, shut
// or locked, and this component turns the tag into "Untagged" while a clip moves the door and
// writes the new state once it has come to rest. Whoever wants a door to move plays its clip.
//
// The family is one machine. A member differs from the inner door only by a row of kFamily:
// the clips it watches, the tags it writes, how long it takes, which of its sounds play, whether
// it cuts Wendra's mesh and whether it steps aside for the player. Each row is registered under
// the member's own name, so a scene says "OpenCloseKyl" and gets the fridge's row.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <array>
#include <span>
#include <string_view>

namespace wendra {

class Animation;
class Collider;
class NavObstacle;
class enableDisableCarve;

class OpenCloseDoors;

// One member of the family: what makes it open and close, and what it does then.
struct DoorKind {
    // A pair of clips and the tags they end in. Most members have one; the double door has one a
    // wing, and the back door answers to the inner door's clips as well as its own, since the
    // door button and Wendra play those on every door tagged as an inner door.
    struct Way {
        const char* open;
        const char* close;
        const char* openTag;
        const char* closedTag;
    };
    enum class Sound {
        Door,     // doorOpen, or doorUnLockedLjud when a locked door is opened (by Wendra); doorClose
        Plain,    // doorOpen and doorClose, never the unlocking sound
        OneClip,  // doorLjud both ways
        TwoClips, // doorLjud opening, doorLjud2 closing
        Drawer,   // LodaUt pulling out, LodaIn pushing in
        Silent,
    };
    enum class Carve {
        Obstacle, // the obstacle Innerdoor cuts the mesh while the door stands open
        DoorStop, // the enableDisableCarve on doorStop does, told by doorOpenCarve
        None,
    };
    enum class Swing {
        AnyCollider, // collisions with the player stop while it moves, and with anything come back once it
                     // rests
        PlayerOnly,  // as above, but only the player's are ever restored
        None,
    };
    enum class Fields { Door, Cabinet, Wardrobe, Drawer, OldDoor, DoubleDoor };

    // Each row of the family names only where it differs from these, the inner door's.
    std::string_view name;
    std::array<Way, 2> ways;             // the second's clips null when there is one way only
    std::array<const char*, 2> locked{}; // the rattle's clips; null for none
    float openWait = 1, closeWait = 1;   // s from a clip's start to the new tag
    float blockedCloseWait = 1;          // s, for an old door held open by something in its way
    float lockedWait = 1;                // s the rattle keeps its sound from playing again
    // A self-closing door plays this clip selfCloseAfter s after it has come to rest open, and
    // its closing tag is the locked one.
    const char* selfCloseClip = nullptr;
    float selfCloseAfter = 0;
    Sound sound = Sound::Door;
    Carve carve = Carve::Obstacle;
    Swing swing = Swing::AnyCollider;
    bool colliderOffWhileMoving = false; // the leaf's own collider goes while it moves
    bool practiceClearsObstacle = false; // with no Wendra (practice), its obstacle goes when it starts
    bool closingClearsLock = true;       // closing lets the rattle play again at once
    Fields fields = Fields::Door;        // which fields the scene sees
};

// The family, the inner door first.
std::span<const DoorKind> doorFamily();
const DoorKind* doorKind(std::string_view name);

class OpenCloseDoors : public Component {
public:
    explicit OpenCloseDoors(const DoorKind& kind = doorFamily()[0]) : kind_(&kind) {}
    static constexpr std::string_view kTypeName = "OpenCloseDoors";
    std::string_view typeName() const override { return kind_->name; }
    const DoorKind& kind() const { return *kind_; }

    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    bool DoorOpen = false;      // the door stands (or is swinging) open
    bool DoorMoving = false;    // a clip is moving it: it steps aside for the player
    Ref<NavObstacle> Innerdoor; // the part of Wendra's mesh the open door takes
    AudioClipRef doorOpen, doorClose, doorLockedLjud, doorUnLockedLjud;
    AudioClipRef doorLjud, doorLjud2; // cabinets, cupboards and wardrobes
    AudioClipRef LodaUt, LodaIn;      // drawers: out and in
    bool doorLocked = false;          // the rattle is playing
    Ref<NavObstacle> obs;             // the obstacle practice takes away, found when it starts
    // The old doors: what cuts the mesh for them, and whether something keeps them from shutting.
    Ref<enableDisableCarve> doorStop;
    bool DoorBlocked = false;
    // The double door keeps these for the scene; nothing acts on them.
    float doorHealth = 0;
    bool doorDead = false;
    Ref<GameObject> doubleDoorStop;
    AudioClipRef doorDeadLjud;

private:
    void opened(const DoorKind::Way& way);
    void closed(const DoorKind::Way& way);
    void setCarving(bool on);
    void setOwnCollider(bool on);
    void play(const AudioClipRef& clip);
    Routine openRoutine(DoorKind::Way way);
    Routine closeRoutine(DoorKind::Way way);
    Routine lockedRoutine();

    const DoorKind* kind_;
    Animation* animation_ = nullptr;
};

} // namespace wendra
