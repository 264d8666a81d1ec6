// The six hide buttons: what each tells Wendra, which way the inside camera and the player face,
// what sounds, what a lid does, and the car's own controls and engine. Built in code, one hiding
// place at a time, with every object a hide button reaches.
#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/checkTheCar.h"
#include "hazards/sprayPepper.h"
#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/bedButton.h"
#include "player/bedButton2.h"
#include "player/bedButton3.h"
#include "player/bedTrigger.h"
#include "player/coffinButton.h"
#include "player/coffinButtonBackyard.h"
#include "player/hideTrigger.h"
#include "player/insideCarButton.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wendra::testing {
namespace {

// A snapshot of Wendra's ten hiding flags, the first row for the kind of place and the second for
// the exact spot. Comparing all ten at once catches a flag set by mistake as well as one left out.
struct Flags {
    bool bed, coffin, coffinBY, car;
    bool bed1, bed2, bed3, coffin4, coffinBYSpot, carSpot;
};

// Fills Flags by position, so the order here must follow the declaration. Every field is a bool,
// so two swapped entries would still compile and only show up as a wrong comparison.
Flags flagsOf(const EnemyAIWendra& w) {
    return {w.playerHidingUnderBed, w.playerHidingInCoffin, w.playerHidingInCoffinBackyard,
            w.playerHidingInCar,    w.hidingUnderBed1,      w.hidingUnderBed2,
            w.hidingUnderBed3,      w.hidingInCoffin4,      w.hidingInCoffinBY,
            w.hidingInCar};
}

// EXPECT_EQ needs this. A flag added to Flags has to be added here, in flagsOf and in the printing
// below, or a difference in it goes unnoticed.
bool operator==(const Flags& a, const Flags& b) {
    return a.bed == b.bed && a.coffin == b.coffin && a.coffinBY == b.coffinBY && a.car == b.car &&
           a.bed1 == b.bed1 && a.bed2 == b.bed2 && a.bed3 == b.bed3 && a.coffin4 == b.coffin4 &&
           a.coffinBYSpot == b.coffinBYSpot && a.carSpot == b.carSpot;
}

// Lets a failed comparison print readably, one digit per flag in declaration order. The first bed
// while hidden reads "where 1000 spot 100000".
std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "where " << f.bed << f.coffin << f.coffinBY << f.car << " spot " << f.bed1 << f.bed2
              << f.bed3 << f.coffin4 << f.coffinBYSpot << f.carSpot;
}

// One row of the table: how to attach the button under test and what it should do on the way in
// and out. The add function lets each row create its own component type while the tests handle
// them all as a HideToggle.
struct Case {
    const char* name;
    std::function<HideToggle&(GameObject&)> add;
    Flags in;                   // her flags while hidden
    // Only the y of this and of the leaving angles is compared.
    Vec3 camera;                // the inside camera's local angles, in
    Vec3 leaving;               // the player's local angles, out
    const char *goIn, *comeOut; // the one-offs
    // True where the button must turn the lid, to 5 degrees going in and 250 coming out. False
    // means the lid has to stay at the 40 degrees the test gave it.
    bool lid;
};

// Value-initialised, so every flag is false: the state expected once the player is out.
const Flags kNone{};

// Built on the first call and shared afterwards. Flags a row does not name are false. Row order
// matters: other tests take the first bed as cases()[0] and the car as cases()[5], so a new place
// belongs at the end.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"bedButton",
         [](GameObject& o) -> HideToggle& { return o.addComponent<bedButton>(); },
         {.bed = true, .bed1 = true},
         {0, 270, 0},
         {0, 90, 0},
         "crawl-under",
         "crawl-out",
         false},
        {"bedButton2",
         [](GameObject& o) -> HideToggle& { return o.addComponent<bedButton2>(); },
         {.bed = true, .bed2 = true},
         {0, 270, 0},
         {0, 0, 0},
         "crawl-under",
         "crawl-out",
         false},
        {"bedButton3",
         [](GameObject& o) -> HideToggle& { return o.addComponent<bedButton3>(); },
         {.bed = true, .bed3 = true},
         {0, 270, 0},
         {0, 270, 0},
         "crawl-under",
         "crawl-out",
         false},
        {"coffinButton",
         [](GameObject& o) -> HideToggle& { return o.addComponent<coffinButton>(); },
         {.coffin = true, .coffin4 = true},
         {0, 180, 0},
         {0, 0, 0},
         "lid-shut",
         "lid-open",
         true},
        {"coffinButtonBackyard",
         [](GameObject& o) -> HideToggle& { return o.addComponent<coffinButtonBackyard>(); },
         {.coffinBY = true, .coffinBYSpot = true},
         {0, 180, 0},
         {0, 0, 0},
         "lid-shut",
         "lid-open",
         true},
        {"insideCarButton",
         [](GameObject& o) -> HideToggle& { return o.addComponent<insideCarButton>(); },
         {.car = true, .carSpot = true},
         {0, 0, 0},
         {0, 0, 0},
         "car-door-shut",
         "car-door-open",
         false},
    };
    return all;
}

