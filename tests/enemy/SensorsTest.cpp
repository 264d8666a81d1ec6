// Wendra's sensors and her players, each on the few objects it works with: her brain's flags,
// volumes the player (or she) walks into through the physics, and the headless audio model.
#include "audio/WendraSounds.h"
#include "enemy/AIfollow.h"
#include "enemy/EnemyAIWendra.h"
#include "enemy/EnemyEye.h"
#include "enemy/NoiseMarkers.h"
#include "enemy/SeeDooropener.h"
#include "enemy/TeleportMonster.h"
#include "enemy/WendraCloseSensor.h"
#include "enemy/WendraFootstep.h"
#include "enemy/WendraHear.h"
#include "enemy/stopWendra.h"
#include "enemy/teleportAwayTrigger.h"
#include "enemy/wendraSeePlayerTrigger.h"
#include "enemy/wendraStandCarTrigger.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/playerCrawl.h"
#include "support/WorldFixture.h"

#include <set>

namespace wendra {
namespace {

// Wendra at the origin with her brain, a body that walks into volumes, and a player who does.
class Sensors : public testing::WorldFixture {
protected:
    // Wendra starts at z = -20 and the player at z = 20, so a volume placed at the origin holds
    // neither until a test walks one in. The clips are registered first because the tests fetch
    // them by name.
    void SetUp() override {
        for (const char* n :
             {"creak", "planks", "mutter1", "mutter2", "laugh", "floor1", "floor2", "gravel1"})
            world.assets().addAudioClip({n, 0.5f, "step", ""});
        // A floor, for the navigation mesh the first step builds.
        GameObject& floor = make("Floor");
        // The box is 1 m thick and centred at y = -0.5, which puts its top at y = 0, the height
        // where the bodies' feet are placed.
        floor.transform().setPosition({0, -0.5f, 0});
        add<BoxCollider>(floor).size = {12, 1, 12};
        GameObject& her = make("WendraParent");
        her.setTag("wendra");
        her.transform().setPosition({0, 0, -20});
        body(her, {0.6f, 1.7f, 0.6f});
        brain = &add<EnemyAIWendra>(her);
        // With the brain disabled its flags are changed by the sensors and the tests, not by her
        // own decisions.
        brain->setEnabled(false);
        GameObject& eyes = make("WendraEyes", &her);
        eyes.transform().setLocalPosition({0, 1.6f, 0});
        add<Camera>(eyes);
        eye = &add<EnemyEye>(eyes);
        GameObject& p = make("Player");
        p.setTag("Player");
        p.transform().setPosition({0, 0, 20});
        body(p, {0.8f, 2.0f, 0.8f});
        player = &p;
        // Her sight, wired as the house wires it, so that the sensors that wake it find it whole.
        eye->myTransform = &eyes.transform();
        eye->target = &p.transform();
        eye->wendra = brain;
        // The crouch button only answers whether the player crouches: its own start is not needed.
        eye->playerCrouch = &add<playerCrawl>(make("CrouchButton"));
        eye->playerCrouch->setEnabled(false);
        // Her sight is not what these sensors are about: it is off until a sensor wakes it.
        eye->setEnabled(false);
        frames(1);
    }
    // A kinematic body with a box, so that moving it sweeps it through the volumes.
    static void body(GameObject& o, Vec3 size) {
        // The box is raised by half its height so that the object's position is at its feet: the
        // player's 2 m box reaches from y = 0 to y = 2.
        auto& box = o.addComponent<BoxCollider>();
        box.size = size;
        box.center = {0, size.y / 2, 0};
        // Kinematic bodies do not fall, so someone can be parked at z = 20 or -20, beyond the edge
        // of the 12 m floor, and stay there.
        o.addComponent<Rigidbody>().setKinematic(true);
    }
    // The point given is the middle of the volume's base. With the default size, a volume at the
    // origin covers -1 to 1 in x and z and 0 to 2 in y.
    GameObject& volume(const std::string& name, Vec3 at, Vec3 size = {2, 2, 2}) {
        GameObject& o = make(name);
        o.transform().setPosition(at);
        auto& box = add<BoxCollider>(o);
        box.isTrigger = true;
        box.size = size;
        box.center = {0, size.y / 2, 0};
        return o;
    }
    // Puts someone at a place and lets two fixed steps see them there.
    void walk(GameObject& who, Vec3 to) {
        // Walking to a place inside a volume where the body already stands is no new entry, so
        // tests that need one walk the body out first.
        who.transform().setPosition(to);
        frames(3);
    }
    GameObject& wendraObject() { return brain->gameObject(); }
    AudioClipRef clip(const char* name) { return world.assets().audioClip(name); }
    // This takes the whole log, not just the faults, so other lines gathered up to now are lost to
    // a later count.
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (auto& l : events())
            if (l.find(" fault ") != std::string::npos) out.push_back(l);
        return out;
    }

