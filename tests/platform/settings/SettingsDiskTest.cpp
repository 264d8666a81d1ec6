// What can be at the settings path besides a settings file, and who else writes there: links,
// directories, pipes, files this player may not read, and what writers killed mid-save leave.
#include "SettingsFixture.h"
#include "platform/settings/SettingsFile.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace wendra {
namespace {

// A process of the test's own, killed and reaped when it goes. `body` runs in it and may say it
// is ready by writing to the descriptor it is given; the process ends when body returns.
class Child {
public:
    // If the pipe or the fork fails, `pid_` stays or becomes -1: `started()` is then false, and
    // `signal` and `wait` do nothing. `_exit` ends the child without running the exit handlers and
    // static destructors it copied from the test process.
    explicit Child(const std::function<void(int ready)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            body(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        // The parent has closed its copy of the write end, so a child that dies before reporting
        // makes the read in `waitReady` return 0 instead of blocking.
        ready_ = fds[0];
    }
    // SIGKILL also ends a child that is paused or stopped, so the wait that follows cannot hang on
    // one. After an earlier `wait()` both calls do nothing.
    ~Child() {
        signal(SIGKILL);
        wait();
        if (ready_ >= 0) ::close(ready_);
    }
    // A copy would hold the same PID and descriptor, and its destructor would kill the child and
    // close the pipe a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }
    // A failed ASSERT returns from this function only. The failure is recorded, but the calling
    // test carries on.
    void waitReady() {
        char c;
        ASSERT_EQ(::read(ready_, &c, 1), 1) << "the child ended before it was ready";
    }
    void signal(int sig) {
        // Once the child is reaped the system may give its PID to another process, so signalling
        // it then could hit a stranger.
        if (pid_ > 0 && !reaped_) ::kill(pid_, sig);
    }
    // Blocks until the child ends and returns the raw status for WIFSIGNALED and its kin. Later
    // calls return the same status, and a child that never started gives 0.
    int wait() {
        if (pid_ > 0 && !reaped_) {
            ::waitpid(pid_, &status_, 0);
            reaped_ = true;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int ready_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

void sayReady(int fd) {
    [[maybe_unused]] auto n = ::write(fd, "r", 1);
}

// The PID of a process that has come and gone.
pid_t deadPid() {
    Child c([](int) {});
    // Reaping matters here: an unreaped zombie still owns its PID, and `kill(pid, 0)` would still
    // find it.
    c.wait();
    return c.pid();
}

std::string temporaryName(pid_t pid, int n) {
    // PID 123 and number 0 give ".settings.txt.tmp-123-0".
    return ".settings.txt.tmp-" + std::to_string(pid) + "-" + std::to_string(n);
}

bool isTemporary(const std::string& name) {
    // `rfind` from position 0 can match only at the start, so this is a prefix test. It does not
    // check that a PID and a number follow.
    return name.rfind(".settings.txt.tmp-", 0) == 0;
}

TEST_F(SettingsFileTest, OnlyTemporariesOfWritersThatAreGoneAreRemoved) {
    writeBytes(file_, kHeader + "DiffData=2\n");
    const pid_t dead = deadPid();
    // A writer this process sees alive, which may be between creating its file and locking it.
    Child alive([](int ready) {
        sayReady(ready);
        ::pause();
    });
    alive.waitReady();
    // A writer whose PID means nothing here (another PID namespace, another host) but whose lock
    // says it is writing.
    const fs::path locked = dir_ / temporaryName(dead, 1);
    writeBytes(locked, "half a write");
    Child holder([&](int ready) {
        // There is no O_CREAT, so the file has to be written before this child starts. The lock
        // lasts as long as the descriptor stays open, which is until the child is killed.
        const int fd = ::open(locked.c_str(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        sayReady(ready);
        ::pause();
    });
    holder.waitReady();

    const std::string d = std::to_string(dead);
    const std::vector<std::string> stale = {temporaryName(dead, 0), temporaryName(dead, 17)};
    std::vector<std::string> kept = {
        temporaryName(dead, 1), temporaryName(alive.pid(), 0), temporaryName(::getpid(), 900),
        // Names that only look like a temporary file of this one.
        ".settings.txt.tmp-" + d, ".settings.txt.tmp-" + d + "-", ".settings.txt.tmp-x-1",
        ".settings.txt.tmp--1", ".settings.txt.tmp-0-0", ".settings.txt.tmp-" + d + "-1.bak",
        ".other.txt.tmp-" + d + "-0", "settings.txt.tmp-" + d + "-0", "settings.txt.damaged"};
    for (const auto& name : stale)
        writeBytes(dir_ / name, "half a write");
    // The locked file exists already and is skipped, so its "half a write" is still there for the
    // last check.
    for (const auto& name : kept)
        if (!fs::exists(dir_ / name)) writeBytes(dir_ / name, "not ours to remove");
    // Right names on what no writer makes: a directory, and a link whose target must survive.
    fs::create_directory(dir_ / temporaryName(dead, 2));
    writeBytes(dir_ / "elsewhere", "target");
    fs::create_symlink("elsewhere", dir_ / temporaryName(dead, 3));
    // Added only after the loop that writes the kept files, since these entries are made by other
    // means and are not plain "not ours to remove" files.
    kept.insert(kept.end(), {temporaryName(dead, 2), temporaryName(dead, 3), "elsewhere", "settings.txt"});

    auto store = open();
    EXPECT_EQ(store.getInt("DiffData"), 2);
    EXPECT_TRUE(warnings_.empty());
    // Vectors compare element by element, so the expected names need a fixed order too.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(listDir(dir_), kept);
    EXPECT_EQ(readBytes(dir_ / "elsewhere"), "target");
    EXPECT_EQ(readBytes(locked), "half a write");
}

TEST_F(SettingsFileTest, AWriterKilledMidWriteLeavesATemporaryTheNextStoreRemoves) {
    const std::string original = kHeader + "DiffData=2\n";
    writeBytes(file_, original);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default kills the writer inside write(2).
    Child writer([&](int) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The save adds "slideData=150\n", 14 bytes, to the original text. Only 8 of them fit
        // under the limit, so the writer dies with the temporary file incomplete. The limit is set
        // in the child and does not touch the test process.
        limit.rlim_cur = original.size() + 8;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // An ignored signal stays ignored across fork, and the write would then fail with EFBIG
        // instead of killing the writer.
        std::signal(SIGXFSZ, SIG_DFL);
        SettingsStore store(file_, [](std::string_view) {});
        store.setInt("slideData", 150);
    });
    ASSERT_TRUE(writer.started());
    const int status = writer.wait();
    // A writer that finished its save would exit with 0, and the checks below would then prove
    // nothing about an interrupted one.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    const auto left = listDir(dir_);
    ASSERT_EQ(left.size(), 2u);
    // '.' sorts before 's', so the temporary file comes first in the listing.
    EXPECT_EQ(left[0].rfind(".settings.txt.tmp-" + std::to_string(writer.pid()) + "-", 0), 0u) << left[0];
    EXPECT_EQ(readBytes(file_), original);

    auto store = open();
    EXPECT_EQ(listDir(dir_), std::vector<std::string>{"settings.txt"});
    EXPECT_EQ(store.getInt("DiffData"), 2);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsFileTest, WritersKilledAtRandomLoseNothingAndLeaveNothingBehind) {
    writeBytes(file_, kHeader + "count=0\n");
    // The fixed seed repeats the same delays on each run, though where in a save each kill lands
    // still depends on scheduling.
    std::mt19937 random(11);
    int32_t last = 0;
    for (int kill = 0; kill < 240; ++kill) {
        Child writer([&](int ready) {
            SettingsStore store(file_, [](std::string_view) {});
            sayReady(ready);
            // Each writer goes on from the value the one before it left, so the count can only
            // grow over the rounds.
            for (int32_t i = store.getInt("count") + 1;; ++i)
                store.setInt("count", i);
        });
        ASSERT_TRUE(writer.started());
        writer.waitReady();
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        writer.signal(SIGKILL);
        // The writer must be reaped before the next round, or its PID would still look alive to
        // the next store that meets its temporary file.
        writer.wait();
        // Parsed straight from the bytes on disk, so that no store gets a chance to repair or move
        // aside a damaged file first.
        const auto parsed = settings_file::parse(readBytes(file_));
        ASSERT_FALSE(parsed.damage) << "after kill " << kill << ": " << parsed.damage->reason;
        ASSERT_EQ(parsed.entries.size(), 1u);
        // Equal is allowed because a kill may land before the round's first save: after 40,
        // another 40 passes, while 39 means a saved value was lost.
        ASSERT_GE(parsed.entries[0].second, last) << "after kill " << kill;
        last = parsed.entries[0].second;
    }
    auto store = open();
    EXPECT_EQ(store.getInt("count"), last);
    EXPECT_TRUE(warnings_.empty());
    // Only a PID recycled by some other process since may keep its writer's file for a later run.
    for (const auto& name : listDir(dir_)) {
        if (name == "settings.txt") continue;
        ASSERT_TRUE(isTemporary(name)) << name;
        const std::string pid = name.substr(std::string(".settings.txt.tmp-").size());
        // `stoi` stops at the first character that is not a digit, so "123-4" gives 123. Signal 0
        // delivers nothing and only asks whether such a process exists.
        EXPECT_EQ(::kill(std::stoi(pid), 0), 0) << name << " outlived its writer";
    }
}

TEST_F(SettingsFileTest, AWriteInProgressIsNeverTakenForAStaleOne) {
    writeBytes(file_, kHeader + "count=0\n");
    Child writer([&](int ready) {
        SettingsStore store(file_, [](std::string_view) {});
        sayReady(ready);
        for (int32_t i = 1;; ++i)
            store.setInt("count", i);
    });
    ASSERT_TRUE(writer.started());
    writer.waitReady();
    // Stopped once its temporary file has bytes in it: the writer locks the file before it writes,
    // so from then on the lock must be there for any other process to see.
    std::string caught;
    for (int tries = 0; tries < 5000 && caught.empty(); ++tries) {
        // SIGSTOP takes effect asynchronously, so the `waitpid` with WUNTRACED holds the test
        // until the writer has really stopped. From then until SIGCONT the directory stands still.
        // `Child::wait` would not do, as it marks the child as reaped.
        writer.signal(SIGSTOP);
        int status = 0;
        ::waitpid(writer.pid(), &status, WUNTRACED);
        for (const auto& name : listDir(dir_))
            if (isTemporary(name) && fs::file_size(dir_ / name) > 0) caught = name;
        if (!caught.empty()) {
            const int fd = ::open((dir_ / caught).c_str(), O_RDONLY);
            // LOCK_NB makes a held lock fail at once. Without it this call would wait forever,
            // since the holder is stopped.
            EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "a write in progress holds no lock";
            ::close(fd);
            // Opening a second store runs its cleanup while the save is frozen halfway.
            auto store = open();
            EXPECT_TRUE(fs::exists(dir_ / caught)) << "removed the temporary file of a writer at work";
        }
        writer.signal(SIGCONT);
        // Gives the writer a moment to run on, so that the next stop finds it at another point of
        // its loop.
        if (caught.empty()) ::usleep(50);
    }
    ASSERT_FALSE(caught.empty()) << "the writer was never stopped in the middle of a save";
    EXPECT_TRUE(warnings_.empty());
}

// A snapshot of what is at a path, to tell that nothing there was touched.
std::string whatIsAt(const fs::path& p) {
    struct stat st {};
    // `lstat` describes a link itself, so even one that points to itself can be recorded.
    if (::lstat(p.c_str(), &st) != 0) return "nothing";
    // The mode holds both the type and the permission bits, so a mere change of permissions shows
    // up as a difference.
    std::string kind = std::to_string(st.st_mode) + " ";
    if (S_ISLNK(st.st_mode)) return kind + "link to " + fs::read_symlink(p).string();
    if (S_ISDIR(st.st_mode)) {
        std::string listing = kind + "directory:";
        for (const auto& name : listDir(p))
            listing += " " + name + "=" + readBytes(p / name);
        return listing;
    }
    // The pipe is not opened, because opening one for reading blocks until a writer comes.
    if (S_ISFIFO(st.st_mode)) return kind + "pipe";
    std::string bytes;
    // A file with no permissions gets owner read for a moment, and its old mode is put back right
    // after, so taking the snapshot leaves it as it was.
    if (::chmod(p.c_str(), st.st_mode | S_IRUSR) == 0) bytes = readBytes(p);
    ::chmod(p.c_str(), st.st_mode);
    return kind + "file: " + bytes;
}

struct InPlaceCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    // The text expected right after the quoted path in the warning.
    const char* says;
    // Refused only to a player without root's privileges: the store runs in a process of its
    // own that drops them.
    bool unprivileged = false;
};

// GoogleTest calls this to print the parameter, which would otherwise appear as raw bytes.
void PrintTo(const InPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class LeftInPlace : public SettingsFileTest, public ::testing::WithParamInterface<InPlaceCase> {
protected:
    // What a store opened at the path says, and what it holds after a change.
    struct Outcome {
        std::vector<std::string> warnings;
        int32_t value = 0;
        bool unsaved = false;
    };
    static Outcome openAndChange(const fs::path& file) {
        Outcome o;
        SettingsStore store(file, [&](std::string_view m) { o.warnings.emplace_back(m); });
        store.setInt("DiffData", 4);
        o.value = store.getInt("DiffData");
        // True only if the change is still pending and an explicit flush fails as well.
        o.unsaved = store.hasUnsavedChanges() && !store.flush();
        return o;
    }
    // Root can read a file whatever its mode, so under root the store runs in a child that gives
    // up root and sends its outcome back through a pipe as text.
    Outcome openAndChangeUnprivileged() {
        if (::geteuid() != 0) return openAndChange(file_);
        // Opens the directory to the unprivileged user, so that a refusal comes from the mode of
        // the file and not from that of the directory.
        fs::permissions(dir_, fs::perms::all);
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const fs::path file = file_;
        Child child([&](int) {
            ::close(fds[0]);
            // The group goes first, because after `setuid` the process no longer has the right to
            // change it. Exit code 3 makes the check on `child.wait()` fail.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            const Outcome o = openAndChange(file);
            // The first line holds the value and the unsaved flag, such as "4 1", and each warning
            // follows on a line of its own.
            std::string report = std::to_string(o.value) + " " + (o.unsaved ? "1" : "0") + "\n";
            for (const auto& w : o.warnings)
                report += w + "\n";
            [[maybe_unused]] auto n = ::write(fds[1], report.data(), report.size());
        });
        ::close(fds[1]);
        std::string report;
        char buf[4096];
        // Reads until the child exits and its write end closes. Reading before waiting keeps a
        // report larger than the pipe's buffer from blocking both sides.
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            report.append(buf, static_cast<std::size_t>(n));
        ::close(fds[0]);
        EXPECT_EQ(child.wait(), 0) << "the unprivileged process failed";
        Outcome o;
        std::istringstream in(report);
        std::string unsaved, line;
        in >> o.value >> unsaved;
        o.unsaved = unsaved == "1";
        // `>>` leaves the end of the first line unread, and without this call it would become an
        // empty first warning.
        std::getline(in, line);
        while (std::getline(in, line))
            o.warnings.push_back(line);
        return o;
    }
};

TEST_P(LeftInPlace, SaysWhyRunsOnDefaultsAndNeverSavesOverIt) {
    const auto& c = GetParam();
    c.make(file_);
    const std::string before = whatIsAt(file_);
    const Outcome o = c.unprivileged ? openAndChangeUnprivileged() : openAndChange(file_);

    // Opening, changing and flushing together must warn once, not once per failed save.
    ASSERT_EQ(o.warnings.size(), 1u);
    const std::string& w = o.warnings[0];
    EXPECT_NE(w.find("'" + file_.string() + "' " + c.says), std::string::npos) << w;
    EXPECT_NE(w.find("it is left as it is, default settings are used and changes will not be saved"),
              std::string::npos)
        << w;
    EXPECT_EQ(o.value, 4) << "the game still runs on what it changes";
    EXPECT_TRUE(o.unsaved);
    EXPECT_EQ(whatIsAt(file_), before);
    EXPECT_EQ(listDir(dir_), std::vector<std::string>{"settings.txt"})
        << "nothing moved aside, nothing left over";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftInPlace,
    ::testing::Values(InPlaceCase{"Unreadable",
                                  [](const fs::path& f) {
                                      writeBytes(f, kHeader + "DiffData=2\n");
                                      // Mode 000 stops only a process without root's privileges,
                                      // hence the `true` that closes this case.
                                      fs::permissions(f, fs::perms::none);
                                  },
                                  "cannot be read (Permission denied)", true},
                      InPlaceCase{"Directory",
                                  [](const fs::path& f) {
                                      fs::create_directory(f);
                                      writeBytes(f / "inside", "keep me");
                                  },
                                  "is a directory, not a file"},
                      InPlaceCase{"Pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                                  "is not a regular file"},
                      InPlaceCase{"LinkToItself",
                                  [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
                                  "cannot be read (Too many levels of symbolic links)"}));

struct LinkCase {
    const char* name;
    // Links the settings path to a file somewhere, and returns that file.
    std::function<fs::path(const fs::path& dir, const fs::path& file)> make;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkedSettingsFile : public SettingsFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedSettingsFile, IsWrittenThroughToItsTargetAndStaysALink) {
    const fs::path target = GetParam().make(dir_, file_);
    const fs::path link = fs::read_symlink(file_);
    const bool existed = fs::exists(target);
    // A target that does not exist yet is expected to start with the header alone, followed by the
    // new setting.
    const std::string before = existed ? readBytes(target) : kHeader;
    // Mode 0600 is narrower than what new files usually get, so a save that replaced the target
    // without carrying its mode over would show.
    if (existed) fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

    auto store = open();
    store.setInt("slideData", 150);

    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    ASSERT_TRUE(fs::is_symlink(file_)) << "the link was replaced by a file";
    EXPECT_EQ(fs::read_symlink(file_), link);
    EXPECT_EQ(readBytes(target), before + "slideData=150\n");
    if (existed) {
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    // Looks both beside the link and beside the target, as a temporary file could be left in
    // either directory.
    for (const auto& in : {dir_, target.parent_path()})
        for (const auto& name : listDir(in))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << in / name;
    EXPECT_EQ(open().getInt("slideData"), 150);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedSettingsFile,
    ::testing::Values(LinkCase{"RelativeIntoAnotherDirectory",
                               [](const fs::path& dir, const fs::path& file) {
                                   fs::create_directory(dir / "real");
                                   writeBytes(dir / "real" / "mine.txt", kHeader + "DiffData=2\n");
                                   // A relative target resolves from the directory that holds the
                                   // link, not from the working directory.
                                   fs::create_symlink("real/mine.txt", file);
                                   return dir / "real" / "mine.txt";
                               }},
                      LinkCase{"Absolute",
                               [](const fs::path& dir, const fs::path& file) {
                                   writeBytes(dir / "mine.txt", kHeader + "DiffData=2\n");
                                   fs::create_symlink(dir / "mine.txt", file);
                                   return dir / "mine.txt";
                               }},
                      LinkCase{"ThroughAnotherLink",
                               [](const fs::path& dir, const fs::path& file) {
                                   fs::create_directory(dir / "real");
                                   writeBytes(dir / "real" / "mine.txt", kHeader + "fogOnOff=1\n");
                                   // Two hops: the settings path leads to real/link, and
                                   // "mine.txt" then resolves inside real. Resolving it against
                                   // the outer directory would miss the file.
                                   fs::create_symlink("mine.txt", dir / "real" / "link");
                                   fs::create_symlink("real/link", file);
                                   return dir / "real" / "mine.txt";
                               }},
                      LinkCase{"ToAFileNotYetThere", [](const fs::path& dir, const fs::path& file) {
                                   // Neither the file nor the directory real exists here, so the
                                   // save has to bring both into being.
                                   fs::create_symlink("real/new.txt", file);
                                   return dir / "real" / "new.txt";
                               }}));

TEST_F(SettingsFileTest, ADamagedTargetOfALinkIsMovedAsideBesideItAndTheLinkStays) {
    fs::create_directory(dir_ / "real");
    writeBytes(dir_ / "real" / "mine.txt", "junk");
    fs::create_symlink("real/mine.txt", file_);
    auto store = open();
    ASSERT_EQ(warnings_.size(), 1u);
    // The closing quote after the name makes sure that it ends in ".damaged" with nothing
    // appended.
    EXPECT_NE(warnings_[0].find("mine.txt.damaged'"), std::string::npos) << warnings_[0];
    EXPECT_EQ(readBytes(dir_ / "real" / "mine.txt.damaged"), "junk");
    store.setInt("DiffData", 1);
    EXPECT_TRUE(fs::is_symlink(file_));
    // The junk is gone from the target: the file starts afresh with the header and holds only the
    // setting changed since.
    EXPECT_EQ(readBytes(dir_ / "real" / "mine.txt"), kHeader + "DiffData=1\n");
}

} // namespace
} // namespace wendra
