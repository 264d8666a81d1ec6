/*
 * Runs an option panel built from JSON text against a fresh settings store and checks the traffic
 * both ways between the widgets and the stored integers. A Panel fills the store first, then adds
 * the objects and runs one frame, so its components start from the given settings. Tests then act
 * as the player through playerChoose and playerToggle, or write to the store directly, and read
 * back keys, widget state and which objects are shown. The difficulty choice and two of the
 * toggles share the key fogOnExtreme, which is why several tests set it beside the key they are
 * about.
 */
#include "AppFixture.h"
#include "app/dropDownOptions.h"
#include "app/nightmareOnOff.h"
#include "game/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>
#include <utility>

namespace wendra {
namespace {

// The difficulty and option panel, wired as the menu scene wires it.
const char* kPanel = R"({"objects": [
  {"name": "Music", "components": {"AudioSource": {"clip": "music", "loop": true}, "stopMusik": {}}},
  {"name": "Difficulty", "components": {
      "Dropdown": {"options": ["Extreme", "Hard", "Normal", "Easy", "Practice"], "value": 2,
                   "onValueChanged": ["Difficulty -> dropDownOptions.diffOptions"]},
      "dropDownOptions": {"dropdownOptions": "Difficulty"}}},
  {"name": "Descriptions", "components": {"DiffEasyTextCheck": {
      "diffEasyText": "Descriptions/Easy", "diffHardText": "Descriptions/Hard", "diffNormalText": "Descriptions/Normal",
      "diffExtremeText": "Descriptions/Extreme", "diffPractiseText": "Descriptions/Practice",
      "darkerToggle": "Darker", "extraLockToggle": "ExtraLock"}},
   "children": [{"name": "Normal"}, {"name": "Easy", "active": false}, {"name": "Hard", "active": false},
                {"name": "Extreme", "active": false}, {"name": "Practice", "active": false}]},
  {"name": "Nightmare", "components": {"Toggle": {}, "nightmareOnOff": {"extraScaryText": "Warning", "m_Toggle": "Nightmare"}}},
  {"name": "Warning", "active": false},
  {"name": "Darker", "components": {"Toggle": {}, "FogOnOff": {"m_Toggle": "Darker"}}},
  {"name": "ExtraLock", "components": {"Toggle": {}, "LocksOnOff": {"m_Toggle": "ExtraLock"}}},
  {"name": "MusicToggle", "components": {"Toggle": {"isOn": true},
      "ClickOnOffMusic": {"m_Toggle": "MusicToggle", "musicHolder": "Music"}}},
  {"name": "Graphics", "components": {
      "Dropdown": {"options": ["Low", "Medium", "High"], "value": 1,
                   "onValueChanged": ["Graphics -> graphicsSettings.SetQuality"]},
      "graphicsSettings": {"dropdownOptions": "Graphics", "varningTextHigh": "High", "varningTextMedium": "Medium"}}},
  {"name": "Medium"},
  {"name": "High", "active": false}
]})";

// One run of the panel on settings that start as given.
struct Panel {
    // The settings, the clip and the current world are all in place before the objects are added,
    // so the first frame already works with them.
    explicit Panel(std::initializer_list<std::pair<std::string_view, int>> prefs) {
        w.setSettings(store);
        for (auto& [key, value] : prefs)
            store->setInt(key, value);
        w.assets().addAudioClip({"music", 30, "drone", ""});
        w.makeCurrent();
        w.scenes().addObjects(kPanel, "panel.json");
        frames(1);
    }
    void frames(int n) { w.runFrames(n, 1.0 / 60); }
    int pref(std::string_view key) { return store->getInt(key); }
    // Both lookups are dereferenced at once, so the path must name an existing object that carries
    // a T.
    template <class T> T& on(const std::string& path) { return *w.findByPath(path)->getComponent<T>(); }
    bool shown(const std::string& path) { return w.findByPath(path)->activeSelf(); }

    // Shared with the world, so a test can change a key behind the panel's back and the components
    // find the new value on a later frame.
    std::shared_ptr<SettingsStore> store = std::make_shared<SettingsStore>();
    World w;
};