// One hiding place and everything its button reaches, in a world of its own.
struct Rig {
    // Declared first because members are initialised in declaration order and everything below is
    // created from it. It is also destroyed last.
    World world;
    // A member only so that its initializer runs at this point: the world becomes current before
    // the first object or component is made.
    bool current = [this] {
        world.makeCurrent();
        return true;
    }();
    GameObject& make(const std::string& name, GameObject* parent = nullptr) {
        return world.createObject(name, parent ? &parent->transform() : nullptr);
    }
    template <class T> T& add(GameObject& o) { return o.addComponent<T>(); }

    GameObject& player = make("Player");
    EnemyAIWendra& wendra = add<EnemyAIWendra>(make("WendraParent"));
    GameObject& view = make("View");
    // A child of the view, so it must be declared after it.
    GameObject& camera = make("Cam", &view);
    GameObject& lid = make("Lid");
    GameObject& out = make("Out");
    soundEffects& fx = add<soundEffects>(make("SoundEffects"));
    sprayPepper& spray = add<sprayPepper>(make("sprayButton"));
    checkTheCar& car = add<checkTheCar>(make("GameController"));
    GameObject& hideButton = make("HideButton");
    // The nine objects that wire creates for the controls of play, kept so that the tests can go
    // through them and tell them apart by name.
    std::vector<GameObject*> controls;
    GameObject *sprayHiss = &make("SpraySound"), *sprayCloud = &make("SprayCloud");
    GameObject *carControls = &make("CarControls"), *forward = &make("Forward"), *reverse = &make("Reverse");
    GameObject *engineOff = &make("EngineOff"), *engineOn = &make("EngineOn"),
               *engineStart = &make("EngineStart");
    GameObject* hand = &make("Hand");
    HideToggle* toggle = nullptr;

    explicit Rig(const Case& c) {
        // Her own component is switched off and no test here runs a frame, so the flags change
        // only through the clicks and the tests' own writes.
        wendra.setEnabled(false);
        // Gives every clip field a name of its own, so the log shows which of the six sounds a
        // button chose.
        for (auto [name, clip] :
             std::initializer_list<std::pair<AudioClipRef*, const char*>>{{&fx.bedNer, "crawl-under"},
                                                                          {&fx.bedUpp, "crawl-out"},
                                                                          {&fx.inCoffin, "lid-shut"},
                                                                          {&fx.OutCoffin, "lid-open"},
                                                                          {&fx.inCar, "car-door-shut"},
                                                                          {&fx.outCar, "car-door-open"}}) {
            // The clip has to be registered before the next line can look it up by name.
            world.assets().addAudioClip(AudioClip{clip, 0.5f, "", ""});
            *name = world.assets().audioClip(clip);
        }
        // Starts hidden, so finding it active after the first click proves that the click showed
        // it.
        view.setActive(false);
        out.transform().setPosition({3, 1.4f, -2});
        // Comes last, since it hands the button the clips and objects prepared above.
        toggle = &wire(c);
    }

