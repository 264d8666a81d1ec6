/*
 * Builds the main menu from scene text in a headless world, calls its components' handlers and
 * checks which panels show, what the settings store holds and what the event log says. The fixture
 * opens the menu in its own world before each test. Tests that need a first run, a later run or
 * another configuration build further worlds and open the menu there too. Runs are linked through
 * a shared settings store, and because opening a menu makes its world current, those tests hand
 * that role back to the fixture's world at the end.
 */
#include "AppFixture.h"
#include "app/CheckingGDPR.h"
#include "app/ClickMoregamesButton.h"
#include "app/ShowBanner.h"
#include "game/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/system/Ads.h"
#include "platform/ui/Button.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace wendra {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// The main menu's panels and buttons, wired as the menu scene wires them.
const char* kMenu = R"({"objects": [
  {"name": "Sounds", "components": {"AudioSource": {},
      "ButtonClicks": {"buttonclick": "click", "bearTrap": "snap"}, "soundEffectsMenu": {"knappLjud": "softClick"}}},
  {"name": "Adverts", "components": {"InitAds": {}}},
  {"name": "Start", "components": {"StartTheApp": {"GDPRmenu": "Consent", "menuButtons": "Buttons"}}},
  {"name": "Background"},
  {"name": "OptionBackground", "active": false},
  {"name": "Consent", "active": false, "components": {
      "CheckingGDPR": {"GDPRmenu": "Consent", "menuButtons": "Buttons"},
      "CheckingGDPRoption": {"GDPRmenu": "Consent", "menuButtons": "Buttons"}}},
  {"name": "Buttons", "children": [
    {"name": "Play", "components": {"Button": {}, "ClickPlayButton": {"allButtons": "Buttons",
        "ljudHolder": "Sounds", "OptionButtons": "Panel", "Menubackground": "Background",
        "optionbackground": "OptionBackground", "btn1": "Buttons/Play"}}},
    {"name": "MoreGames", "components": {"Button": {},
        "ClickMoregamesButton": {"ljudHolder": "Sounds", "btn1": "Buttons/MoreGames"}}}
  ]},
  {"name": "Panel", "active": false, "children": [
    {"name": "Continue", "components": {"Button": {},
        "ClickContinueButton": {"LoadingScreen": "Loading", "ljudHolder": "Sounds", "button": "Panel/Continue",
                                "btn1": "Panel/Continue"},
        "ClickContinueButton2": {"LoadingScreen": "Loading", "allButtons": "Panel",
                                 "optionBackground": "OptionBackground", "ljudHolder": "Sounds",
                                 "btn1": "Panel/Continue"}}}
  ]},
  {"name": "Loading", "active": false}
]})";

// Each test starts on an empty store, so the consent question is showing and the Buttons panel is
// hidden until a test answers it.
class MenuFlow : public testing::AppFixture {
protected:
    // When this returns, the menu has made its start-up choice: Consent is inactive in the scene
    // text, yet a first run finds it shown. Give the world its settings and asset root before
    // calling.
    void openMenu(World& w) {
        w.makeCurrent();
        // Worlds that a test builds itself have not been through AppFixture::SetUp, so the clips
        // the menu names are added here.
        for (const char* n : {"click", "softClick", "snap"})
            w.assets().addAudioClip({n, 0.2f, "click", ""});
        w.scenes().addObjects(kMenu, "menu.json");
        w.runFrames(1, kFrame);
    }
    void SetUp() override {
        // Must come first: it gives the world its settings store, which the menu consults as it
        // opens.
        AppFixture::SetUp();
        openMenu(world);
    }
    // Runs the handler of the named component on the object twice, as a fast double tap does
    // before the button has gone.
    void twice(const std::string& path, const std::string& type, const std::string& op) {
        // Calling the operation by name goes past the Button, so the second call reaches the
        // handler even if the first has hidden the panel. A failed ASSERT here leaves this helper,
        // not the test that called it.
        Component* c = at(path).getComponent(type);
        ASSERT_NE(c, nullptr) << path << " " << type;
        c->callOperation(op);
        c->callOperation(op);
    }
};

TEST_F(MenuFlow, TheConsentAnswerIsKeptAndOnlyAnAcceptancePersonalises) {
    struct Case {
        const char* panel;
        const char* answer;
        bool personalised;
    } cases[] = {{"CheckingGDPR", "AcceptGdprButton", true},
                 {"CheckingGDPR", "RejectGdprButton", false},
                 {"CheckingGDPRoption", "AcceptGdprButton", true},
                 {"CheckingGDPRoption", "RejectGdprButton", false}};
    for (auto& c : cases) {
        // A new store for each case, or the answer of the case before would keep the question from
        // being asked.
        auto store = std::make_shared<SettingsStore>();
        World first;
        first.setSettings(store);
        openMenu(first);
        ASSERT_TRUE(first.findByPath("Consent")->activeSelf()) << "the first run asks";
        ASSERT_FALSE(first.findByPath("Buttons")->activeSelf());
        EXPECT_FALSE(first.ads().personalisedConsent()) << "nothing is personalised before an answer";

        // Both components sit on the Consent object, so the type name decides which one answers.
        first.findByPath("Consent")->getComponent(c.panel)->callOperation(c.answer);
        EXPECT_FALSE(first.findByPath("Consent")->activeSelf()) << c.panel << " " << c.answer;
        EXPECT_TRUE(first.findByPath("Buttons")->activeSelf());
        // Two keys are kept: one says the question was answered, the other how. A rejection stores
        // 1 and 0, so a 0 for personalised ads does not bring the question back.
        EXPECT_EQ(store->getInt(keys::GDPRoption), 1) << "either answer closes the question";
        EXPECT_EQ(store->getInt(keys::adsPersonalised), c.personalised ? 1 : 0);
        EXPECT_EQ(first.ads().personalisedConsent(), c.personalised) << c.answer;

        // Shares nothing with the first world but the store, so what it shows must come from the
        // saved values.
        World next; // the next run, on the same settings
        next.setSettings(store);
        openMenu(next);
        EXPECT_FALSE(next.findByPath("Consent")->activeSelf()) << "a later run goes straight to the menu";
        EXPECT_TRUE(next.findByPath("Buttons")->activeSelf());
        EXPECT_EQ(next.ads().personalisedConsent(), c.personalised)
            << "the service starts with the kept answer";
    }
    // The last world made current went away with the loop body.
    world.makeCurrent();
}