    // Set by SetUp and pointing at objects made in the world; the fixture does not delete them.
    EnemyAIWendra* brain = nullptr;
    EnemyEye* eye = nullptr;
    GameObject* player = nullptr;
};

TEST_F(Sensors, CloseSightSeesOnlyAPlayerWhoHasComeWithinHerReach) {
    struct Case {
        const char* what;
        // near and seeing seed the brain's playerNearWendra and seePlayer. leave picks the step
        // being judged: the player walking out of the volume instead of in.
        bool near, seeing, leave;
        bool seen; // after
    } cases[] = {
        {"inside, within her reach", true, false, false, true},
        {"inside, not yet within her reach", false, false, false, false},
        {"inside, already seen, not within reach: the volume clears nothing", false, true, false, true},
        {"leaving, within her reach: still a sighting", true, false, true, true},
        {"leaving, not within her reach", false, false, true, false},
    };
    GameObject& v = volume("SeePlayerTrigger", {0, 0, 0});
    add<wendraSeePlayerTrigger>(v).wendra = brain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player is taken out before the flags are seeded, because stepping out can itself
        // record a sighting and would overwrite them.
        walk(*player, {0, 0, 20});
        brain->playerNearWendra = c.near;
        brain->seePlayer = c.seeing;
        if (c.leave) {
            // In before she is near; the sighting comes as the player steps out.
            bool near = brain->playerNearWendra;
            brain->playerNearWendra = false;
            walk(*player, {0, 0, 0});
            // The seed is restored after the entry, so the value checked at the end comes from the
            // step out alone.
            brain->seePlayer = c.seeing;
            brain->playerNearWendra = near;
            walk(*player, {0, 0, 20});
        } else {
            walk(*player, {0, 0, 0});
        }
        EXPECT_EQ(brain->seePlayer, c.seen);
    }
    // Her own body in the volume is no player.
    walk(*player, {0, 0, 20});
    // These are the very conditions under which a player would be seen, so if the flag stays false
    // it is because the body walking in is hers.
    brain->playerNearWendra = true;
    brain->seePlayer = false;
    walk(wendraObject(), {0, 0, 0});
    EXPECT_FALSE(brain->seePlayer);
}

