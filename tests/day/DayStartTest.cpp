// The day start of the house: the options of the run set the house up, and day one's opening
// plays in its order and at its pace.
#include "DayFixture.h"
#include "app/saveSensitivityData.h"
#include "day/startNewDay.h"
#include "enemy/EnemyAIWendra.h"
#include "game/SettingsKeys.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenTexture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace wendra {
namespace {

// The placement sets as the house lays them out: set s is "OPs" and "OPs_2" up to its size.
const std::map<int, int> kSetSizes{{1, 7}, {2, 5}, {3, 6}, {4, 7}, {5, 7}};
// Builds the scene paths of one set. The first object has no number after the set's, so set 2
// gives Placement/OP2, then Placement/OP2_2 up to Placement/OP2_5. A set that is not in the table
// gives an empty list.
std::vector<std::string> setObjects(int set) {
    std::vector<std::string> out;
    auto it = kSetSizes.find(set);
    if (it == kSetSizes.end()) return out;
    for (int i = 1; i <= it->second; ++i)
        out.push_back("Placement/OP" + std::to_string(set) + (i == 1 ? "" : "_" + std::to_string(i)));
    return out;
}

class DayStart : public testing::DayFixture {
protected:
    // Without a world this means the fixture's own. It throws if the object or its component is
    // absent, so callers need no check.
    startNewDay& day(World* w = nullptr) { return on<startNewDay>("GameController", w); }
    // Which placement set is shown, checking that it is shown whole and alone; 0 for none.
    int shownSet(World* w) {
        int found = 0;
        for (auto& [set, size] : kSetSizes) {
            // Counts the shown objects of this set. A set shown in part fails the check but is not
            // taken as found, and the loop goes on, so one run reports every set that is wrong.
            int n = 0;
            for (auto& path : setObjects(set))
                n += shown(path, w) ? 1 : 0;
            EXPECT_TRUE(n == 0 || n == size) << "set " << set << " is shown in part: " << n << " of " << size;
            if (n == size) {
                EXPECT_EQ(found, 0) << "sets " << found << " and " << set << " are both shown";
                found = set;
            }
        }
        return found;
    }
};

// In the order of the drawn number: place n is at index n - 1.
const char* kPlaces[] = {"TavelBitPlace1", "TavelBitPlace2", "TavelBitPlace3"};

// Each difficulty is run twice, with the objects hidden beforehand and then shown. One run could
// not tell an object that was left alone from one that was set to the state it already had.
TEST_F(DayStart, EachDifficultySetsUpItsCreakingFloorsAndPicturePuzzle) {
    enum Is { Left, Shown, Hidden }; // Left: as the scene had it
    struct Case {
        int difficulty;
        const char* what;
        Is floors, extremeFloors, frame, practiceMessage;
        bool puzzle;
    } cases[] = {
        {game::Normal, "Normal", Shown, Left, Shown, Left, true},
        {game::Easy, "Easy", Hidden, Left, Shown, Left, true},
        {game::Hard, "Hard", Shown, Left, Left, Left, false},
        {game::Extreme, "Extreme", Hidden, Shown, Left, Left, false},
        {game::Practice, "Practice", Shown, Left, Shown, Shown, true},
        {7, "a damaged setting", Left, Left, Left, Left, false},
    };
    for (auto& c : cases)
        for (bool before : {false, true}) {
            // The setting must be in the store before the run's first frame, which is when the day
            // start reads it. Each run has a new world, so nothing carries over from the last
            // difficulty except the store.
            setPref(keys::DiffData, c.difficulty);
            auto w = newRun();
            // Set after loading and before the first frame, so the day start finds these states
            // and has the last word on them.
            for (const char* o : {"KnarrandeGolv", "KnarrandeGolvExtreme", "Tavla", "Canvas/WendraMessage"})
                at(o, w.get()).setActive(before);
            for (const char* o : kPlaces)
                at(o, w.get()).setActive(before);
            w->runFrames(1, kFrame);

            // Turns the table's three-way value into a plain state: an object that is left must
            // still be as it was before, and the others must be as named whatever they were.
            auto expect = [&](const char* o, Is is) {
                EXPECT_EQ(shown(o, w.get()), is == Left ? before : is == Shown)
                    << o << " on " << c.what << ", shown before: " << before;
            };
            expect("KnarrandeGolv", c.floors);
            expect("KnarrandeGolvExtreme", c.extremeFloors);
            expect("Tavla", c.frame);
            expect("Canvas/WendraMessage", c.practiceMessage);
            const int drawn = int(day(w.get()).RandomNRTavelbitar);
            if (c.puzzle) {
                ASSERT_TRUE(drawn >= 1 && drawn <= 3) << c.what << " drew place " << drawn;
                // The drawn place is shown and the other two are not touched. With 2 drawn, only
                // the second is shown if all were hidden before, while all three stay shown if
                // they were shown before.
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(shown(kPlaces[i], w.get()), before || i + 1 == drawn)
                        << kPlaces[i] << " on " << c.what;
            } else {
                // 0 is outside the range of 1 to 3, so it stands for no draw.
                EXPECT_EQ(drawn, 0) << c.what << " has no piece to hide";
                for (const char* o : kPlaces)
                    EXPECT_EQ(shown(o, w.get()), before) << o << " on " << c.what;
            }
        }
}

// Comparing the whole set checks two things at once: each of the three places comes up, and no
// number outside them does. The seeds are fixed, so the result does not change from run to run.
TEST_F(DayStart, ThePieceIsHiddenInAnyOfItsThreePlaces) {
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        auto w = newRun(seed);
        w->runFrames(1, kFrame);
        drawn.insert(int(day(w.get()).RandomNRTavelbitar));
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

// Three runs on one store follow the number through its life. If 3 is drawn, the first run shows 3
// and stores 3, the second shows 3 and stores 4, and the third shows 4. The runs use different
// seeds, so a set that repeats comes from the store and not from the same draw.
TEST_F(DayStart, AFreshInstallDrawsAPlacementSetThatTheNextRunUsesAgainBeforeMovingOn) {
    auto first = newRun(7);
    first->runFrames(1, kFrame);
    const int drawn = int(day(first.get()).RandomNR);
    ASSERT_TRUE(drawn >= 1 && drawn <= 5) << drawn;
    EXPECT_EQ(shownSet(first.get()), drawn);
    EXPECT_EQ(pref(keys::randomNR), drawn) << "the drawn set is stored as it is";

    auto second = newRun(8);
    second->runFrames(1, kFrame);
    EXPECT_EQ(shownSet(second.get()), drawn) << "the stored set is used once more";
    // The field holds a number only in a run that draws. A run that takes its set from the store
    // leaves it at 0.
    EXPECT_EQ(day(second.get()).RandomNR, 0) << "nothing was drawn";
    // The next set wraps round within 1 to 5: 3 gives 4, and 5 gives 5 % 5 + 1 = 1.
    EXPECT_EQ(pref(keys::randomNR), drawn % 5 + 1);

    auto third = newRun(9);
    third->runFrames(1, kFrame);
    EXPECT_EQ(shownSet(third.get()), drawn % 5 + 1) << "and only then the next one";

    std::set<int> fresh;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // Each run stores what it drew, so the value is put back to 0 every time. Otherwise the
        // later runs would step on from the first draw instead of drawing.
        setPref(keys::randomNR, 0);
        auto w = newRun(seed);
        w->runFrames(1, kFrame);
        fresh.insert(shownSet(w.get()));
    }
    EXPECT_EQ(fresh, (std::set<int>{1, 2, 3, 4, 5})) << "a fresh install may draw any set";
}

// Covers each valid number, with the wrap from 5 to 1, and then numbers outside the range on both
// sides.
TEST_F(DayStart, AStoredPlacementSetIsShownAndTheNextOneStored) {
    struct Case {
        int stored, set, next;
    } cases[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 1}};
    for (auto& c : cases) {
        setPref(keys::randomNR, c.stored);
        auto w = newRun();
        w->runFrames(1, kFrame);
        EXPECT_EQ(shownSet(w.get()), c.set) << "stored " << c.stored;
        EXPECT_EQ(pref(keys::randomNR), c.next) << "stored " << c.stored;
    }
    // A damaged value would leave the house without its key and its battery: it is drawn afresh.
    for (int damaged : {6, -1, 1000}) {
        // A number outside 1 to 5 is handled like a fresh install: a set is drawn, shown and
        // stored as it is, without moving on to the next. The field then holds the draw as well,
        // unlike in a run that used a stored set.
        setPref(keys::randomNR, damaged);
        auto w = newRun();
        w->runFrames(1, kFrame);
        const int set = shownSet(w.get());
        EXPECT_TRUE(set >= 1 && set <= 5) << "stored " << damaged << " showed set " << set;
        EXPECT_EQ(pref(keys::randomNR), set) << "stored " << damaged;
        EXPECT_EQ(int(day(w.get()).RandomNR), set) << "stored " << damaged;
    }
}