// The cases run in one world and in menu order, each going on from where the one before left the
// panels.
TEST_F(MenuFlow, PlayAndContinueAnswerOneTapOnly) {
    struct Case {
        const char* path;
        const char* type;
    } cases[] = {{"Buttons/Play", "ClickPlayButton"},
                 {"Panel/Continue", "ClickContinueButton"},
                 {"Panel/Continue", "ClickContinueButton2"}};
    for (auto& c : cases) {
        // The log keeps growing over the cases, so each compares with its own start. Six calls add
        // three sounds in all; the two Continue components share a button, and one having answered
        // must not silence the other.
        std::size_t clicksBefore = eventsOf("oneshot").size();
        twice(c.path, c.type, "TaskOnClick");
        EXPECT_EQ(eventsOf("oneshot").size(), clicksBefore + 1) << c.type << " answered a second tap";
    }
    EXPECT_TRUE(shown("Loading"));
    EXPECT_FALSE(shown("Panel"));
    // No frame has run since the taps, so the load is still waiting.
    EXPECT_EQ(world.scenes().hasPendingLoad(), true) << "the house is on its way";
}

TEST_F(MenuFlow, PlaySwapsTheMenuForTheOptionPanelAndHidesTheBanner) {
    // Answering the question shows the Buttons panel, which holds Play.
    on<CheckingGDPR>("Consent").AcceptGdprButton();
    frames(1);
    // Empties the log of what the answer caused, since the check below wants exactly two lines,
    // the sound before the banner.
    world.log().takeLines();
    ASSERT_TRUE(on<Button>("Buttons/Play").click());
    EXPECT_FALSE(shown("Buttons"));
    EXPECT_FALSE(shown("Background"));
    EXPECT_TRUE(shown("OptionBackground"));
    EXPECT_TRUE(shown("Panel"));
    EXPECT_THAT(world.log().takeLines(),
                ElementsAre(EndsWith(" oneshot click at (0, 0, 0)"), EndsWith(" ad banner hide")));
}

TEST_F(MenuFlow, WebPagesComeFromConfigurationAndOnlyAsWebAddresses) {
    struct Case {
        const char* config; // nullptr: no configuration file
        const char* event;  // what opening the page logs
    } cases[] = {
        {R"({"moreGamesUrl": "https://example.org/wendra/more-games"})",
         "url https://example.org/wendra/more-games"},
        {R"({"moreGamesUrl": "file:///etc/passwd"})", "fault refused to open \"file:///etc/passwd\""},
        {R"({"infoUrl": "https://example.org/wendra/info"})", "fault Buttons/MoreGames.ClickMoregamesButton"},
        {nullptr, "fault Buttons/MoreGames.ClickMoregamesButton.TaskOnClick: assets/config.json gives no"},
    };
    // The process id keeps test programs running side by side out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("wendra-app-config-" + std::to_string(::getpid()));
    for (auto& c : cases) {
        // Cleared for each case, so the one without a file does not find the configuration of the
        // case before.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the world reads it.
        if (c.config) std::ofstream(dir / "config.json") << c.config;
        World w;
        w.assets().setRoot(dir);
        w.setSettings(settings);
        openMenu(w);
        // Called directly, because the question is unanswered here and the button's panel is
        // hidden.
        w.findByPath("Buttons/MoreGames")->getComponent<ClickMoregamesButton>()->TaskOnClick();
        std::vector<std::string> pages;
        for (auto& e : w.log().entries())
            if (e.text.rfind("url ", 0) == 0 || e.text.rfind("fault ", 0) == 0) pages.push_back(e.text);
        // Exactly one entry means a refused address leaves a fault and no url line beside it.
        ASSERT_EQ(pages.size(), 1u) << (c.config ? c.config : "no file");
        EXPECT_THAT(pages[0], HasSubstr(c.event));
    }
    std::filesystem::remove_all(dir);
    world.makeCurrent();
}

TEST_F(MenuFlow, ALoadedBannerMovesToTheTopOnce) {
    add<ShowBanner>(make("Banner"));
    // Lets the component start before a banner is asked for.
    frames(1);
    world.ads().showBanner(BannerPosition::Bottom); // as the day transition asks for one
    // Enough frames for a repeat to show: taking its own move for a new banner would log the top
    // line again. It reads non-personalised because nobody has accepted in this test.
    frames(10);
    auto ads = eventsOf("ad");
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "ad banner top non-personalised"), 1)
        << "the service's answer to our own move is not a new banner";
}

} // namespace
} // namespace wendra