    // Attaches the button and fills the fields common to all places. Even the beds and the car get
    // the lid and its angles, which is how the test can show that they leave it alone.
    HideToggle& wire(const Case& c) {
        HideToggle& t = c.add(hideButton);
        t.player = &player;
        t.wendra = &wendra;
        t.view = &view;
        t.underBedCam = &camera;
        t.coffinLock = &lid;
        t.playerPosition = &out;
        t.lockRotXNer = 5;
        t.lockRotXUpp = 250;
        for (auto [field, name] : std::initializer_list<std::pair<Ref<GameObject>*, const char*>>{
                 {&t.joystick, "Joystick"},
                 {&t.crouchButton, "Crouch"},
                 {&t.dropButtonHolder, "Drop"},
                 {&t.shootButtonHolder, "Shoot"},
                 {&t.shootGunButtonHolder, "ShootGun"},
                 {&t.sprayButtonHolder, "Spray"},
                 {&t.pickupButton, "Hand"},
                 {&t.openDoorButton, "Door"},
                 {&t.mittenRing, "Ring"}}) {
            // The same object goes into the list and into the button's field, so the tests watch
            // exactly what the button switches.
            controls.push_back(&make(name));
            *field = controls.back();
        }
        t.soundHolder = &fx;
        t.spraySoundholder = sprayHiss;
        t.sprayParticle = sprayCloud;
        t.sprayButton = &spray;
        t.hideTexture = "hide";
        t.UnhideTexture = "leave";
        t.button = &add<Image>(hideButton);
        t.btn1 = &add<Button>(hideButton);
        // Succeeds only for the car's button. For the other places the car objects exist but are
        // not connected to anything.
        if (auto* seat = dynamic_cast<insideCarButton*>(&t)) {
            seat->startButton = carControls;
            seat->forwardButton = forward;
            seat->reverseButton = reverse;
            seat->gameController = &car;
            seat->engineOffSound = engineOff;
            seat->engineOnSound = engineOn;
            seat->engineStartSound = engineStart;
            seat->objectsHolder = hand;
            // Off from the start, so that seeing them on after getting in is the button's doing.
            carControls->setActive(false);
        }
        return t;
    }

    // Takes the lines logged since the last call and keeps what follows "oneshot ", which is 8
    // characters long. The test calls it after each click and expects exactly one sound, so the
    // lines of the first click must not turn up again in the second.
    std::vector<std::string> oneShots() {
        std::vector<std::string> out;
        for (auto& line : world.log().takeLines())
            if (line.find("oneshot ") != std::string::npos)
                out.push_back(line.substr(line.find("oneshot ") + 8));
        return out;
    }
    // Keeps the part before the first " at ", so "lid-shut at ..." gives "lid-shut". Without " at
    // " the whole text comes back, and a clip name must not contain it.
    static std::string clipOf(const std::string& oneShot) { return oneShot.substr(0, oneShot.find(" at ")); }
};

TEST(Hiding, EachPlaceSetsItsTwoFlagsAndTurnsItsCameraAndThePlayer) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A new world for each place, so no flag, angle or log line carries over from the one
        // before.
        Rig fresh(c);
        HideToggle& t = *fresh.toggle;
        // The three values set here differ from every expected result: near is true where false is
        // wanted, 33 is no leaving angle, and 40 is neither lid angle. A button that forgets to
        // write one is therefore caught.
        fresh.wendra.playerNearWendra = true;
        fresh.player.transform().setLocalEulerAngles({0, 33, 0});
        fresh.lid.transform().setLocalEulerAngles({40, 0, 0});

        t.TaskOnClick();
        EXPECT_TRUE(t.PlayerHiding);
        EXPECT_EQ(flagsOf(fresh.wendra), c.in);
        EXPECT_FALSE(fresh.wendra.playerNearWendra);
        EXPECT_FALSE(fresh.player.activeSelf());
        EXPECT_TRUE(fresh.view.activeSelf());
        Vec3 cam = fresh.camera.transform().localEulerAngles();
        EXPECT_NEAR(cam.y, c.camera.y, 1e-3);
        EXPECT_NEAR(fresh.lid.transform().localEulerAngles().x, c.lid ? 5 : 40, 1e-3)
            << "the lid shuts on going in";
        for (GameObject* control : fresh.controls)
            EXPECT_FALSE(control->activeSelf()) << control->name() << " stays on the screen";
        EXPECT_EQ(t.button->sprite, "leave");
        std::vector<std::string> in = fresh.oneShots();
        // An assertion rather than an expectation, because the next line reads the first element.
        // If it fails the whole test ends, and the places after this one are not tried.
        ASSERT_EQ(in.size(), 1u);
        EXPECT_EQ(Rig::clipOf(in[0]), c.goIn);

        // Set again so that the check after coming out does not depend on how the first half went.
        fresh.wendra.playerNearWendra = false;
        t.TaskOnClick();
        EXPECT_FALSE(t.PlayerHiding);
        EXPECT_EQ(flagsOf(fresh.wendra), kNone);
        EXPECT_FALSE(fresh.wendra.playerNearWendra) << "coming out does not bring her close";
        EXPECT_TRUE(fresh.player.activeSelf());
        EXPECT_FALSE(fresh.view.activeSelf());
        Vec3 p = fresh.player.transform().position();
        EXPECT_NEAR(p.x, 3, 1e-4);
        EXPECT_NEAR(p.z, -2, 1e-4);
        Vec3 faces = fresh.player.transform().localEulerAngles();
        EXPECT_NEAR(faces.y, c.leaving.y, 1e-3);
        // The lid stands open at 250 degrees about x, which reads back as another triple.
        Vec3 lidAt = fresh.lid.transform().localRotation() * Vec3(0, 0, 1);
        // Compares where the lid's forward axis points instead of its angles. At 250 degrees that
        // is about (0, 0.94, -0.34), and at the untouched 40 about (0, -0.64, 0.77). A turn about
        // x leaves x at zero, so y and z are enough.
        Vec3 want = math::euler({c.lid ? 250.0f : 40.0f, 0, 0}) * Vec3(0, 0, 1);
        EXPECT_NEAR(lidAt.y, want.y, 1e-3);
        EXPECT_NEAR(lidAt.z, want.z, 1e-3);
        EXPECT_EQ(t.button->sprite, "hide");
        std::vector<std::string> back = fresh.oneShots();
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(Rig::clipOf(back[0]), c.comeOut);
        // The stick, crouch, drop and the carried item's buttons come back; the hand's, the
        // door's and the aim wait for the hand's ray.
        for (GameObject* control : fresh.controls) {
            const std::string n = control->name();
            // Goes by the names given in wire. If one of these three were renamed there, this line
            // would start to expect it back on the screen.
            const bool back = n != "Hand" && n != "Door" && n != "Ring";
            EXPECT_EQ(control->activeSelf(), back) << n;
        }
    }
}