// Either option turns the fog on, but only fogOnOff brings the far plane in to 18, and it does so
// whether or not the other is set. The fog is there from the first frame, while the far plane
// changes later.
TEST_F(DayStart, FogAndTheFarPlaneFollowTheOptions) {
    struct Case {
        int extreme, darker;
        bool fog;
        float farPlane;
    } cases[] = {{0, 0, false, 35}, {1, 0, true, 35}, {0, 1, true, 18}, {1, 1, true, 18}};
    for (auto& c : cases) {
        setPref(keys::fogOnExtreme, c.extreme);
        setPref(keys::fogOnOff, c.darker);
        auto w = newRun();
        w->runFrames(1, kFrame);
        EXPECT_EQ(w->render().fog, c.fog) << "fogOnExtreme " << c.extreme << ", fogOnOff " << c.darker;
        // The camera sits under the player, who is still hidden at this point. It is found by its
        // path all the same and can be read before the player is shown.
        auto& camera = on<Camera>("Player/Main Camera", w.get());
        // With the first frame this comes to just over 20.8 s, and the next wait takes it past
        // 21.2 s. The two checks thus stand on either side of the change at about 21 s.
        w->runSeconds(20.8, kFrame);
        EXPECT_EQ(camera.farClipPlane, 1000) << "the far plane waits for the player to get up";
        w->runSeconds(0.4, kFrame);
        EXPECT_EQ(camera.farClipPlane, c.farPlane)
            << "fogOnExtreme " << c.extreme << ", fogOnOff " << c.darker;
    }
}

