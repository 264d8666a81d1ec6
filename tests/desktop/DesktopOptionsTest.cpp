// The desktop options file: defaults that read back, faulty lines reported by line and ignored,
// bindings that replace the defaults as documented, a file that is written whole or not at all
// and never rewritten, and junk that cannot flood the terminal.
#include "platform/desktop/DesktopOptions.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wendra {
namespace {

// A file that cannot be opened reads as an empty string, so a comparison with the text it should
// hold fails without a separate check that it exists.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Holds the written defaults and a default-constructed DesktopOptions to each other: a default
// changed in one place but not the other shows up here as a difference or as a parse message.
TEST(DesktopOptions, TheDefaultFileReadsBackAsTheDefaults) {
    std::vector<std::string> errors;
    DesktopOptions read = DesktopOptions::parse(DesktopOptions::defaultText(), "desktop.txt", errors);
    DesktopOptions d;
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(read.width, d.width);
    EXPECT_EQ(read.frameCap, d.frameCap);
    EXPECT_EQ(read.captions, d.captions);
    EXPECT_TRUE(read.hrtf) << "sounds placed around the head unless the player turns it off";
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

// Each case must give exactly one message and leave the options checked below at their defaults,
// so a bad value is dropped and neither clamped nor half applied: brightness 11 does not become
// 10.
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
        // Found by the options fuzzer: a vertical tab is kept by the line's trimming but is no word.
        {"target hand = \v", "a target line names no control for hand"},
        {"colour = red", "unknown option \"colour\""},
        {"just some words", "expected \"name = value\""},
        {"captions =", "captions has no value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The comment and the blank line put the faulty line third, so the ":3:" expected below
        // also shows that lines holding no option are counted.
        std::string text = std::string("# a comment\n\n") + c.line + "\n";
        DesktopOptions o = DesktopOptions::parse(text, "desk.txt", errors);
        // Stops before errors[0] is read from an empty list. Exactly one message also means that a
        // file which binds no key at all gets no notes about actions keeping their default keys.
        ASSERT_EQ(errors.size(), 1u) << c.line;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the file and line.
        EXPECT_EQ(errors[0].rfind("desk.txt:3: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        DesktopOptions d;
        EXPECT_EQ(o.frameCap, d.frameCap) << c.line;
        EXPECT_EQ(o.width, d.width) << c.line;
        EXPECT_EQ(o.fullscreen, d.fullscreen) << c.line;
        EXPECT_EQ(o.brightness, d.brightness) << c.line;
        EXPECT_EQ(o.bindings.keys(), d.bindings.keys()) << c.line;
        EXPECT_EQ(o.bindings.targets(DesktopAction::Hand), d.bindings.targets(DesktopAction::Hand)) << c.line;
    }
}

// The messages that are not about one line of the file.
std::vector<std::string> fileMessages(const std::vector<std::string>& errors, const std::string& file) {
    std::vector<std::string> out;
    // A message about one line has the number straight after the colon, as in "d.txt:2: ", so the
    // space after the colon in this prefix picks out those about the whole file.
    for (const auto& e : errors)
        if (e.rfind(file + ": ", 0) == 0) out.push_back(e);
    return out;
}

// Binds keys for each of the twelve actions that have default keys, so the one message can only
// come from Z being given away: forward gets Z on the first line, back takes it on the third, and
// forward is left with no key from the file.
TEST(DesktopOptions, OwnKeysReplaceTheDefaultKeysAndTargetsReplaceOneAction) {
    std::vector<std::string> errors;
    DesktopOptions o = DesktopOptions::parse(
        "key Z = forward\nkey Left Shift = jump\nkey Z = back\nkey Q = left\n"
        "key P = right\nkey E = hand\nkey G = door\nkey X = drop\n"
        "key Left Ctrl = crouch\nkey R = hide\nkey Tab = menu\nkey F10 = fullscreen\n"
        "target hand = myHand @Grabber.button\nframeCap = 0 # no cap\nbrightness = -3\n",
        "d.txt", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "d.txt: no key is bound to forward; it keeps its default keys W, Up")
        << "Z went to back, and forward keeps its own";
    EXPECT_EQ(o.bindings.forKey("Z"), DesktopAction::Back) << "a later line for the same key wins";
    EXPECT_EQ(o.bindings.forKey("Left Shift"), DesktopAction::Jump) << "key names may have spaces";
    EXPECT_EQ(o.bindings.forKey("W"), DesktopAction::Forward);
    EXPECT_FALSE(o.bindings.forKey("S")) << "an action the file binds drops its default keys";
    EXPECT_FALSE(o.bindings.forKey("Space"));
    // Q is drop's key by default. Drop has X here, so it neither needs Q back nor gets a message.
    EXPECT_EQ(o.bindings.forKey("Q"), DesktopAction::Left)
        << "a default key the file gives to another action";
    EXPECT_EQ(o.bindings.forPadButton("a"), DesktopAction::Jump) << "gamepad buttons keep their defaults";
    EXPECT_EQ(o.bindings.targets(DesktopAction::Hand),
              (std::vector<std::string>{"myHand", "@Grabber.button"}));
    // The file's key for door changes only the key; the controls that door presses are replaced by
    // a target line alone.
    EXPECT_EQ(o.bindings.targets(DesktopAction::Door), KeyBindings::defaults().targets(DesktopAction::Door));
    // Zero is accepted as no cap, although a small cap such as 5 is a fault.
    EXPECT_EQ(o.frameCap, 0);
    EXPECT_EQ(o.brightness, -3);
}

TEST(DesktopOptions, KeysTheKeyboardDoesNotKnowAreFaults) {
    std::vector<std::string> errors;
    // Stands in for the keyboard's own list of names. It refuses MouseLeft, so the binding of
    // MouseLeft below shows that mouse buttons do not depend on its answer.
    auto known = [](std::string_view k) { return k == "W" || k == "Space"; };
    DesktopOptions o = DesktopOptions::parse("key W = forward\nkey Spaec = jump\nkey MouseLeft = hand\n",
                                             "d.txt", errors, known);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("d.txt:2: unknown key \"Spaec\""), std::string::npos) << errors[0];
    EXPECT_EQ(fileMessages(errors, "d.txt").size(), errors.size() - 1) << "one faulty line";
    EXPECT_EQ(o.bindings.forKey("MouseLeft"), DesktopAction::Hand) << "mouse buttons are always known";
    EXPECT_EQ(o.bindings.forKey("Space"), DesktopAction::Jump)
        << "jump, bound to a key not known, keeps its own";
}

TEST(DesktopOptions, TheFileIsWrittenOnceAndNeverRewritten) {
    // The process id keeps test runs going on side by side out of each other's directory; clearing
    // it first removes what an earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("wendra-desktop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Neither directory on this path exists yet, so the first load has to create them as well as
    // the file.
    auto file = dir / "wendra" / "desktop.txt";
    std::vector<std::string> errors;
    DesktopOptions::load(file, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(readAll(file), DesktopOptions::defaultText()) << "the first run leaves the defaults to edit";

    const std::string mine = "frameCap = 30\nvsync = sometimes\n";
    // The temporary stream truncates the file, and is flushed and closed at the end of this
    // statement, so the load below sees the whole text.
    std::ofstream(file) << mine;
    DesktopOptions o = DesktopOptions::load(file, errors);
    EXPECT_EQ(o.frameCap, 30);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(":2: vsync is on or off"), std::string::npos) << errors[0];
    EXPECT_EQ(readAll(file), mine) << "a faulty line stays in the file for the player to fix";
    std::filesystem::remove_all(dir);
}

// Every action that has keys (or buttons) by default, whatever a file binds.
void expectEveryActionBound(const KeyBindings& b, const std::string& context) {
    // The defaults decide what is required: an action with no default key or button is not asked
    // to have one, and keys and buttons are judged separately.
    const KeyBindings d = KeyBindings::defaults();
    for (DesktopAction a : allActions()) {
        if (!d.keysFor(a).empty()) {
            EXPECT_FALSE(b.keysFor(a).empty()) << actionName(a) << " has no key, " << context;
        }
        if (!d.padButtonsFor(a).empty()) {
            EXPECT_FALSE(b.padButtonsFor(a).empty()) << actionName(a) << " has no button, " << context;
        }
    }
}

// A shortened file can lose any of its bindings, so each action it no longer binds must fall back
// on its defaults. One cut is checked in detail, then every possible cut for the bindings alone.
TEST(DesktopOptions, AFileCutShortLeavesNoActionWithoutAKey) {
    const std::string full = DesktopOptions::defaultText();
    // Cut after the first of its keys (the sixteenth line of the first file written).
    const std::size_t first = full.find("key W = forward\n");
    ASSERT_NE(first, std::string::npos);
    // "key W = forward" is 15 characters and its newline the sixteenth, so the text kept ends just
    // after that line.
    const std::size_t at = first + 16;
    std::vector<std::string> errors;
    DesktopOptions o = DesktopOptions::parse(full.substr(0, at), "desktop.txt", errors);
    // Forward is bound by the file and so loses its other default key, Up; every other default key
    // remains, which makes the total one less.
    EXPECT_EQ(o.bindings.keys().size(), KeyBindings::defaults().keys().size() - 1)
        << "all but Up, for forward has W";
    EXPECT_EQ(o.bindings.forKey("Space"), DesktopAction::Jump);
    EXPECT_EQ(o.bindings.forKey("Escape"), DesktopAction::Menu);
    // The messages follow the order of the actions, so the indexes below depend on that order.
    ASSERT_EQ(errors.size(), 11u) << "one for each action with default keys but forward";
    EXPECT_EQ(errors[0], "desktop.txt: no key is bound to back; it keeps its default keys S, Down");
    EXPECT_EQ(errors[4], "desktop.txt: no key is bound to hand; it keeps its default keys E, MouseLeft");
    EXPECT_EQ(errors[8], "desktop.txt: no key is bound to hide; it keeps its default key H");
    EXPECT_EQ(errors[10], "desktop.txt: no key is bound to fullscreen; it keeps its default key F11");

    // Wherever a write might have stopped.
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        // The messages are not checked in this loop, because a cut in the middle of a word may
        // rightly add a fault of its own. The last cut is the whole file.
        errors.clear();
        o = DesktopOptions::parse(full.substr(0, cut), "desktop.txt", errors);
        expectEveryActionBound(o.bindings, "cut at byte " + std::to_string(cut));
        // One bad cut tends to mean many, so the first failure ends the loop and keeps the output
        // readable.
        if (HasFailure()) break;
    }

    errors.clear();
    // The file moves defaults between actions: W goes from forward to back, S from back to
    // forward, and the pad's a from jump to menu. Back and forward each still have a key and get
    // no note, while jump loses its only default button and must be reported as left without one.
    o = DesktopOptions::parse("pad a = menu\nkey W = back\nkey Up = crouch\nkey S = forward\n", "d.txt",
                              errors);
    EXPECT_EQ(o.bindings.forKey("W"), DesktopAction::Back) << "a default key the file binds stays the file's";
    EXPECT_FALSE(o.bindings.forPadButton("start")) << "menu was bound, so its own button goes";
    EXPECT_EQ(o.bindings.forPadButton("a"), DesktopAction::Menu);
    EXPECT_EQ(o.bindings.forPadButton("x"), DesktopAction::Hand);
    // A set, because only the presence of these messages matters here and not their places.
    std::set<std::string> said(errors.begin(), errors.end());
    EXPECT_TRUE(said.count("d.txt: no gamepad button is bound to jump, and its default gamepad button a does "
                           "something else here"))
        << errors.front();
    EXPECT_TRUE(said.count("d.txt: no key is bound to menu; it keeps its default key Escape"));
    EXPECT_FALSE(said.count("d.txt: no key is bound to back; it keeps its default keys S, Down"));
}

// Lines that are no options at all, with every kind of byte a terminal could take for a command.
std::string junkLines(std::size_t lines) {
    std::string text;
    text.reserve(lines * 24);
    for (std::size_t i = 0; i < lines; ++i) {
        // These are terminal sequences: the first sets the window title and the second clears the
        // screen, so a message that passed them on raw would act on the player's terminal.
        text += "\x1b]0;gone\x07\x1b[2J";
        // Appended on its own because a string literal added with += ends at its first NUL.
        text.push_back('\0');
        // The number makes each line different, so a message can be matched to the line it came
        // from.
        text += std::to_string(i) + "\xff\xfe\r\x7f\n";
    }
    return text;
}

// The ASSERT leaves only this function, at the first bad byte; the calling test goes on with its
// next message. The limit on length catches a message that quotes a whole line however long.
void expectPrintable(const std::string& message) {
    // Unsigned, so that a byte such as 0xFF is reported as 255 and not as a negative number.
    for (unsigned char c : message)
        ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(c) << " in " << message;
    EXPECT_LT(message.size(), 300u) << message;
}

TEST(DesktopOptions, JunkGetsAFewShortEscapedMessages) {
    std::vector<std::string> errors;
    // Enough lines that one message for each would be unusable; the parser must report the first
    // few and count the rest.
    const std::size_t lines = 2'000'000;
    DesktopOptions o = DesktopOptions::parse(junkLines(lines), "desktop.txt", errors);
    // One message for each reported line up to the limit, and a last one that sums up the others.
    ASSERT_EQ(errors.size(), DesktopOptions::kMaxReportedFaults + 1);
    // The end of the expected text is the escaped NUL, \x00, followed by the 0 that numbers the
    // first junk line.
    EXPECT_EQ(
        errors[0].rfind("desktop.txt:1: expected \"name = value\", got \"\\x1B]0;gone\\x07\\x1B[2J\\x000", 0),
        0u)
        << errors[0];
    EXPECT_EQ(errors[19].rfind("desktop.txt:20: ", 0), 0u) << errors[19];
    EXPECT_EQ(errors.back(), "desktop.txt: " + std::to_string(lines - DesktopOptions::kMaxReportedFaults) +
                                 " more lines with mistakes, ignored as those above");
    for (const auto& e : errors)
        expectPrintable(e);
    EXPECT_EQ(o.bindings.keys(), KeyBindings::defaults().keys());

    // One line of a megabyte, and junk in each part of a line the messages show.
    errors.clear();
    // The NUL is added as a character so that it is not lost, and 0x9B is the single-byte form of
    // the escape that begins a control sequence on some terminals.
    const std::string control = std::string("\x1b[31m") + '\0' + "\x9b";
    // Seven faulty lines, with the junk as a value, key name, button name, option name and action
    // in turn. W is the one key known, so "key W" gets past the check of the key and fails on the
    // action.
    DesktopOptions::parse(std::string(1 << 20, '\x1b') + "\n" + "width = " + control + "\nkey " + control +
                              " = jump\npad " + control + " = jump\n" + control +
                              " = on\nkey W = " + control + "\n" + control + "=\n",
                          "desktop.txt", errors, [](std::string_view k) { return k == "W"; });
    // Exactly one for each line: no key or button was successfully bound, so no notes about
    // defaults follow.
    ASSERT_EQ(errors.size(), 7u);
    for (const auto& e : errors)
        expectPrintable(e);
}

// RLIMIT_FSIZE makes a write stop the way a full disk does, and it binds root too.
class FileSizeLimit {
public:
    // Lowers the limit for the whole process until the object is destroyed, so it should live only
    // as long as the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which
        // the code under test can report. This comes before the limit is lowered so that no write
        // can meet the signal's default action.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit changes. A hard limit once lowered could not be raised again without
        // privilege, and the destructor has to restore it.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The reverse order of the constructor: the limit is lifted while the signal is still ignored,
    // and only then is the old handler put back.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly while the other
    // object still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// Gives each test an empty directory of its own and removes it with all its contents afterwards,
// so a test may take every name found there as its own doing or the loader's.
class DesktopOptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so it needs this writable string, and
        // dir_ may be set only after the call.
        std::string tmpl = (std::filesystem::temp_directory_path() / "wendra-desktop-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ / "desktop.txt";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            out.push_back(e.path().filename().string());
        // A directory is listed in no particular order; sorting lets two listings be compared
        // directly.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::filesystem::path dir_, file_;
};

TEST_F(DesktopOptionsFile, TheDefaultFileIsWrittenWholeOrNotAtAll) {
    // What a writer killed on an earlier first start left.
    const pid_t dead = ::fork();
    // _exit skips the exit handlers and the buffers copied from the parent, so the child cannot
    // print or clean up anything belonging to the test run.
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // Having been waited for, the child is gone, so the id in this name belongs to no running
    // writer. The load below must recognise the file as abandoned and remove it.
    std::ofstream(dir_ / (".desktop.txt.tmp-" + std::to_string(dead) + "-0")) << "key W = forward\n";

    std::vector<std::string> errors;
    {
        // 100 bytes is less than the default text, so the write begins and then fails part of the
        // way. The braces lift the limit again before the second load.
        FileSizeLimit full(100);
        DesktopOptions o = DesktopOptions::load(file_, errors);
        EXPECT_EQ(o.bindings.keys(), KeyBindings::defaults().keys());
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file_.string() + ": could not write the default desktop options: cannot write"),
              std::string::npos)
        << errors[0];
    // The system's own text for EFBIG, so the cause of the failure reaches the player and not just
    // the fact of it.
    EXPECT_NE(errors[0].find("File too large"), std::string::npos) << "the reason: " << errors[0];
    // This also covers the abandoned file made above: it is cleared away even though the write
    // itself fails.
    EXPECT_TRUE(names().empty()) << "no desktop.txt cut short, no temporary file: " << names().front();