TEST(Hiding, ComingOutStopsASprayThatWasGoingOn) {
    Rig r(cases()[0]);
    HideToggle& t = *r.toggle;
    t.TaskOnClick();
    // Set after going in, so it is the second click, the one coming out, that has to clear all
    // three.
    r.spray.sprayTime = true;
    r.sprayHiss->setActive(true);
    r.sprayCloud->setActive(true);
    t.TaskOnClick();
    EXPECT_FALSE(r.spray.sprayTime);
    EXPECT_FALSE(r.sprayHiss->activeSelf());
    EXPECT_FALSE(r.sprayCloud->activeSelf());
}

TEST(Hiding, TheCarSwapsTheControlsOfPlayForItsOwnAndGettingOutStopsARunningEngine) {
    Rig r(cases()[5]);
    HideToggle& t = *r.toggle;
    t.TaskOnClick();
    EXPECT_TRUE(r.carControls->activeSelf()) << "the car's controls in place of those of play";
    EXPECT_FALSE(r.engineOff->activeSelf());
    EXPECT_FALSE(r.hand->activeSelf());

    // Started while seated, the engine runs and her hunt knows where the car is.
    r.forward->setActive(true);
    // The tests put the running car together by hand: the driving buttons, both engine sounds, the
    // car's own flag and Wendra's. Getting out has to undo each of them.
    r.reverse->setActive(true);
    r.engineOn->setActive(true);
    r.engineStart->setActive(true);
    r.car.engineOn = true;
    r.wendra.playerStartCar = true;
    t.TaskOnClick();
    EXPECT_FALSE(r.carControls->activeSelf());
    EXPECT_FALSE(r.forward->activeSelf());
    EXPECT_FALSE(r.reverse->activeSelf());
    EXPECT_TRUE(r.hand->activeSelf());
    EXPECT_FALSE(r.wendra.playerStartCar);
    EXPECT_FALSE(r.car.engineOn);
    // The three sounds change over together: the one for the engine off comes on, the running and
    // starting ones go off.
    EXPECT_TRUE(r.engineOff->activeSelf()) << "the engine dies as the player gets out";
    EXPECT_FALSE(r.engineOn->activeSelf());
    EXPECT_FALSE(r.engineStart->activeSelf());
}

// The counterpart of the test above. The car's engineOn is not set here, while the engine's sound
// object is active, which shows that getting out decides by the flag and not by the sound objects.
TEST(Hiding, GettingOutOfACarWithTheEngineOffLeavesItsSoundsAlone) {
    Rig r(cases()[5]);
    HideToggle& t = *r.toggle;
    t.TaskOnClick();
    r.engineOn->setActive(true); // left as the scene had it
    t.TaskOnClick();
    EXPECT_FALSE(r.engineOff->activeSelf()) << "hidden going in, and nothing shows it again";
    EXPECT_TRUE(r.engineOn->activeSelf());
}

} // namespace
} // namespace wendra::testing
