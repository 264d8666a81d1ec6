/*
 * Exercises the settings store in memory and on disk. Most tests set values through one store and
 * then read the raw bytes or open a second store on the same path, so they see what reached the
 * disk and not what the first store remembers. Failures come from damaged bytes, a blocked path, a
 * file size limit and a read-only directory, and the fixture's warnings_ list shows how often each
 * is reported. The last test runs a reader thread against a stream of saves.
 */
#include "platform/settings/SettingsStore.h"

#include "SettingsFixture.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsKey.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace wendra {
namespace {

// A store built without a path has no file, so flush() has nothing to write and reports success.
TEST(SettingsStoreMemory, AbsentKeysReadTheDefaultAndWritesAreListedSorted) {
    SettingsStore store;
    std::vector<std::pair<std::string, int32_t>> heard;
    store.setWriteListener([&](std::string_view k, int32_t v) { heard.emplace_back(k, v); });

    EXPECT_EQ(store.getInt("DiffData"), 0);
    EXPECT_EQ(store.getInt("slideData", 150), 150);
    // Reading with a default must not create the key.
    EXPECT_FALSE(store.hasKey("slideData"));

    store.setInt("slideData", 90);
    store.setInt("DiffData", -3);
    store.setInt("fogOnOff", INT32_MAX);
    store.setInt("DiffData", -3); // an unchanged value is still a game write worth logging

    EXPECT_EQ(store.getInt("slideData", 150), 90);
    EXPECT_TRUE(store.hasKey("fogOnOff"));
    // entries() sorts by byte value, so the capital D comes before f and s. The listener's list
    // below keeps the order of the calls, with the repeated write in it.
    EXPECT_EQ(store.entries(), (Entries{{"DiffData", -3}, {"fogOnOff", INT32_MAX}, {"slideData", 90}}));
    EXPECT_EQ(heard,
              (Entries{{"slideData", 90}, {"DiffData", -3}, {"fogOnOff", INT32_MAX}, {"DiffData", -3}}));
    EXPECT_FALSE(store.filePath().has_value());
    EXPECT_TRUE(store.flush());
}

TEST_F(SettingsFileTest, InvalidKeysAreRefusedAndNeverReachTheFile) {
    auto store = open();
    int heard = 0;
    store.setWriteListener([&](std::string_view, int32_t) { ++heard; });
    // Space, '=', control characters, DEL and non-ASCII bytes are refused. The key with a NUL in
    // it is given its length, as the string would otherwise end at "nul".
    for (std::string key : {std::string(""), std::string("fog On"), std::string("a=b"), std::string("tab\t"),
                            std::string("new\nline"), std::string("nul\0x", 5),
                            std::string("\xC3\xA9t\xC3\xA9"), std::string("del\x7F")}) {
        SCOPED_TRACE(quoteForMessage(key));
        EXPECT_THROW(store.setInt(key, 1), InvalidSettingsKey);
        // Reads are held to the same rule as writes, so a bad key throws instead of quietly giving
        // the default.
        EXPECT_THROW(store.getInt(key), InvalidSettingsKey);
        EXPECT_THROW(store.hasKey(key), InvalidSettingsKey);
    }
    try {
        store.setInt("fog On", 1);
    } catch (const InvalidSettingsKey& e) {
        EXPECT_EQ(e.key(), "fog On");
        EXPECT_NE(std::string(e.what()).find("\"fog On\""), std::string::npos) << e.what();
    }
    // The refusal comes before the listener is told and before any save, so not even an empty file
    // is made.
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(fs::exists(file_));

    // The edges of what is allowed must still work.
    store.setInt("!~", 1);
    store.setInt("IABTCF_gdprApplies", 1);
    // '!' is 0x21 and '~' is 0x7E, the neighbours of the refused space (0x20) and DEL (0x7F).
    EXPECT_EQ(open().entries(), (Entries{{"!~", 1}, {"IABTCF_gdprApplies", 1}}));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsFileTest, EverySetIsSavedAtOnceAndReadsBack) {
    auto store = open();
    store.setInt("DiffData", 2);
    // The first store is still open here, so the second can only get the value from the disk.
    EXPECT_EQ(open().getInt("DiffData"), 2) << "the write must not wait for the store to close";
    store.setInt("slideData", 150);
    store.setInt("randomNR", INT32_MIN);
    store.setInt("fogOnExtreme", INT32_MAX);
    store.setInt("DiffData", 3);

    // The file keeps keys in the order they were first set: DiffData stays at the top after its
    // second write, with only its value changed.
    EXPECT_EQ(readBytes(file_), kHeader + "DiffData=3\nslideData=150\nrandomNR=-2147483648\n"
                                          "fogOnExtreme=2147483647\n");
    EXPECT_EQ(open().entries(), store.entries());
    // A save must leave no temporary file beside the settings.
    EXPECT_EQ(listDir(dir_), std::vector<std::string>{"settings.txt"});
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsFileTest, KeysTheGameDoesNotKnowAreWrittenBackInPlace) {
    writeBytes(file_, kHeader + "IABTCF_gdprApplies=1\nDiffData=1\nzzOther.Platform-Key=-17\n");
    auto store = open();
    store.setInt("DiffData", 4);
    store.setInt("GDPRoption", 1);
    // Known or not, a key already in the file keeps its line, and a new one goes to the end.
    EXPECT_EQ(readBytes(file_), kHeader + "IABTCF_gdprApplies=1\nDiffData=4\nzzOther.Platform-Key=-17\n"
                                          "GDPRoption=1\n");
}

TEST_F(SettingsFileTest, HandEditedFilesWithCrLfAndBlankLinesStillLoad) {
    writeBytes(file_, "wendra-settings 1\r\nDiffData=2\r\n\nfogOnOff=007\n");
    auto store = open();
    // The message is built only on failure, when the list is not empty and front() is valid.
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    // The carriage return is not taken as part of the value, the blank line is skipped, and
    // leading zeros are accepted.
    EXPECT_EQ(store.entries(), (Entries{{"DiffData", 2}, {"fogOnOff", 7}}));
}

TEST_F(SettingsFileTest, ReplacingTheFileKeepsItsPermissions) {
    writeBytes(file_, kHeader + "DiffData=1\n");
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    // The store is a temporary, closed at the end of this statement. A private file must stay
    // private: if the save put a new file in its place with default permissions, others might be
    // able to read it.
    open().setInt("DiffData", 2);
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

struct DamageCase {
    const char* name;
    std::string bytes;
    int badLine;
};

// The case's name is what it prints as, so CTest lists it by that name rather than by its bytes,
// which hold addresses and would rename it on every build.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class DamagedSettingsFile : public SettingsFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSettingsFile, StartsFromDefaultsWithOneWarningAndKeepsTheOriginalAside) {
    const auto& c = GetParam();
    writeBytes(file_, c.bytes);
    // Opening alone must find the damage, warn and move the file aside, as nothing has been set
    // yet.
    auto store = open();

    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(store.getInt("DiffData"), 0);
    ASSERT_EQ(warnings_.size(), 1u);
    const std::string& w = warnings_[0];
    EXPECT_NE(w.find(file_.string()), std::string::npos) << w;
    EXPECT_NE(w.find("line " + std::to_string(c.badLine) + ":"), std::string::npos) << w;
    // The closing quote in the pattern makes sure the name ends there, without a number after it.
    EXPECT_NE(w.find("settings.txt.damaged'"), std::string::npos) << w;

    const fs::path aside = dir_ / "settings.txt.damaged";
    EXPECT_EQ(readBytes(aside), c.bytes);
    EXPECT_FALSE(fs::exists(file_));

    // The game goes on and saves a fresh file without touching the damaged copy.
    store.setInt("DiffData", 1);
    EXPECT_EQ(readBytes(file_), kHeader + "DiffData=1\n");
    EXPECT_EQ(readBytes(aside), c.bytes);
    EXPECT_EQ(warnings_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsFile,
    ::testing::Values(
        DamageCase{"Empty", "", 1}, DamageCase{"CutAfterEquals", kHeader + "DiffData=2\nfogOnOff=", 3},
        DamageCase{"CutInsideValue", kHeader + "DiffData=2\nslideData=15", 3},
        DamageCase{"CutInsideKey", kHeader + "DiffDa", 2}, DamageCase{"CutInsideHeader", "wendra-sett", 1},
        DamageCase{"NoEquals", kHeader + "DiffData=2\nthis is not a setting\n", 3},
        DamageCase{"ValueNotANumber", kHeader + "DiffData=two\n", 2},
        DamageCase{"ValueWithTrailingJunk", kHeader + "DiffData=2x\n", 2},
        DamageCase{"EmptyKey", kHeader + "=5\n", 2}, DamageCase{"KeyWithSpace", kHeader + "fog On=1\n", 2},
        DamageCase{"AboveInt32", kHeader + "DiffData=1\nrandomNR=2147483648\n", 3},
        DamageCase{"BelowInt32", kHeader + "randomNR=-2147483649\n", 2},
        DamageCase{"HugeNumber", kHeader + "randomNR=99999999999999999999999999\n", 2},
        DamageCase{"DuplicateKey", kHeader + "DiffData=1\nfogOnOff=0\nDiffData=2\n", 4},
        DamageCase{"NewerVersion", "wendra-settings 2\nDiffData=1\n", 1},
        DamageCase{"OtherFormat", "[settings]\nDiffData=1\n", 1}, DamageCase{"NoHeader", "DiffData=1\n", 1},
        DamageCase{"BinaryJunk",
                   std::string("\x7F"
                               "ELF\x02\x01\x01\0\0\0\xFF\xFE\n",
                               14),
                   1},
        DamageCase{"BinaryAfterHeader", kHeader + std::string("Diff\0Data=1\n", 12), 2}));

TEST_F(SettingsFileTest, ADamagedCopyNeverReplacesAnEarlierOne) {
    writeBytes(dir_ / "settings.txt.damaged", "first");
    writeBytes(dir_ / "settings.txt.damaged.1", "second");
    writeBytes(file_, "third");
    // "third" has no header, so the file counts as damaged. The plain name and .1 are taken, so
    // the copy goes to .2.
    auto store = open();
    EXPECT_EQ(readBytes(dir_ / "settings.txt.damaged"), "first");
    EXPECT_EQ(readBytes(dir_ / "settings.txt.damaged.1"), "second");
    EXPECT_EQ(readBytes(dir_ / "settings.txt.damaged.2"), "third");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("settings.txt.damaged.2'"), std::string::npos) << warnings_[0];
}

TEST_F(SettingsFileTest, UnwritableLocationKeepsValuesInMemoryWithOneWarning) {
    // A regular file where the directory should be stops any user, root included.
    const fs::path blocker = dir_ / "config";
    writeBytes(blocker, "not a directory");
    // A file that cannot be reached reads as no settings at all, so opening is silent and the
    // trouble shows only at the first save.
    auto store = open(blocker / "wendra" / "settings.txt");
    EXPECT_TRUE(warnings_.empty());

    store.setInt("DiffData", 3);
    store.setInt("fogOnOff", 1);
    ASSERT_EQ(warnings_.size(), 1u) << "one warning, not one per option change";
    EXPECT_NE(warnings_[0].find((blocker / "wendra" / "settings.txt").string()), std::string::npos)
        << warnings_[0];
    EXPECT_EQ(store.getInt("DiffData"), 3);
    EXPECT_EQ(store.getInt("fogOnOff"), 1);
    // The store goes on serving the values from memory and remembers that they are not on disk, so
    // that a later flush() can try again.
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readBytes(blocker), "not a directory");
}