TEST(DifficultyPanel, EachEntryStoresItsDifficultyAndOnlyExtremeAndPracticeTouchTheForcedOptions) {
    // entry is the dropdown row, from Extreme at 0 to Practice at 4, while difficulty is the game
    // constant expected in the store. forcedBefore and forcedAfter are fogOnExtreme around the
    // choice: Extreme turns 0 into 1, Practice turns 1 into 0, and the rows between leave it, as
    // Hard shows with both 0 and 1.
    struct Case {
        int entry;
        int forcedBefore;
        int difficulty, forcedAfter;
        const char* flag;
    } cases[] = {
        {0, 0, game::Extreme, 1, "extremeModeOn"}, {1, 0, game::Hard, 0, "hardModeOn"},
        {1, 1, game::Hard, 1, "hardModeOn"},       {2, 1, game::Normal, 1, "normalModeOn"},
        {3, 1, game::Easy, 1, "easyModeOn"},       {4, 1, game::Practice, 0, "practiseModeOn"},
    };
    for (auto& c : cases) {
        Panel p({{keys::fogOnExtreme, c.forcedBefore}});
        auto& d = p.on<Dropdown>("Difficulty");
        // Moves silently to another row first, so that the choice below is a real change. The
        // modulo is there for the last row, whose successor would lie past the end of the list.
        d.setValueWithoutNotify((c.entry + 1) % game::kDifficultyEntries);
        ASSERT_TRUE(d.playerChoose(c.entry));
        EXPECT_EQ(p.pref(keys::DiffData), c.difficulty) << "entry " << c.entry;
        EXPECT_EQ(p.pref(keys::fogOnExtreme), c.forcedAfter) << "entry " << c.entry;
        auto& options = p.on<dropDownOptions>("Difficulty");
        const std::pair<std::string_view, bool> flags[] = {{"easyModeOn", options.easyModeOn},
                                                           {"normalModeOn", options.normalModeOn},
                                                           {"hardModeOn", options.hardModeOn},
                                                           {"extremeModeOn", options.extremeModeOn},
                                                           {"practiseModeOn", options.practiseModeOn}};
        // name is a string_view, so == compares the text with c.flag. It holds for one of the five
        // names, so the chosen flag must be set and the other four must be clear.
        for (auto [name, set] : flags)
            EXPECT_EQ(set, name == c.flag) << name << " after entry " << c.entry;
    }
}

TEST(DifficultyPanel, OpensOnTheStoredDifficultyAndItsDescription) {
    // The last case stores 9, for which the panel falls back on row 2 and the Normal description.
    struct Case {
        int stored, entry;
        const char* description;
    } cases[] = {{game::Normal, 2, "Descriptions/Normal"},     {game::Easy, 3, "Descriptions/Easy"},
                 {game::Hard, 1, "Descriptions/Hard"},         {game::Extreme, 0, "Descriptions/Extreme"},
                 {game::Practice, 4, "Descriptions/Practice"}, {9, 2, "Descriptions/Normal"}};
    for (auto& c : cases) {
        Panel p({{keys::DiffData, c.stored}});
        // One frame more than the constructor ran, so the result does not hang on whether the
        // dropdown or the descriptions were updated first.
        p.frames(1);
        EXPECT_EQ(p.on<Dropdown>("Difficulty").value(), c.entry) << "stored " << c.stored;
        for (const char* d : {"Descriptions/Normal", "Descriptions/Easy", "Descriptions/Hard",
                              "Descriptions/Extreme", "Descriptions/Practice"})
            EXPECT_EQ(p.shown(d), std::string(d) == c.description) << d << " for stored " << c.stored;
    }
}