// The nightmare setting chooses which music plays and whether the decorations are shown. The music
// setting silences both kinds but leaves the decorations alone, as the last row shows.
TEST_F(DayStart, MusicAndNightmareDecorationsComeWhenThePlayerGetsUp) {
    struct Case {
        int musicOff, nightmare;
        bool music, nightmareMusic, decorations;
    } cases[] = {{0, 0, true, false, false},
                 {0, 1, false, true, true},
                 {1, 0, false, false, false},
                 {1, 1, false, false, true}};
    for (auto& c : cases) {
        setPref(keys::musikOnOff, c.musicOff);
        setPref(keys::NightMareOnOff, c.nightmare);
        auto w = newRun();
        // Shown in the scene, so that hiding them shows too.
        at("BloodHanging", w.get()).setActive(true);
        at("Rats", w.get()).setActive(true);
        // The two waits end at 9.9 s and 10.2 s, on either side of the moment the player gets up.
        // The first group of checks shows that nothing came early.
        w->runSeconds(9.9, kFrame);
        EXPECT_FALSE(shown("Music", w.get()));
        EXPECT_FALSE(shown("MusicNightmare", w.get()));
        EXPECT_TRUE(shown("Rats", w.get())) << "nothing changes before the player gets up";
        w->runSeconds(0.3, kFrame);
        auto what =
            "musikOnOff " + std::to_string(c.musicOff) + ", NightMareOnOff " + std::to_string(c.nightmare);
        EXPECT_EQ(shown("Music", w.get()), c.music) << what;
        EXPECT_EQ(shown("MusicNightmare", w.get()), c.nightmareMusic) << what;
        EXPECT_EQ(shown("BloodHanging", w.get()), c.decorations) << what;
        EXPECT_EQ(shown("Rats", w.get()), c.decorations) << what;
    }
}

// A stored 0 counts as no value and gives 150; another number is passed on as it is.
TEST_F(DayStart, TheLookSensitivityComesFromTheStore) {
    // The holder's own start is off in this scene, so only the day start writes its value.
    for (auto [stored, expected] : {std::pair{0, 150.0f}, std::pair{275, 275.0f}}) {
        setPref(keys::slideData, stored);
        auto w = newRun();
        w->runFrames(1, kFrame);
        EXPECT_EQ(on<saveSensitivityData>("SensitivityHolder", w.get()).sliderValue, expected) << stored;
    }
}

