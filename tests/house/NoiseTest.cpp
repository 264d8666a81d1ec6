// The things of the house that fall and call Wendra, each dropped onto a floor through the
// physics: what it tells her, where it leaves her marker, what it plays and how it settles; the
// clock; and the small props that only sound, follow or reset.
#include "enemy/EnemyAIWendra.h"
#include "enemy/NoiseMarkers.h"
#include "house/HandObjectFalls.h"
#include "house/KartongMakeSound.h"
#include "house/ObjectFallFloorDestroys.h"
#include "house/ObjectFallFloorMultiple.h"
#include "house/PlanksMakesSound.h"
#include "house/activatePlaskTrigger.h"
#include "house/handObjectMoves.h"
#include "house/klockaRinger.h"
#include "house/klockaTrigger.h"
#include "house/ljusstakeFallFloar.h"
#include "house/noiceObjectFalls.h"
#include "house/objectFallFloor.h"
#include "house/objectIsMoving.h"
#include "house/objectSoundAndDestroys.h"
#include "house/objectsFallFloorTavla.h"
#include "house/plaskLjudTrigger.h"
#include "house/resetFloorTrigger.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

namespace wendra {
namespace {

// The scene shared by the noise tests: a floor whose top lies at y 0 (centre -0.5, height 1),
// Wendra 15 m away, and the marker template. A noise is judged by what it writes into her flags,
// by the marker it leaves and by the lines it adds to the event log.
class Noise : public testing::WorldFixture {
protected:
    void SetUp() override {
        world.assets().addAudioClip({"thud", 0.5f, "thud", ""});
        world.assets().addAudioClip({"smash", 0.5f, "break", ""});
        world.assets().addAudioClip({"chime", 0.5f, "clock", ""});
        GameObject& floor = make("Floor");
        floor.setTag("golv");
        floor.transform().setPosition({0, -0.5f, 0});
        add<BoxCollider>(floor).size = {40, 1, 40};
        GameObject& her = make("WendraParent");
        her.transform().setPosition({0, 0, -15});
        brain = &add<EnemyAIWendra>(her);
        // She is switched off, so the flags can be read as the noise left them, without her own
        // behaviour acting on them in between.
        brain->setEnabled(false);
        // Markers are copied from this template. The tests clear away and count objects by marker
        // name, which relies on the template itself not turning up under that name.
        marker = &world.createTemplate("TempNavObjects");
        frames(1);
    }

public:
    using Adder = NoiseMaker& (*)(GameObject& volume, GameObject& thing, const AudioClipRef& clip);
    // A prop standing a metre over the floor at x, its noise volume a child of it.
    NoiseMaker& prop(const std::string& name, float x, Adder adder, const char* clip) {
        // The solid box and the body sit on the prop, while the noise volume is a child and so
        // falls with it. The test finds its way back from the volume to the prop through this
        // parent link.
        GameObject& p = make(name);
        p.transform().setPosition({x, 1.0f, 0});
        add<BoxCollider>(p).size = {0.3f, 0.3f, 0.3f};
        add<Rigidbody>(p);
        GameObject& v = make("Volume", &p);
        auto& box = add<BoxCollider>(v);
        box.isTrigger = true;
        // Slightly larger than the solid box: the volume reaches 0.2 m below the centre, the box
        // 0.15 m. It therefore meets the floor 5 cm before the prop comes to rest on its box.
        box.size = {0.4f, 0.4f, 0.4f};
        add<AudioSource>(v).spatialBlend = 1;
        NoiseMaker& noise = adder(v, p, world.assets().audioClip(clip));
        // Set here for every kind of noise, so an adder has to deal with no more than its own
        // sound and parent.
        noise.spawnObject = &marker->transform();
        return noise;
    }

protected:
    // Puts a prop back up for another drop at the same x. Its speed is cleared too, or the second
    // fall would start with whatever was left of the first.
    void lift(GameObject& p, float height = 1.0f) {
        auto& t = p.transform();
        t.setPosition({t.position().x, height, 0});
        p.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    }
    // Puts her in the middle of a search, with each value opposite to what a noise may write:
    // flags that should fall start true, and the timer starts at 3 so that a reset to 0 can be
    // told from no change.
    void searching() {
        brain->wendraHearObject = false;
        brain->startTimerSearch = brain->WendraSearching = true;
        brain->resetSafeTimer = true;
        brain->timerSearch = 3;
    }
    GameObject* newest() { return world.find(NoiseMarkers::kMarker); }
    // A name counts when it begins with the marker name, so one with something added at the end
    // counts as well. Destroyed markers that are still listed are left out.
    int markers() {
        int n = 0;
        for (GameObject* o : world.allObjects())
            if (o->name().rfind(NoiseMarkers::kMarker, 0) == 0 && !o->destroyed()) ++n;
        return n;
    }
    // Taking the events also empties the log, so each call counts what has sounded since the last
    // one. The tests call it with the result ignored to start a fresh count.
    int sounds() {
        int n = 0;
        for (auto& l : events())
            if (l.find(" sound ") != std::string::npos) ++n;
        return n;
    }