// fogOnExtreme carries the forcing through the whole test: Extreme sets it to 1, Normal leaves it
// at 1 and only makes the toggles interactable again, and Practice puts it back to 0. fogOnOff
// stays at 0 all along, because both of the player's switches happen while the forcing lasts.
TEST(DifficultyPanel, ExtremeForcesDarkAndLockedUntilPracticeLiftsIt) {
    Panel p({});
    auto& darker = p.on<Toggle>("Darker");
    auto& lock = p.on<Toggle>("ExtraLock");
    ASSERT_TRUE(p.on<Dropdown>("Difficulty").playerChoose(0));
    p.frames(1);
    EXPECT_TRUE(darker.isOn() && lock.isOn());
    EXPECT_FALSE(darker.interactable || lock.interactable) << "greyed out while Extreme is chosen";
    EXPECT_EQ(p.pref(keys::fogOnOff), 0) << "forcing is not the player's own choice";

    ASSERT_TRUE(p.on<Dropdown>("Difficulty").playerChoose(2)); // Normal
    p.frames(1);
    EXPECT_TRUE(darker.interactable && lock.interactable);
    EXPECT_TRUE(darker.isOn() && lock.isOn()) << "left on";
    EXPECT_EQ(p.pref(keys::fogOnExtreme), 1) << "the fog stays forced after Extreme";

    // The player can switch it off although the fog is still forced. With a forced 1 and a stored
    // 0 the panel leaves the toggle as it stands, so it is still off a frame later.
    ASSERT_TRUE(darker.playerToggle(false));
    p.frames(1);
    EXPECT_EQ(p.pref(keys::fogOnOff), 0);
    EXPECT_FALSE(darker.isOn());
    ASSERT_TRUE(darker.playerToggle(true));
    p.frames(1);
    EXPECT_EQ(p.pref(keys::fogOnOff), 0) << "switching on while forced stores nothing";

    ASSERT_TRUE(p.on<Dropdown>("Difficulty").playerChoose(4)); // Practice
    p.frames(1);
    EXPECT_EQ(p.pref(keys::fogOnExtreme), 0);
    EXPECT_FALSE(darker.isOn()) << "no longer forced, the toggle shows the stored 0 again";
}

TEST(OptionToggles, DarkerAndExtraLockMirrorTheirOwnKeyWithinWhatExtremeForces) {
    // forced is fogOnExtreme and stored is the toggle's own key. A stored 1 turns the toggle on
    // with or without the forcing. A stored 0 turns it off only when nothing is forced; with
    // forced at 1, an on toggle stays on and an off one stays off. The two rows with 7 show that a
    // value other than 0 and 1 leaves the toggle as it was.
    struct Mirror {
        int forced, stored;
        bool before, after;
    } mirrors[] = {{0, 0, true, false}, {1, 0, true, true}, {1, 0, false, false}, {0, 1, false, true},
                   {1, 1, false, true}, {0, 7, true, true}, {0, 7, false, false}};
    // Switching on stores 1 only when nothing is forced; with forced at 1 the key still reads 0
    // afterwards. Switching off leaves 0 in both cases.
    struct Change {
        int forced;
        bool on;
        int stored;
    } changes[] = {{0, true, 1}, {1, true, 0}, {0, false, 0}, {1, false, 0}};
    // Both toggles go through the same two tables, each with a key of its own but with the one
    // shared fogOnExtreme.
    for (auto [path, key] :
         {std::pair{"Darker", keys::fogOnOff}, std::pair{"ExtraLock", keys::twoLocksOnOff}}) {
        for (auto& m : mirrors) {
            Panel p({{keys::fogOnExtreme, m.forced}, {key, m.stored}});
            auto& t = p.on<Toggle>(path);
            // The constructor's frame has already mirrored the key once, so the starting state is
            // set after it and the next frame has to work from there.
            t.setIsOnWithoutNotify(m.before);
            p.frames(1);
            EXPECT_EQ(t.isOn(), m.after) << path << " forced " << m.forced << " stored " << m.stored;
        }
        for (auto& c : changes) {
            Panel p({{keys::fogOnExtreme, c.forced}});
            // Starts the toggle opposite to the choice, so that there is something to change.
            // interactable is set by hand, so the case does not depend on whether the panel has
            // greyed the toggle out.
            p.on<Toggle>(path).setIsOnWithoutNotify(!c.on);
            p.on<Toggle>(path).interactable = true;
            ASSERT_TRUE(p.on<Toggle>(path).playerToggle(c.on));
            EXPECT_EQ(p.pref(key), c.stored) << path << " forced " << c.forced << " switched " << c.on;
        }
    }
}