// Follows the whole opening in one world, looking 0.1 s before and after most of its steps. A step
// that comes early fails the look before it, and one that comes late fails the look after it.
TEST_F(DayStart, TheOpeningShowsEachStepAfterItsWait) {
    // A fade stops a step short of its end, however small float rounding leaves that step.
    const float kBelowOne = std::nextafter(1.0f, 0.0f);
    // The smallest float above 0. Used as a lower limit it rejects exactly 0, just as the limit
    // above rejects exactly 1, so the table can tell a fade that stops short from one that is set
    // to its end.
    const float kAboveZero = std::numeric_limits<float>::denorm_min();
    // Both ends count as inside. Equal ends ask for an exact value, as with the black screen at 1
    // before it starts to clear.
    struct Alpha {
        float lo, hi;
    };
    // The ranges follow from the fades' speeds. The title comes in over about 2 s, so 1.9 s in it
    // is near 0.95. The black screen clears over 6 s, so 0.1 s before its end it is near 0.1 / 6 =
    // 0.017. The stick rises by 0.5 over 1 s, so at 21.9 s it is near 0.45.
    struct Moment {
        // Counted from the start and not from the row before. The rows must stay in order of time,
        // as the test can only run forward.
        double at; // seconds since the scene loaded
        const char* what;
        // Only what is worth checking at that moment. An object in neither list is not checked
        // there, so an empty pair says nothing about what is on the screen.
        std::vector<const char*> shown, hidden;
        Alpha title, stick, black;
        // A running total, not the number in this step. It stays at 1 to the last row, so a title
        // sound started twice would be caught.
        int stings;          // title stings started so far
        bool ambienceRising; // the background bed is fading up
        bool gettingUp;      // the get-up clip plays (on the lying player, so only while shown)
        bool awake;          // Wendra's brain is on
        float farPlane;
    } moments[] = {
        // clang-format off
        // at, what, shown, hidden,
        //   title, stick, black screen, stings, ambience rising, getting up, awake, far plane
        {4.9, "black screen", {"PlayerInBed", "Canvas/Day1Text"},
         {"Player", "KliverUrBedLjud", "Canvas/Joystick", "Canvas/CrouchButton", "Canvas/OptionButton",
          "Canvas/MittPrick"},
           {0, 0}, {0, 0}, {1, 1}, 0, false, false, false, 1000},
        {5.1, "the title fades in at the scene's speed", {}, {},
           {0.01f, 0.06f}, {0, 0}, {1, 1}, 1, false, false, false, 1000},
        {6.9, "nearly in", {}, {},
           {0.9f, 0.99f}, {0, 0}, {1, 1}, 1, false, false, false, 1000},
        {7.1, "held, a shade short of opaque", {}, {},
           {0.99f, kBelowOne}, {0, 0}, {1, 1}, 1, false, false, false, 1000},
        {8.9, "still held", {}, {},
           {0.99f, kBelowOne}, {0, 0}, {1, 1}, 1, false, false, false, 1000},
        {9.1, "the title fades out at one a second", {}, {},
           {0.85f, 0.95f}, {0, 0}, {1, 1}, 1, true, false, false, 1000},
        {9.9, "nearly out", {"Canvas/Day1Text", "PlayerInBed"}, {"KliverUrBedLjud"},
           {0.05f, 0.15f}, {0, 0}, {1, 1}, 1, true, false, false, 1000},
        {10.1, "getting up", {"KliverUrBedLjud", "PlayerInBed"}, {"Canvas/Day1Text", "Player"},
           {kAboveZero, 0.02f}, {0, 0}, {0.97f, 0.999f}, 1, true, true, false, 1000},
        {15.9, "the black screen nearly clear", {}, {},
           {kAboveZero, 0.02f}, {0, 0}, {0.01f, 0.03f}, 1, true, true, false, 1000},
        {16.1, "the black screen clear", {}, {},
           {kAboveZero, 0.02f}, {0, 0}, {0, 0}, 1, true, true, false, 1000},
        {20.9, "still in bed", {"PlayerInBed"}, {"Player", "Canvas/Joystick"},
           {kAboveZero, 0.02f}, {0, 0}, {0, 0}, 1, true, true, false, 1000},
        {21.1, "up, the stick fading in", {"Player", "Canvas/Joystick", "KliverUrBedLjud"},
         {"PlayerInBed", "Canvas/CrouchButton"},
           {kAboveZero, 0.02f}, {0.001f, 0.06f}, {0, 0}, 1, true, false, false, 35},
        {21.9, "the stick nearly in", {"KliverUrBedLjud"},
         {"Canvas/CrouchButton", "Canvas/OptionButton", "Canvas/MittPrick"},
           {kAboveZero, 0.02f}, {0.4f, 0.499f}, {0, 0}, 1, true, false, false, 35},
        {22.1, "play", {"Canvas/CrouchButton", "Canvas/OptionButton", "Canvas/MittPrick", "Player"},
         {"KliverUrBedLjud", "PlayerInBed"},
           {kAboveZero, 0.02f}, {0.5f, 0.5f}, {0, 0}, 1, true, false, true, 35},
        // clang-format on
    };

    // The references below are taken before the first frame and used to the end. They stay good
    // because the opening shows and hides these objects and does not replace them.
    loadDayStart();
    auto& brain = on<EnemyAIWendra>("WendraParent");
    auto& title = on<Image>("Canvas/Day1");
    auto& stick = on<ScreenTexture>("Canvas/Joystick/Knob");
    auto& ring = on<ScreenTexture>("Canvas/Joystick/Ring");
    auto& black = on<Image>("Canvas/BlackScreen");
    auto& ambience = on<AudioSource>("SoundHolder2");
    auto& getUp = on<Animation>("PlayerInBed");
    auto& camera = on<Camera>("Player/Main Camera");

    frames(1);
    EXPECT_EQ(day().daysCounter, 1) << "the scene starts on day one";
    // The frame that let the components start counts towards the time, so the first wait must be
    // one frame shorter.
    int ran = 1;
    for (auto& m : moments) {
        // Rounded to the nearest frame, because a product such as 4.9 * 60 may come out just below
        // 294 and would be cut to 293. Working from the total keeps small errors from adding up
        // over the rows: from 294 to 306 is 12 frames.
        const int target = int(m.at * 60 + 0.5);
        frames(target - ran);
        ran = target;
        for (const char* o : m.shown)
            EXPECT_TRUE(shown(o)) << o << " at " << m.at << " s, " << m.what;
        for (const char* o : m.hidden)
            EXPECT_FALSE(shown(o)) << o << " at " << m.at << " s, " << m.what;
        // Puts the time and the row's words into the message, as the same three checks run for
        // every row and a bare number would not show which one failed.
        auto within = [&](const char* name, float value, Alpha a) {
            EXPECT_TRUE(value >= a.lo && value <= a.hi)
                << name << " alpha " << value << " at " << m.at << " s, " << m.what << "; expected " << a.lo
                << " to " << a.hi;
        };
        within("title", title.alpha(), m.title);
        within("stick", stick.color.a, m.stick);
        within("black screen", black.alpha(), m.black);
        EXPECT_EQ(countOf("sound SoundHolder title"), m.stings) << m.at << " s, " << m.what;
        EXPECT_EQ(ambience.volume > 0, m.ambienceRising) << m.at << " s, " << m.what;
        // Asked by the clip's name. It turns false at 21.1 s, when the lying player is hidden.
        EXPECT_EQ(getUp.isPlaying("PlayerInBed"), m.gettingUp) << m.at << " s, " << m.what;
        EXPECT_EQ(brain.enabled(), m.awake) << m.at << " s, " << m.what;
        EXPECT_EQ(camera.farClipPlane, m.farPlane) << m.at << " s, " << m.what;
    }
    // The ring is looked at only here, to show that it ends at the same level as the knob that the
    // rows follow.
    EXPECT_EQ(ring.color.a, 0.5f);
    EXPECT_EQ(day().fadeTextSpeed, 1) << "the later days' fades start from the speed the title left";
    // Comes last, so that a fault reported at any point of the opening is caught.
    EXPECT_EQ(faults(), "");
}

// Loads the scene with one reference changed and expects the load itself to fail, before any frame
// runs.
TEST_F(DayStart, AWendraWithoutHerBrainIsAFaultOfTheScene) {
    try {
        // Canvas is a real object of the scene, so the reference is found and the fault can only
        // be the component it lacks. If the text to replace were no longer in the scene file, the
        // helper would throw an error of another type, so the test would fail and not pass by
        // accident.
        loadText(dayStartWith(R"("Wendra": "WendraParent")", R"("Wendra": "Canvas")"), "DayStart.json");
        FAIL() << "a Wendra without her brain loaded";
    } catch (const SceneError& e) {
        // Exactly one fault shows that the change broke nothing else, and makes it possible to
        // read the first one below.
        ASSERT_EQ(e.faults().size(), 1u) << e.what();
        EXPECT_EQ(e.faults()[0],
                  "DayStart.json: GameController: startNewDay.Wendra: Canvas has no EnemyAIWendra");
    }
    EXPECT_EQ(world.findByPath("GameController"), nullptr) << "nothing of a rejected scene stays";
}

} // namespace
} // namespace wendra