// Two hearing zones share one brain and one marker template. They stand at x = 10 and x = 20,
// turned by 30 and 60 degrees, so a marker's position and heading tell which zone left it.
class Hearing : public Sensors {
protected:
    void SetUp() override {
        Sensors::SetUp();
        // The zones spawn copies of this template, and the tests look for the copies by name. That
        // is why the marker names matter throughout this fixture.
        marker = &world.createTemplate("TempNavObjects");
        for (int i = 0; i < 2; ++i) {
            GameObject& z = volume("Zone" + std::to_string(i + 1), {10.0f * float(i + 1), 0, 0});
            z.transform().setEulerAngles({0, 30.0f * float(i + 1), 0});
            add<AudioSource>(z);
            auto& h = add<WendraHear>(z);
            h.Wendra = brain;
            h.spawnObject = &marker->transform();
            h.PlayerLjud = clip("creak");
            zone[i] = &z;
        }
    }
    // The trip to z = 20 makes every call a fresh entry, even twice in a row for the same zone.
    // The two walks take six frames, which pass on top of the waits written in the tests.
    void enter(int i) {
        walk(*player, {0, 0, 20});
        walk(*player, zone[i]->transform().position());
    }
    GameObject* current() { return world.find(NoiseMarkers::kMarker); }
    GameObject* old() { return world.find(NoiseMarkers::kOldMarker); }
    // The creaks the zones played since this was last asked.
    int creaks() {
        int n = 0;
        for (auto& l : events())
            if (l.find(" sound Zone") != std::string::npos && l.find(" creak") != std::string::npos) ++n;
        return n;
    }

    GameObject* marker = nullptr;
    GameObject* zone[2] = {};
};