    // Neither pointer owns anything: SetUp fills them with objects that the world made.
    EnemyAIWendra* brain = nullptr;
    GameObject* marker = nullptr;
};

// Fits the classes that take a parent and a single clip. The picture takes a list of clips and the
// alarm's object takes none, so those two have adders of their own.
template <class T> NoiseMaker& withClip(GameObject& v, GameObject& thing, const AudioClipRef& clip) {
    T& c = v.addComponent<T>();
    c.ParentObject = &thing;
    c.ObjectLjud = clip;
    return c;
}
NoiseMaker& picture(GameObject& v, GameObject& thing, const AudioClipRef& clip) {
    auto& c = v.addComponent<objectsFallFloorTavla>();
    c.ParentObject = &thing;
    // The same clip stands twice in the list, so the expected sound does not depend on which entry
    // gets played.
    c.ObjectLjud = {clip, clip};
    return c;
}
// The alarm's noise objects carry the component on the falling thing itself.
NoiseMaker& silent(GameObject&, GameObject& thing, const AudioClipRef&) {
    // This is a second box on the prop, beside the solid one, and it is the trigger. The child
    // volume made by prop() stays there without a noise component.
    auto& volume = thing.addComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {0.4f, 0.4f, 0.4f};
    return thing.addComponent<noiceObjectFalls>();
}

// One row of the table: how to attach a noise class and how it should behave. A time of 0 means
// that the event does not happen, and the test then skips the timed check for it.
struct Member {
    const char* name;
    Noise::Adder add;
    bool everyTime;      // calls her on every landing, not only the first
    bool clearsSafe;     // a fresh alarm: her safety count restarts when she runs to it
    bool sounds;         // plays a clip of its own as it lands
    float freezesAfter;  // s after landing that it lies frozen; 0 when it never does
    bool renamed;        // frozen, its name carries the clean-up's suffix
    float goneAfter;     // s after landing that it is gone; 0 when it stays
    bool letsPlayerPass; // two seconds after landing
};

// The members, as the house is told they behave: a row copied wrongly into the code is caught.
// A member whose own volume goes off when it lands is not called again by a second landing.
const Member kMembers[] = {
    {"objectFallFloor", withClip<objectFallFloor>, false, true, true, 5, true, 0, false},
    {"ObjectFallFloorMultiple", withClip<ObjectFallFloorMultiple>, false, false, true, 5, true, 0, false},
    {"ObjectFallFloorDestroys", withClip<ObjectFallFloorDestroys>, false, false, true, 3, true, 13, false},
    {"ljusstakeFallFloar", withClip<ljusstakeFallFloar>, false, true, true, 3, true, 0, false},
    {"objectsFallFloorTavla", picture, true, true, true, 6, false, 0, false},
    {"noiceObjectFalls", silent, true, false, false, 0, false, 5, false},
    {"PlanksMakesSound", withClip<PlanksMakesSound>, true, true, true, 0, false, 0, true},
    {"KartongMakeSound", withClip<KartongMakeSound>, true, true, true, 0, false, 0, true},
    {"objectSoundAndDestroys", withClip<objectSoundAndDestroys>, true, true, true, 0, false, 10, true},
    {"HandObjectFalls", withClip<HandObjectFalls>, true, true, true, 0, false, 0, false},
};

// All rows run in one world, one after another. Each prop is dropped, checked on landing, followed
// through its timed changes and, if it is still there, dropped a second time.
TEST_F(Noise, EachFallingThingCallsHerLeavesItsMarkerAndSettlesAsItShould) {
    float x = 0;
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // The props stand 1.5 m apart, so one 0.3 m wide doesn't touch its neighbour. The ten rows
        // end at x 15, still over a floor that reaches to 20.
        x += 1.5f;
        // Each falls with no marker about, so that nothing waits for an old one to go.
        for (GameObject* o : world.allObjects())
            if (o->name().rfind(NoiseMarkers::kMarker, 0) == 0) world.destroyImmediate(*o);
        NoiseMaker& noise = prop(m.name, x, m.add, "thud");
        // A noise on the prop itself has an object with the row's name. Otherwise its object is
        // called "Volume" and the prop is the parent.
        GameObject& thing = noise.gameObject().name() == m.name
                                ? noise.gameObject()
                                : noise.gameObject().transform().parent()->gameObject();
        // Copied now, because freezing may rename the prop and the later check needs the old name.
        const std::string name = thing.name();
        // Turns false once the prop is destroyed, so the test can ask whether it is gone without
        // touching the plain reference, which is then no longer valid.
        Ref<GameObject> held(&thing);
        auto* body = thing.getComponent<Rigidbody>();
        searching();
        sounds();
        double landed = 0;
        // Waits up to 120 frames for the landing, which shows as the flag that she heard
        // something.
        for (int i = 0; i < 120 && !brain->wendraHearObject; ++i)
            frames(1);
        // All later times count from this moment. It can be a frame late, which the 0.2 s margins
        // on either side of each check allow for.
        landed = world.time().time;
        ASSERT_TRUE(brain->wendraHearObject) << "it never landed";
        EXPECT_FALSE(brain->startTimerSearch) << "a search under way is dropped";
        EXPECT_FALSE(brain->WendraSearching);
        EXPECT_EQ(brain->resetSafeTimer, !m.clearsSafe);
        EXPECT_EQ(brain->timerSearch, 0) << "her search time starts over when she arrives";
        EXPECT_EQ(sounds(), m.sounds ? 1 : 0);
        ASSERT_NE(newest(), nullptr);
        EXPECT_NEAR(newest()->transform().position().x, x, 0.3f) << "the marker lies where it landed";
        // The drop began at a height of 1, so a marker left at the starting point would fail here.
        EXPECT_LT(newest()->transform().position().y, 0.6f);
        EXPECT_EQ(markers(), 1);

        // Runs the world up to a given time after the landing by waiting just the remainder: 2.2 s
        // in, until(9.8) runs another 7.6 s. The times must therefore rise from call to call
        // within a row.
        auto until = [&](double s) { seconds(landed + s - world.time().time); };
        if (m.letsPlayerPass) {
            bool* passes = nullptr;
            // Three classes have this flag, so each is looked for in turn. A prop carries one
            // noise, so at most one of them is found.
            if (auto* c = thing.getComponentInChildren<PlanksMakesSound>()) passes = &c->haveMakedSound;
            if (auto* c = thing.getComponentInChildren<KartongMakeSound>()) passes = &c->haveMakedSound;
            if (auto* c = thing.getComponentInChildren<objectSoundAndDestroys>()) passes = &c->haveMakedSound;
            ASSERT_NE(passes, nullptr);
            until(1.8);
            EXPECT_FALSE(*passes) << "not before two seconds";
            until(2.2);
            EXPECT_TRUE(*passes);
        }
        if (m.freezesAfter > 0) {
            // Looks 0.2 s before and after the expected moment, so freezing too early fails as
            // well as freezing too late.
            until(m.freezesAfter - 0.2);
            EXPECT_FALSE(body->isKinematic()) << "not yet frozen";
            until(m.freezesAfter + 0.2);
            EXPECT_TRUE(body->isKinematic());
            EXPECT_FALSE(thing.getComponent<BoxCollider>()->enabled());
            EXPECT_EQ(thing.name(), m.renamed ? name + NoiseMaker::kFallenSuffix : name);
        } else if (held) {
            EXPECT_FALSE(body->isKinematic());
            EXPECT_EQ(thing.name(), name);
        }
        if (m.goneAfter > 0) {
            until(m.goneAfter - 0.2);
            EXPECT_TRUE(held) << "not gone yet";
            until(m.goneAfter + 0.2);
            // The prop no longer exists from here on, so the row ends before anything uses it
            // again.
            EXPECT_FALSE(held);
            continue;
        }
        if (!held) continue; // the alarm's silent things go by themselves
        // A second landing, a few seconds on.
        until(7);
        // Seven seconds lies beyond the last freeze check, 6.2 s for the picture. Her flag is
        // cleared so that a second call can be seen.
        brain->wendraHearObject = false;
        GameObject* first = newest();
        // A frozen prop would hang where it is lifted to, so its body is let go again for the
        // second fall.
        if (body->isKinematic()) body->setKinematic(false);
        lift(thing);
        sounds();
        seconds(1.0);
        EXPECT_EQ(brain->wendraHearObject, m.everyTime);
        // A new marker is a different object, so comparing the pointers shows whether the second
        // landing left one.
        EXPECT_EQ(newest() != first, m.everyTime);
        EXPECT_EQ(sounds(), m.everyTime && m.sounds ? 1 : 0);
        // Longer than any time in the table, the longest being 13 s, so what the second landing
        // started has run out before the next row.
        seconds(15);
    }
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// The clock: the player stepping up sets it striking once, and she comes to it with her search
// time and her safety count as they were.
TEST_F(Noise, TheClockStrikesOnceForThePlayerAndKeepsHerSearchTime) {
    // The clock stays at the origin while its trigger stands at x 5, so the marker's position
    // shows which of the two she is sent to.
    GameObject& clock = make("Klocka");
    add<AudioSource>(clock);
    auto& ringer = add<klockaRinger>(clock);
    ringer.klockljud = world.assets().audioClip("chime");
    GameObject& spot = make("KlockaTrigger");
    spot.transform().setPosition({5, 0, 0});
    auto& box = add<BoxCollider>(spot);
    box.isTrigger = true;
    box.size = {1, 2, 1};
    auto& trigger = add<klockaTrigger>(spot);
    trigger.spawnObject = &marker->transform();
    trigger.ljudHolder = &ringer;
    GameObject& p = make("Player");
    p.setTag("Player");
    // Starts outside the volume and spends two frames there, so that the jump to z 0 counts as
    // stepping in.
    p.transform().setPosition({5, 0.5f, 10});
    add<BoxCollider>(p).size = {0.6f, 1.8f, 0.6f};
    add<Rigidbody>(p).setKinematic(true);
    frames(2);
    searching();
    events();
    p.transform().setPosition({5, 0.5f, 0});
    frames(3);
    EXPECT_TRUE(brain->wendraHearObject);
    EXPECT_FALSE(brain->startTimerSearch);
    EXPECT_FALSE(brain->WendraSearching);
    // Still the 3 that searching() set, where a falling thing would have put it back to 0.
    EXPECT_EQ(brain->timerSearch, 3);
    EXPECT_TRUE(brain->resetSafeTimer);
    ASSERT_NE(newest(), nullptr);
    EXPECT_EQ(newest()->transform().position(), spot.transform().position());
    int strikes = 0;
    for (auto& l : events())
        if (l.find("sound Klocka chime") != std::string::npos) ++strikes;
    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(ringer.startKlock);
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// The small props that only sound, follow or reset, with a kinematic player walked into them.
class Props : public Noise {
protected:
    GameObject& volumeAt(const std::string& name, Vec3 at) {
        GameObject& v = make(name);
        v.transform().setPosition(at);
        auto& box = add<BoxCollider>(v);
        box.isTrigger = true;
        box.size = {1, 2, 1};
        return v;
    }
    // Kinematic, so it stays where a test puts it. Half its width and half a volume's add up to
    // 0.8 m (0.3 + 0.5), so centres further apart than that along z don't touch.
    GameObject& walker(const std::string& name, const char* tag, Vec3 at) {
        GameObject& p = make(name);
        p.setTag(tag);
        p.transform().setPosition(at);
        add<BoxCollider>(p).size = {0.6f, 1.8f, 0.6f};
        add<Rigidbody>(p).setKinematic(true);
        return p;
    }
    // A jump, not a walk: volumes between the two places are not entered. Three frames give the
    // physics time to report the change.
    void to(GameObject& who, Vec3 at) {
        who.transform().setPosition(at);
        frames(3);
    }
};

TEST_F(Props, TheSplashPlaysOncePerWadingInAndIsMadeReadyAgainOnTheWayBack) {
    GameObject& water = volumeAt("Plask", {0, 1, 5});
    add<AudioSource>(water);
    auto& splash = add<plaskLjudTrigger>(water);
    splash.plaskljud = world.assets().audioClip("thud");
    auto& ready = add<activatePlaskTrigger>(volumeAt("BackToWater", {0, 1, 10}));
    ready.plaskTrigger = &water;
    GameObject& p = walker("Player", "Player", {0, 1, -5});
    frames(2);
    // Counts the splashes since the last call, as reading the events empties the log.
    auto splashes = [&] {
        int n = 0;
        for (auto& l : events())
            if (l.find("sound Plask thud") != std::string::npos) ++n;
        return n;
    };
    splashes();
    to(p, {0, 1, 5});
    // Stands 2 m from the water's centre, which is clear of it, so the next move is a real second
    // entry.
    to(p, {0, 1, 7});
    to(p, {0, 1, 5});
    EXPECT_EQ(splashes(), 1) << "not again while it plays";
    EXPECT_TRUE(splash.ljudSpelats);
    seconds(1.1);
    EXPECT_FALSE(splash.ljudSpelats);
    EXPECT_FALSE(water.activeSelf());
    // This volume lies 5 m beyond the water, so the player is outside the water when it comes back
    // and has to enter it anew.
    to(p, {0, 1, 10});
    EXPECT_TRUE(water.activeSelf());
    to(p, {0, 1, 5});
    EXPECT_EQ(splashes(), 1);
}

TEST_F(Props, APassedVolumeShowsTheBatAndGoes) {
    GameObject& holder = make("BatHolder");
    GameObject& v = volumeAt("BatTrigger", {0, 1, 5});
    // The volume hangs under the holder, so it goes when the holder is destroyed.
    v.transform().setParent(&holder.transform());
    GameObject& bat = make("Bat");
    bat.setActive(false);
    auto& r = add<resetFloorTrigger>(v);
    r.bats = &bat;
    r.triggerHolder = &holder;
    Ref<GameObject> held(&holder);
    GameObject& p = walker("Player", "Player", {0, 1, -5});
    GameObject& her = walker("Wendra", "wendra", {0, 1, -8});
    frames(2);
    // She goes in first and stays there, so what happens next must come from the player's own
    // entry.
    to(her, {0, 1, 5});
    EXPECT_FALSE(bat.activeSelf()) << "only the player";
    to(p, {0, 1, 5});
    EXPECT_TRUE(bat.activeSelf());
    EXPECT_FALSE(held);
}

TEST_F(Props, AThingRidesAlongInADrawerAndAHeldThingFollowsItsHand) {
    GameObject& cup = volumeAt("Cup", {0, 1, 5});
    add<objectIsMoving>(cup);
    // Shelf and drawer have the same tag and the same build, so the tag cannot be what tells them
    // apart.
    GameObject& shelf = walker("Hylla", "Untagged", {0, 1, -5});
    GameObject& drawer = walker("Loda", "Untagged", {3, 1, -5});
    frames(2);
    to(shelf, {0, 1, 5});
    EXPECT_EQ(cup.transform().parent(), nullptr) << "only a drawer takes it along";
    to(drawer, {0, 1, 5});
    ASSERT_EQ(cup.transform().parent(), &drawer.transform());
    EXPECT_NEAR(glm::length(cup.transform().position() - Vec3(0, 1, 5)), 0, 1e-4) << "it stays where it lay";

    GameObject& hand = make("Hand");
    hand.transform().setPosition({1, 1, 1});
    GameObject& held = make("Held");
    held.transform().setPosition({1.5f, 1, 1});
    auto& follow = add<handObjectMoves>(held);
    follow.goFollow = &hand;
    follow.speed = 6;
    // This frame lets the follower take in how it lies to the hand, half a metre along x, before
    // the hand moves.
    frames(1);
    hand.transform().setPosition({4, 2, 0});
    hand.transform().setEulerAngles({0, 90, 0});
    frames(1);
    // The offset of 0.5 along x is kept as it was, although the hand has turned by 90 degrees: 4 +
    // 0.5 gives 4.5, with y and z those of the hand.
    EXPECT_NEAR(glm::length(held.transform().position() - Vec3(4.5f, 2, 0)), 0, 1e-4);
    const float behind = held.transform().eulerAngles().y;
    EXPECT_GT(behind, 1);
    EXPECT_LT(behind, 20) << "it turns after the hand, a little behind";
    // The turn is spread over many frames, and after 60 of them it must be within a degree of the
    // hand's.
    frames(60);
    EXPECT_NEAR(held.transform().eulerAngles().y, 90, 1);
}

} // namespace
} // namespace wendra