// RLIMIT_FSIZE makes writes fail the way a full disk does, and it binds root too.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so the block around this object should contain only
    // the saves that are meant to fail.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error that the store can handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft limit again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would put the limit and the handler back a second time, perhaps in the middle of
    // another's scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFiles) {
    const std::string original = kHeader + "DiffData=2\n";
    writeBytes(file_, original);
    auto store = open();
    {
        // The file has 29 bytes, so the limit is 37. Adding "slideData=150" and its newline needs
        // 43, so the save fails after some bytes may already have been written.
        FileSizeLimit full(original.size() + 8);
        store.setInt("slideData", 150);
        store.setInt("musikOnOff", 1);
    }
    EXPECT_EQ(readBytes(file_), original);
    EXPECT_EQ(listDir(dir_), std::vector<std::string>{"settings.txt"});
    // Two saves failed, but only the first is reported.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("cannot save settings"), std::string::npos) << warnings_[0];
    EXPECT_EQ(store.getInt("slideData"), 150);

    // Room again: nothing set during the outage is lost.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.hasUnsavedChanges());
    // One flush writes both values set while saves were failing.
    EXPECT_EQ(open().entries(), (Entries{{"DiffData", 2}, {"musikOnOff", 1}, {"slideData", 150}}));
}

TEST_F(SettingsFileTest, AChangeLeftUnsavedIsSavedWhenTheStoreCloses) {
    writeBytes(file_, kHeader);
    {
        auto store = open();
        {
            // The header is 18 bytes, so 22 are allowed, while the header and "teddyInPlace=1"
            // with its newline need 33.
            FileSizeLimit full(kHeader.size() + 4);
            store.setInt("teddyInPlace", 1);
        }
        // The limit is already lifted and no flush() is called, so only the closing of the store
        // at the end of this block can save the value.
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    EXPECT_EQ(open().getInt("teddyInPlace"), 1);
}

TEST_F(SettingsFileTest, ReadOnlyDirectoryLosesNothingFromTheOriginal) {
    const fs::path ro = dir_ / "ro";
    fs::create_directory(ro);
    const std::string good = kHeader + "DiffData=2\n";
    const std::string damaged = kHeader + "DiffData=oops\n";
    writeBytes(ro / "settings.txt", good);
    writeBytes(ro / "damaged.txt", damaged);
    // Without write permission on the directory no entry can be created, renamed or removed, so
    // both files must be in place first. The files themselves can still be written, so the store
    // would be caught here if it fell back to overwriting them in place.
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    // Creating a file is the direct way to learn whether the permissions bind this user.
    const int probe = ::open((ro / "probe").c_str(), O_WRONLY | O_CREAT, 0644);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "this user (root) ignores directory permissions, so a read-only directory cannot be "
                        "made; failed saves are covered by the blocked-directory and full-disk tests";
    }

    auto store = open(ro / "settings.txt");
    store.setInt("DiffData", 4);
    EXPECT_EQ(store.getInt("DiffData"), 4);
    EXPECT_EQ(readBytes(ro / "settings.txt"), good);
    ASSERT_EQ(warnings_.size(), 1u);

    // A damaged file that cannot be moved aside must not be overwritten either.
    warnings_.clear();
    auto second = open(ro / "damaged.txt");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("left untouched"), std::string::npos) << warnings_[0];
    second.setInt("DiffData", 1);
    EXPECT_EQ(readBytes(ro / "damaged.txt"), damaged);
    // The value lives only in memory, since saving it would destroy the damaged text that could
    // not be copied away.
    EXPECT_TRUE(second.hasUnsavedChanges());
}