TEST(OptionToggles, NightmareFollowsItsKeyEveryFrameAndStoresTheChoice) {
    Panel p({{keys::NightMareOnOff, 1}});
    auto& t = p.on<Toggle>("Nightmare");
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(p.shown("Warning"));
    p.store->setInt(keys::NightMareOnOff, 0); // changed elsewhere
    p.frames(1);
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(p.shown("Warning"));
    ASSERT_TRUE(t.playerToggle(true));
    // No frame runs between the press and these checks, so the key, the warning and the
    // component's own field have to change within the press itself.
    EXPECT_EQ(p.pref(keys::NightMareOnOff), 1);
    EXPECT_TRUE(p.shown("Warning"));
    EXPECT_TRUE(p.on<nightmareOnOff>("Nightmare").NightmareOnOff);
}

TEST(OptionToggles, MusicOffIsStoredAsOneAndSilencesTheMenu) {
    {
        Panel p({});
        auto& music = p.on<AudioSource>("Music");
        EXPECT_TRUE(music.isPlaying()) << "music is on by default";
        ASSERT_TRUE(p.on<Toggle>("MusicToggle").playerToggle(false));
        // The key holds the opposite of the toggle: off stores 1 and on stores 0. That fits a
        // store without the key, which opens with the music playing.
        EXPECT_EQ(p.pref(keys::musikOnOff), 1);
        EXPECT_FALSE(music.isPlaying());
        ASSERT_TRUE(p.on<Toggle>("MusicToggle").playerToggle(true));
        EXPECT_EQ(p.pref(keys::musikOnOff), 0);
        EXPECT_TRUE(music.isPlaying());
    }
    // A new panel with a store of its own. The first one ended with the scope above, so only the 1
    // given here can make this one open silent.
    Panel p({{keys::musikOnOff, 1}});
    EXPECT_FALSE(p.on<AudioSource>("Music").isPlaying()) << "a run with music off opens silent";
    EXPECT_FALSE(p.on<Toggle>("MusicToggle").isOn());
}

TEST(GraphicsOption, QualityAppliesAtOnceAndIsStoredSwappedWithItsWarning) {
    // stored swaps the two lower rows: Low, row 0, is stored as 1 and Medium, row 1, as 0, while
    // High stays 2. The render quality level takes the row number unswapped. medium and high say
    // which warning object is shown; Low shows neither.
    struct Case {
        int entry, stored;
        bool medium, high;
    } cases[] = {{0, 1, false, false}, {1, 0, true, false}, {2, 2, false, true}};
    for (auto& c : cases) {
        Panel p({});
        auto& d = p.on<Dropdown>("Graphics");
        // Starts on a different one of the three rows, for example (2 + 1) % 3 = 0 for High, so
        // that the choice is a change.
        d.setValueWithoutNotify((c.entry + 1) % 3);
        ASSERT_TRUE(d.playerChoose(c.entry));
        EXPECT_EQ(p.w.render().qualityLevel, c.entry);
        EXPECT_EQ(p.pref(keys::graphSettings), c.stored) << "entry " << c.entry;
        EXPECT_EQ(p.shown("Medium"), c.medium) << "entry " << c.entry;
        EXPECT_EQ(p.shown("High"), c.high) << "entry " << c.entry;

        // Only the stored number passes to this panel, which has to undo the swap: a stored 1 must
        // open on row 0.
        Panel next({{keys::graphSettings, c.stored}}); // the panel of the next run
        EXPECT_EQ(next.on<Dropdown>("Graphics").value(), c.entry) << "stored " << c.stored;
        EXPECT_EQ(next.shown("Medium"), c.medium) << "stored " << c.stored;
        EXPECT_EQ(next.shown("High"), c.high) << "stored " << c.stored;
    }
}

} // namespace
} // namespace wendra