    errors.clear();
    // With the limit gone the same path works, so the failed attempt left nothing behind that
    // blocks a later start.
    DesktopOptions::load(file_, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(readAll(file_), DesktopOptions::defaultText());
}

// One thing that may stand where the options file should be. It is made by a function and not
// given as a path, because the cases are built before SetUp has created the directory they go in.
struct PlaceCase {
    const char* name;
    // Puts something in a directory, and returns the path of the options file to load.
    std::function<std::filesystem::path(const std::filesystem::path& dir)> make;
    std::string says; // FILE stands for that path
};

// Found by GoogleTest through the namespace of PlaceCase; a failing case is then shown by its name
// and not as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopOptionsPlace : public DesktopOptionsFile, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(DesktopOptionsPlace, GivesTheDefaultsAndSaysWhy) {
    const auto& c = GetParam();
    const std::filesystem::path file = c.make(dir_);
    // Taken after the case has put its things in place, so any difference at the end comes from
    // the load.
    const auto before = names();
    std::vector<std::string> errors;
    DesktopOptions o = DesktopOptions::load(file, errors);
    std::string says = c.says;
    // Each case's text must contain FILE: without it find returns npos and replace throws.
    says.replace(says.find("FILE"), 4, file.string());
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning is compared, so a case may leave out the end of its message, such as the
    // system's reason.
    EXPECT_EQ(errors[0].rfind(says, 0), 0u) << errors[0];
    expectPrintable(errors[0]);
    EXPECT_EQ(o.bindings.keys(), KeyBindings::defaults().keys());
    EXPECT_EQ(o.width, DesktopOptions{}.width);
    EXPECT_EQ(names(), before) << "nothing written or moved";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopOptionsPlace,
    ::testing::Values(
        PlaceCase{"Empty",
                  [](const std::filesystem::path& dir) {
                      // Opening the temporary stream creates the file and writes nothing, leaving
                      // it zero bytes long.
                      std::ofstream{dir / "desktop.txt"};
                      return dir / "desktop.txt";
                  },
                  "FILE: the file is empty, so every option and binding is at its default"},
        PlaceCase{"BlankLines",
                  [](const std::filesystem::path& dir) {
                      std::ofstream{dir / "desktop.txt"} << "\n  \r\n\t\n";
                      return dir / "desktop.txt";
                  },
                  "FILE: the file is empty"},
        PlaceCase{"Directory",
                  [](const std::filesystem::path& dir) {
                      std::filesystem::create_directory(dir / "desktop.txt");
                      return dir / "desktop.txt";
                  },
                  "FILE: is a directory, not a file; using the default desktop options"},
        PlaceCase{"FarTooLarge",
                  [](const std::filesystem::path& dir) {
                      // Each junk line is at least 20 bytes, so two million of them come to some
                      // 40 MB, well past the limit of 1 MiB.
                      std::ofstream{dir / "desktop.txt"} << junkLines(2'000'000);
                      return dir / "desktop.txt";
                  },
                  "FILE: is larger than 1 MiB, far more than desktop options take; using the default"},
        PlaceCase{"InADirectoryThatCannotBeMade",
                  [](const std::filesystem::path& dir) {
                      // A plain file in the place of a parent directory makes creating it fail for
                      // root too, which a directory without write permission would not.
                      std::ofstream{dir / "config"} << "a file where the directory would be";
                      return dir / "config" / "wendra" / "desktop.txt";
                  },
                  "FILE: could not write the default desktop options: cannot create the directory"}));

TEST(DesktopOptions, TheFileIsFoundWhereTheSettingsAre) {
    // Builds a lookup over a fixed set of variables, so the test never depends on the real
    // environment. The inner function holds its own copy, since the argument is gone once this one
    // returns.
    auto env = [](std::map<std::string, std::string> vars) {
        return [vars](std::string_view k) -> std::optional<std::string> {
            auto it = vars.find(std::string(k));
            // An unset variable is nullopt, which keeps it distinct from one set to an empty
            // string.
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
    // With none of the variables set there is no path at all, not a guess at one, so a caller must
    // check the result before using it.
    EXPECT_FALSE(DesktopOptions::defaultPath(env({})));
}

} // namespace
} // namespace wendra
