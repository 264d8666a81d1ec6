// The desktop options file: defaults that read back, faulty lines reported by line and ignored,
// bindings that replace the defaults as documented, and a file that is never rewritten.
#include "platform/desktop/DesktopOptions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace wendra {
namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DesktopOptions, TheDefaultFileReadsBackAsTheDefaults) {
    std::vector<std::string> errors;
    DesktopOptions read = DesktopOptions::parse(DesktopOptions::defaultText(), "desktop.txt", errors);
    DesktopOptions d;
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(read.width, d.width);
    EXPECT_EQ(read.frameCap, d.frameCap);
    EXPECT_EQ(read.captions, d.captions);
    EXPECT_EQ(read.brightness, 0) << "the picture as the house is lit";
    EXPECT_EQ(read.bindings.keys(), d.bindings.keys());
    EXPECT_EQ(read.bindings.padButtons(), d.bindings.padButtons());
    for (DesktopAction a : {DesktopAction::Hand, DesktopAction::Door, DesktopAction::Drop,
                            DesktopAction::Crouch, DesktopAction::Menu})
        EXPECT_EQ(read.bindings.targets(a), d.bindings.targets(a)) << actionName(a);
    EXPECT_EQ(d.bindings.forKey("Space"), DesktopAction::Jump);
    EXPECT_EQ(d.bindings.forKey("escape"), DesktopAction::Menu) << "key names match whatever their case";
    EXPECT_EQ(d.bindings.forPadButton("start"), DesktopAction::Menu);
}

TEST(DesktopOptions, EachFaultyLineIsReportedWithItsLineAndChangesNothing) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"frameCap = 45x", "frameCap is frames per second"},
        {"frameCap = 5", "frameCap is frames per second"},
        {"fullscreen = maybe", "fullscreen is on or off"},
        {"width = 100", "width is a whole number of points from 320"},
        {"mouseSensitivity = -1", "mouseSensitivity is a number above 0"},
        {"brightness = 11", "brightness is a whole number from -10"},
        {"brightness = 2.5", "brightness is a whole number from -10"},
        {"key = jump", "key needs a name"},
        {"key W = fly", "unknown action \"fly\""},
        {"pad z = jump", "unknown gamepad button \"z\""},
        {"target walk = somewhere", "expected \"target ACTION = controls\""},
        {"colour = red", "unknown option \"colour\""},
        {"just some words", "expected \"name = value\""},
        {"captions =", "captions has no value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        std::string text = std::string("# a comment\n\n") + c.line + "\n";
        DesktopOptions o = DesktopOptions::parse(text, "desk.txt", errors);
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].rfind("desk.txt:3: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        DesktopOptions d;
        EXPECT_EQ(o.frameCap, d.frameCap) << c.line;
        EXPECT_EQ(o.width, d.width) << c.line;
        EXPECT_EQ(o.fullscreen, d.fullscreen) << c.line;
        EXPECT_EQ(o.brightness, d.brightness) << c.line;
        EXPECT_EQ(o.bindings.keys(), d.bindings.keys()) << c.line;
    }
}

TEST(DesktopOptions, OwnKeysReplaceTheDefaultKeysAndTargetsReplaceOneAction) {
    std::vector<std::string> errors;
    DesktopOptions o = DesktopOptions::parse(
        "key Z = forward\nkey Left Shift = jump\nkey Z = back\n"
        "target hand = myHand @Grabber.button\nframeCap = 0 # no cap\nbrightness = -3\n",
        "d.txt", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(o.bindings.forKey("Z"), DesktopAction::Back) << "a later line for the same key wins";
    EXPECT_EQ(o.bindings.forKey("Left Shift"), DesktopAction::Jump) << "key names may have spaces";
    EXPECT_FALSE(o.bindings.forKey("W")) << "a file with keys of its own drops the default keys";
    EXPECT_EQ(o.bindings.forPadButton("a"), DesktopAction::Jump) << "gamepad buttons keep their defaults";
    EXPECT_EQ(o.bindings.targets(DesktopAction::Hand),
              (std::vector<std::string>{"myHand", "@Grabber.button"}));
    EXPECT_EQ(o.bindings.targets(DesktopAction::Door), KeyBindings::defaults().targets(DesktopAction::Door));
    EXPECT_EQ(o.frameCap, 0);
    EXPECT_EQ(o.brightness, -3);
}

TEST(DesktopOptions, KeysTheKeyboardDoesNotKnowAreFaults) {
    std::vector<std::string> errors;
    auto known = [](std::string_view k) { return k == "W" || k == "Space"; };
    DesktopOptions o = DesktopOptions::parse("key W = forward\nkey Spaec = jump\nkey MouseLeft = hand\n",
                                             "d.txt", errors, known);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("d.txt:2: unknown key \"Spaec\""), std::string::npos) << errors[0];
    EXPECT_EQ(o.bindings.forKey("MouseLeft"), DesktopAction::Hand) << "mouse buttons are always known";
}

TEST(DesktopOptions, TheFileIsWrittenOnceAndNeverRewritten) {
    auto dir = std::filesystem::temp_directory_path() / ("wendra-desktop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto file = dir / "wendra" / "desktop.txt";
    std::vector<std::string> errors;
    DesktopOptions::load(file, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(readAll(file), DesktopOptions::defaultText()) << "the first run leaves the defaults to edit";

    const std::string mine = "frameCap = 30\nvsync = sometimes\n";
    std::ofstream(file) << mine;
    DesktopOptions o = DesktopOptions::load(file, errors);
    EXPECT_EQ(o.frameCap, 30);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(":2: vsync is on or off"), std::string::npos) << errors[0];
    EXPECT_EQ(readAll(file), mine) << "a faulty line stays in the file for the player to fix";
    std::filesystem::remove_all(dir);
}

TEST(DesktopOptions, TheFileIsFoundWhereTheSettingsAre) {
    auto env = [](std::map<std::string, std::string> vars) {
        return [vars](std::string_view k) -> std::optional<std::string> {
            auto it = vars.find(std::string(k));
            if (it == vars.end()) return std::nullopt;
            return it->second;
        };
    };
    EXPECT_EQ(DesktopOptions::defaultPath(env({{"WENDRA_DESKTOP", "/x/d.txt"}, {"HOME", "/h"}})), "/x/d.txt");
    EXPECT_EQ(DesktopOptions::defaultPath(env({{"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}})),
              "/c/wendra/desktop.txt");
    EXPECT_EQ(DesktopOptions::defaultPath(env({{"XDG_CONFIG_HOME", "rel"}, {"HOME", "/h"}})),
              "/h/.config/wendra/desktop.txt")
        << "a relative XDG_CONFIG_HOME is ignored";
    EXPECT_FALSE(DesktopOptions::defaultPath(env({})));
}

} // namespace
} // namespace wendra