TEST_F(Hearing, AZoneCallsHerAndAlwaysLeavesAMarkerOfItsOwn) {
    struct Case {
        const char* what;
        // How many times the player enters the second zone before the creak under test, which
        // comes from the first zone.
        int noisesBefore; // creaks a second apart, the last one a second ago
        bool newestGone;  // she has since reached the newest and cleared it away
        int oldAfter;     // old markers straight after the zone's creak
    } cases[] = {
        {"no marker yet", 0, false, 0},
        {"a current marker: it becomes the old one", 1, false, 1},
        {"only an old one, still on its way out: a marker is made all the same", 2, true, 1},
        {"both: the current becomes old beside the old one", 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seconds(1);
        // The second's wait lets removals still pending from the previous case fall due. The loop
        // then destroys whatever is left whose name begins with the marker's name, so that the
        // case starts with none.
        for (GameObject* o : world.allObjects())
            if (o->name().rfind(NoiseMarkers::kMarker, 0) == 0) world.destroyImmediate(*o);
        for (int i = 0; i < c.noisesBefore; ++i) {
            // The gap is shorter than an old marker's life. With two noises, the first marker is
            // therefore still there as an old one when the creak under test turns the second old
            // as well, giving the two old markers of the last case.
            if (i) seconds(0.3);
            enter(1);
        }
        GameObject* before = current();
        if (c.newestGone) {
            // This stands for her having reached the newest marker. Clearing the pointer skips the
            // rename check at the end, which would otherwise read a destroyed object.
            world.destroyImmediate(*before);
            before = nullptr;
        }
        // The three flags are set to the opposite of what the creak should leave, and the timer to
        // a value that must survive. Calling creaks() throws away the sounds of the earlier
        // noises, so the count below is of this entry alone.
        brain->wendraHearObject = false;
        brain->startTimerSearch = true;
        brain->WendraSearching = true;
        brain->timerSearch = 3;
        creaks();
        enter(0);
        EXPECT_TRUE(brain->wendraHearObject);
        EXPECT_FALSE(brain->startTimerSearch) << "a search under way is dropped";
        EXPECT_FALSE(brain->WendraSearching);
        EXPECT_EQ(brain->timerSearch, 3) << "a creak leaves her search time alone";
        EXPECT_EQ(creaks(), 1);
        ASSERT_NE(current(), nullptr);
        EXPECT_NE(current(), before);
        // Position and heading both come from the first zone; the second would give x = 20 and 60
        // degrees.
        EXPECT_EQ(current()->transform().position(), zone[0]->transform().position());
        EXPECT_NEAR(current()->transform().eulerAngles().y, 30, 1e-3);
        int olds = 0;
        // The list can still hold objects already marked as destroyed, so those are left out of
        // the count.
        for (GameObject* o : world.allObjects())
            if (o->name() == NoiseMarkers::kOldMarker && !o->destroyed()) ++olds;
        EXPECT_EQ(olds, c.oldAfter);
        if (before) {
            EXPECT_EQ(before->name(), NoiseMarkers::kOldMarker)
                << "the marker that was current is an old one";
        }
    }
}

TEST_F(Hearing, AnOldMarkerGoesHalfASecondAfterItsSuccessorAndNoSooner) {
    enter(0);
    GameObject* first = current();
    ASSERT_TRUE(first);
    seconds(1);
    enter(0);
    // It is the same object under a new name: a crossing renames the current marker and spawns a
    // new one in its place.
    ASSERT_EQ(old(), first);
    GameObject* second = current();
    // The first check comes 0.15 s before the full wait, the second 0.05 s after it. The frames
    // spent inside enter() use up a little of that first margin, so changes to either wait must
    // allow for them.
    seconds(NoiseMarkers::kOldMarkerSeconds - 0.15);
    EXPECT_EQ(old(), first) << "still there for her to turn from";
    seconds(0.2);
    EXPECT_EQ(old(), nullptr);
    EXPECT_EQ(current(), second);
    // Crossing again and again leaves one marker, never a pile of old ones.
    for (int i = 0; i < 4; ++i) {
        // A second between crossings is longer than an old marker lives, so each one is gone
        // before the next is made.
        seconds(1);
        enter(i % 2);
    }
    seconds(1);
    int markers = 0;
    for (GameObject* o : world.allObjects())
        if (o->name().rfind("TempNavObjects(Clone)", 0) == 0 && !o->destroyed()) ++markers;
    EXPECT_EQ(markers, 1);
    // Two crossings at the start and four in the loop, with no reading of the log between them.
    EXPECT_EQ(creaks(), 6);
}

// Removal must be tied to the marker object and not to its name, since two markers share the old
// name here. Timed from the second crossing, A turns old at about 0 s and B at 0.3 s. At 0.55 s A
// is due and B is not; at 0.95 s both are gone.
TEST_F(Hearing, TwoZonesInHalfASecondEachRemoveTheirOwnOldMarker) {
    enter(0); // A
    GameObject* a = current();
    seconds(1);
    enter(1); // A old, B current
    GameObject* b = current();
    seconds(0.3);
    enter(0); // B old beside A, C current
    GameObject* c = current();
    ASSERT_TRUE(a && b && c);
    // A goes at its own time; B, renamed later under the same name, stays until its own.
    seconds(0.25);
    std::vector<GameObject*> olds;
    for (GameObject* o : world.allObjects())
        if (o->name() == NoiseMarkers::kOldMarker && !o->destroyed()) olds.push_back(o);
    // Comparing the objects themselves, and not just their number, proves that the survivor is B.
    EXPECT_EQ(olds, std::vector<GameObject*>{b});
    seconds(0.4);
    EXPECT_EQ(old(), nullptr);
    EXPECT_EQ(current(), c);
}

TEST_F(Hearing, OnlyThePlayerIsHeard) {
    walk(wendraObject(), zone[0]->transform().position());
    EXPECT_FALSE(brain->wendraHearObject);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(creaks(), 0);
}

// The blindness is set up by hand as three things to undo: her collider off, her eye off and
// hitByPepper set. The player's entry must undo all three in one go and then hide the volume.
TEST_F(Sensors, TheCloseSensorWakesHerAllAtOnceWhenThePlayerWalksIntoHer) {
    GameObject& v = volume("WendraCloseSensor", {0, 0, 0});
    auto& sensor = add<WendraCloseSensor>(v);
    sensor.wendra = brain;
    sensor.wendraEye = eye;
    auto* her = wendraObject().getComponent<Collider>();
    // Blind: her body and her eye are off.
    her->setEnabled(false);
    eye->setEnabled(false);
    brain->hitByPepper = true;
    walk(wendraObject(), {0, 0, 0});
    EXPECT_TRUE(brain->hitByPepper) << "only the player ends it";
    EXPECT_TRUE(v.activeSelf());
    walk(*player, {0, 0, 0});
    EXPECT_FALSE(brain->hitByPepper);
    EXPECT_TRUE(her->enabled());
    EXPECT_TRUE(eye->enabled());
    EXPECT_FALSE(v.activeSelf()) << "spent until the next blindness shows it";
}

TEST_F(Sensors, SheStandsBesideTheCarOnlyWhileSheIsInTheVolume) {
    GameObject& v = volume("CarSide", {0, 0, 0});
    add<wendraStandCarTrigger>(v).wendra = brain;
    walk(*player, {0, 0, 0});
    EXPECT_FALSE(brain->wendraStandBesideCar) << "the player is not her";
    walk(wendraObject(), {0, 0, 0});
    EXPECT_TRUE(brain->wendraStandBesideCar);
    // The flag is cleared while she is still inside. Its return within three frames shows that the
    // volume keeps setting it during her stay, not just as she enters.
    brain->wendraStandBesideCar = false;
    frames(3);
    EXPECT_TRUE(brain->wendraStandBesideCar) << "held while she stays";
    walk(wendraObject(), {0, 0, -20});
    EXPECT_FALSE(brain->wendraStandBesideCar);
}

TEST_F(Sensors, PlanksFallWhenSheComesThroughAndOnlyThoseStillThere) {
    GameObject& v = volume("stopWendra", {0, 0, 0});
    auto& knock = add<stopWendra>(v);
    knock.taBortPlanka = clip("planks");
    GameObject* planks[3];
    for (int i = 0; i < 3; ++i) {
        // The planks take the names the sensor goes by, because a plank's name decides whether it
        // counts as still in place. They hang at x = 3, clear of the volume, at heights of 1.0,
        // 1.6 and 2.2 m.
        GameObject& p = make(stopWendra::kPlankNames[i]);
        p.transform().setPosition({3, 1.0f + 0.6f * float(i), 0});
        add<BoxCollider>(p).size = {0.04f, 0.2f, 1.8f};
        add<Rigidbody>(p).setKinematic(true);
        planks[i] = &p;
    }
    knock.planka1 = planks[0];
    knock.planka2 = planks[1];
    knock.planka3 = planks[2];
    // The second was taken already: it no longer goes by its name.
    planks[1]->setName("planka");

    walk(*player, {0, 0, 0});
    EXPECT_TRUE(v.activeSelf()) << "the player does not knock them off";
    EXPECT_TRUE(planks[0]->getComponent<Rigidbody>()->isKinematic());
    // Emptying the log here makes the later count start with her pass.
    events();
    walk(wendraObject(), {0, 0, 0});
    for (int i : {0, 2}) {
        EXPECT_FALSE(planks[i]->getComponent<Rigidbody>()->isKinematic()) << i;
        EXPECT_EQ(planks[i]->tag(), stopWendra::kLooseTag) << i;
    }
    // The renamed plank must be left alone in both respects: still kinematic, and still with the
    // default tag.
    EXPECT_TRUE(planks[1]->getComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(planks[1]->tag(), "Untagged");
    int torn = 0;
    for (auto& l : events())
        if (l.find("oneshot planks") != std::string::npos) ++torn;
    EXPECT_EQ(torn, 2) << "one for each plank that falls";
    EXPECT_EQ(world.find("stopWendra"), nullptr) << "spent after her first pass";
    // The lowest plank starts 1 m up. Under ordinary gravity it reaches the floor in less than
    // half a second, so after a full second it should be lying well below 0.5 m.
    seconds(1);
    EXPECT_LT(planks[0]->transform().position().y, 0.5f) << "down it comes";
}

TEST_F(Sensors, TheDoorOpenersRayShowsItsButtonOnlyAtThePanel) {
    GameObject& eyeAt = make("DoorOpenerRay");
    eyeAt.transform().setPosition({0, 1, 0}); // looking along +z
    GameObject& button = make("SecretDoorButton");
    auto& ray = add<SeeDooropener>(eyeAt);
    ray.yellowRay1 = &eyeAt.transform();
    ray.hitDoorButton = &button;
    GameObject& wall = make("Wall");
    add<BoxCollider>(wall).size = {4, 4, 0.2f};
    // SetUp leaves the player at z = 20, straight ahead of the ray. Moving them behind it leaves
    // the wall as the one thing in front.
    player->transform().setPosition({0, 0, -30});
    struct Case {
        const char* what;
        const char* tag; // what stands in front, null for nothing
        float at;        // m ahead
        // Whether the button is shown before and after the frame. Where a change is expected the
        // two differ. For tags that should change nothing, one row starts shown and one hidden, so
        // that neither showing nor hiding could pass for both.
        bool before, after;
    } cases[] = {
        {"the panel", "dooropener", 3, false, true},
        {"a bare wall", "Untagged", 3, true, false},
        {"nothing", nullptr, 3, true, false},
        {"the panel out of reach", "dooropener", 5, false, false},
        {"something else keeps it shown", "secretdoorbutton", 3, true, true},
        {"something else keeps it hidden", "innerdoorClosed", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall.setActive(c.tag != nullptr);
        wall.setTag(c.tag ? c.tag : "Untagged");
        // The wall is 0.2 m thick, so its near face is 2.9 m away in the rows at 3 and 4.9 m away
        // in the row at 5. The ray's reach has to lie between the two.
        wall.transform().setPosition({0, 1, c.at});
        button.setActive(c.before);
        frames(1);
        EXPECT_EQ(button.activeSelf(), c.after);
    }
}

TEST_F(Sensors, ThePursuerIsMovedAheadOnlyWhenItHasLostThePlayer) {
    GameObject& v = volume("TeleportMonster", {0, 0, 0});
    GameObject& point = make("MonsterTeleportPoint");
    point.transform().setPosition({30, 6, 5});
    auto& relocate = add<TeleportMonster>(v);
    relocate.teleportPoint = &point.transform();
    // The monster reference is still unset at this point, so this entry checks that the volume
    // copes with having no one to move.
    walk(*player, {0, 0, 0});
    EXPECT_TRUE(faults().empty()) << "no pursuer in the house yet: nothing happens";

    GameObject& maniac = make("Maniac");
    maniac.setTag("Maniac");
    maniac.transform().setPosition({-30, 0, 0});
    auto& brain2 = add<AIfollow>(maniac);
    relocate.monster = &brain2;
    struct Case {
        bool sees;
        Vec3 after;
    } cases[] = {{true, {-30, 0, 0}}, {false, {30, 6, 5}}};
    // The order of the cases matters, since the pursuer is not put back between them. The case
    // where it sees the player must come first, while it still stands at its starting place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sees ? "it sees the player" : "it has lost them");
        brain2.seePlayer = c.sees;
        walk(*player, {0, 0, 20});
        walk(*player, {0, 0, 0});
        EXPECT_EQ(maniac.transform().position(), c.after);
        EXPECT_TRUE(maniac.activeSelf());
    }
}

TEST_F(Sensors, ThePursuerIsSentBackFromWhereItMayNotGo) {
    GameObject& v = volume("teleportAwayTrigger", {0, 0, 0});
    GameObject& point = make("NosTeleportPoint");
    point.transform().setPosition({15, 6.8f, 7});
    GameObject& maniac = make("Maniac");
    maniac.setTag("Maniac");
    maniac.transform().setPosition({0, 0, 40});
    // The pursuer needs a body of its own here, because it is the one that walks into the volume.
    // In the test before, the player's entry sets off the move and the pursuer has no collider.
    body(maniac, {0.6f, 1.8f, 0.6f});
    auto& away = add<teleportAwayTrigger>(v);
    away.teleportPointNOS = &point.transform();
    away.NOS = &maniac;
    walk(*player, {0, 0, 0});
    EXPECT_EQ(maniac.transform().position(), Vec3(0, 0, 40)) << "the player passes";
    walk(maniac, {0, 0, 0});
    // The body is kinematic, so it does not fall from 6.8 m in the remaining frames and the
    // position can be compared exactly.
    EXPECT_EQ(maniac.transform().position(), Vec3(15, 6.8f, 7));
}

TEST_F(Sensors, HerVoiceMuttersOneOfHerMuttersAndLaughsWhereSheStood) {
    GameObject& holder = make("WendraSounds", &wendraObject());
    holder.transform().setLocalPosition({0, 1.5f, 0});
    auto& s = add<AudioSource>(holder);
    auto& voice = add<WendraSounds>(holder);
    voice.skratt = clip("laugh");
    // The list of mutters is still empty here, so the call must log a fault and leave the source
    // silent.
    voice.startWendraSound();
    EXPECT_FALSE(faults().empty()) << "no mutters is a scene fault, said once";
    EXPECT_FALSE(s.isPlaying());

    voice.Glaugh = {clip("mutter1"), clip("mutter2")};
    std::set<std::string> heard;
    // The mutter is drawn at random, so the test repeats it until both are all but sure to turn
    // up. If the two are equally likely, the chance of forty draws missing one is about two in a
    // million million.
    for (int i = 0; i < 40; ++i) {
        voice.startWendraSound();
        ASSERT_TRUE(s.isPlaying());
        heard.insert(s.clip->name);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"mutter1", "mutter2"}));

    voice.wendraSkrattar();
    // She is moved after laughing so that the laugh's place can be told from hers. Her start at z
    // = -20 and the holder's height of 1.5 m give the expected point (0, 1.5, -20).
    wendraObject().transform().setPosition({5, 0, 0});
    frames(1);
    GameObject* laugh = world.find("One shot audio");
    ASSERT_TRUE(laugh);
    EXPECT_EQ(laugh->transform().position(), Vec3(0, 1.5f, -20)) << "left where she laughed";
    EXPECT_EQ(laugh->getComponent<AudioSource>()->clip->name, "laugh");
    EXPECT_EQ(float(laugh->getComponent<AudioSource>()->volume), 1.0f);
}