TEST_F(SettingsFileTest, MissingDirectoriesAreCreated) {
    const fs::path nested = dir_ / "a" / "b" / "settings.txt";
    // Neither a nor b exists before this, and the save has to make both.
    open(nested).setInt("GDPRoption", 1);
    EXPECT_EQ(readBytes(nested), kHeader + "GDPRoption=1\n");
    EXPECT_EQ(listDir(nested.parent_path()), std::vector<std::string>{"settings.txt"});
}

TEST_F(SettingsFileTest, AReaderNeverSeesAHalfWrittenFile) {
    auto store = open();
    // Both keys are saved before the reader starts. A missing file would read as empty bytes,
    // which count as damaged, and the reader expects exactly two entries, randomNR first.
    store.setInt("randomNR", 0);
    store.setInt("slideData", 0);
    std::atomic<bool> done{false};
    // Only the reader touches reads and fault while it runs. The main thread looks at them after
    // join(), so they need no lock.
    int reads = 0;
    std::string fault;
    std::thread reader([&] {
        int32_t last = 0;
        while (!done.load() && fault.empty()) {
            // Parsing the bytes directly leaves the file alone, whereas opening a store would move
            // a damaged one aside.
            const auto parsed = settings_file::parse(readBytes(file_));
            ++reads;
            if (parsed.damage) {
                fault = "read a damaged file: " + parsed.damage->reason;
            } else if (parsed.entries.size() != 2 || parsed.entries[0].second < last ||
                       parsed.entries[0].second - parsed.entries[1].second > 1) {
                // After randomNR=7 is saved the file holds 7 and 6, then 7 and 7, so the first may
                // lead by at most one. A lead of two, or a first value lower than the one read
                // before, means old and new contents were mixed or an old file came back.
                fault = "read stale or mixed entries";
            } else {
                last = parsed.entries[0].second;
            }
        }
    });
    for (int32_t i = 1; i <= 300; ++i) {
        store.setInt("randomNR", i);
        store.setInt("slideData", i);
    }
    done = true;
    reader.join();
    EXPECT_EQ(fault, "");
    // Without a single read the empty fault would prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(listDir(dir_), std::vector<std::string>{"settings.txt"});
}

} // namespace
} // namespace wendra