TEST_F(Sensors, HerStepsAreOfTheFloorSheWalksOn) {
    GameObject& holder = make("animationHolder", &wendraObject());
    auto& s = add<AudioSource>(holder);
    auto& steps = add<WendraFootstep>(holder);
    steps.footstepWendra = {clip("floor1"), clip("floor2")};
    steps.footstepGrusWendra = {clip("gravel1")};
    struct Case {
        bool gravel;
        std::set<std::string> clips;
    } cases[] = {{false, {"floor1", "floor2"}}, {true, {"gravel1"}}, {false, {"floor1", "floor2"}}};
    // The floor comes round again after the gravel, to show that the choice follows the flag both
    // ways and does not stick.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gravel ? "gravel" : "floor");
        steps.walkGrus = c.gravel;
        std::set<std::string> heard;
        for (int i = 0; i < 30; ++i) {
            // The one-shots are counted just before the step, with no frame in between, so the
            // growth by one is due to this step alone.
            std::size_t before = s.oneShots().size();
            steps.step();
            ASSERT_EQ(s.oneShots().size(), before + 1);
            EXPECT_EQ(s.oneShots().back().volume, 1.0f);
            heard.insert(s.oneShots().back().clip->name);
        }
        EXPECT_EQ(heard, c.clips);
        frames(60);
    }
    steps.footstepGrusWendra.clear();
    steps.walkGrus = true;
    // The log is emptied first, so the fault found below can come only from the step taken with no
    // gravel clips.
    events();
    steps.step();
    EXPECT_FALSE(faults().empty()) << "gravel with no gravel steps is a scene fault";
}

} // namespace
} // namespace wendra
