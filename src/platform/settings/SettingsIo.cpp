#include "platform/settings/SettingsIo.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace wendra::settings_io {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int err) {
    return std::strerror(err);
}

std::string quotedPath(const fs::path& p) {
    return "'" + p.string() + "'";
}

class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;
    int get() const { return fd_; }
    // Closing can report a deferred write error (NFS, quota), so the writer wants its result.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes, int& err) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string tempPrefixFor(const fs::path& file) {
    // Dot-prefixed so a file manager does not show it in the rare case a crash strands one.
    return "." + file.filename().string() + ".tmp-";
}

fs::path tempPathFor(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.parent_path() /
           (tempPrefixFor(file) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
}

// The writer's PID in a temporary file's name, if the name is one of ours: PREFIX PID "-" N.
std::optional<pid_t> writerOf(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return std::nullopt;
    auto digits = [](std::string_view d) {
        return d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1)) || dash > 10) return std::nullopt;
    const long long pid = std::stoll(std::string(name.substr(0, dash)));
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool processIsGone(pid_t pid) {
    // EPERM: it exists and belongs to someone else.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

ReadResult readFile(const fs::path& file, std::size_t maxBytes) {
    ReadResult result;
    // Non-blocking only so that a pipe at the path cannot hang the open; a regular file's reads are
    // unaffected.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR: a directory on the way is a regular file, so there is no settings file either; the
        // first save will say why it cannot write there.
        if (err == ENOENT || err == ENOTDIR) return result;
        result.status = ReadResult::Status::Failed;
        result.error = errnoText(err);
        return result;
    }
    FdCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.status = ReadResult::Status::Failed;
        result.error = errnoText(errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = ReadResult::Status::NotAFile;
        result.error = S_ISDIR(st.st_mode) ? "is a directory, not a file" : "is not a regular file";
        return result;
    }
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadResult::Status::Failed;
            result.error = errnoText(errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buf, static_cast<std::size_t>(n));
        if (result.bytes.size() > maxBytes) {
            result.status = ReadResult::Status::TooLarge;
            result.bytes.clear();
            return result;
        }
    }
    result.status = ReadResult::Status::Loaded;
    return result;
}

std::optional<fs::path> writeTarget(const fs::path& file, std::string& error) {
    fs::path at = file;
    // As many links as the kernel itself follows before it calls the chain a loop.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::error_code ec;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) {
            error = "cannot follow the link " + quotedPath(at) + ": " + ec.message();
            return std::nullopt;
        }
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    error = "cannot follow the link " + quotedPath(file) + ": " + errnoText(ELOOP);
    return std::nullopt;
}

std::optional<std::string> writeAtomically(const fs::path& link, std::string_view bytes) {
    std::string linkError;
    const auto target = writeTarget(link, linkError);
    if (!target) return linkError;
    const fs::path& file = *target;
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create the directory " + quotedPath(dir) + ": " + ec.message();

    // Keep the mode of the file being replaced: a player who made it private should not find it
    // world-readable after the next option change.
    std::optional<mode_t> keepMode;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) keepMode = st.st_mode & 07777;

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = tempPathFor(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return "cannot create a temporary file in " + quotedPath(dir) + ": " + errnoText(errno);

    FdCloser closer(fd);
    // The lock marks the file as being written for removeStaleTemporaries. It is taken on a second
    // descriptor of the same open file so that it outlives the close below, whose result a
    // deferred write error comes back in, and holds until the rename.
    FdCloser lock(::dup(fd));
    if (lock.get() >= 0) ::flock(lock.get(), LOCK_EX);
    auto failAndClean = [&](const std::string& what, int err) {
        if (closer.get() >= 0) ::close(closer.release());
        ::unlink(temp.c_str());
        return std::optional<std::string>(what + " " + quotedPath(temp) + ": " + errnoText(err));
    };
    int err = 0;
    if (keepMode && ::fchmod(fd, *keepMode) != 0) return failAndClean("cannot set the permissions of", errno);
    if (!writeAll(fd, bytes, err)) return failAndClean("cannot write", err);
    if (::fsync(fd) != 0) return failAndClean("cannot flush", errno);
    if (::close(closer.release()) != 0) return failAndClean("cannot close", errno);
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return "cannot replace " + quotedPath(file) + ": " + errnoText(err);
    }
    // Without this the rename itself may not survive a power cut; the data is in place either way, so
    // a filesystem that cannot sync directories is not an error.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

std::size_t removeStaleTemporaries(const fs::path& link) {
    std::string ignored;
    const auto file = writeTarget(link, ignored);
    if (!file) return 0;
    const fs::path dir = file->parent_path().empty() ? fs::path(".") : file->parent_path();
    const std::string prefix = tempPrefixFor(*file);
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path temp = it->path();
        const auto writer = writerOf(temp.filename().string(), prefix);
        // A live PID may be a writer between creating its file and locking it; leaving a stranded
        // file of a recycled PID for a later run is the cheap side of that doubt.
        if (!writer || *writer == ::getpid() || !processIsGone(*writer)) continue;
        const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        FdCloser closer(fd);
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) continue;
        // Held by a writer this process cannot see as alive (another PID namespace, another host).
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) continue;
        // Only the file just locked: while the lock is held, no other cleaner can remove it and let
        // a new writer take the name.
        if (::lstat(temp.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino)
            continue;
        if (::unlink(temp.c_str()) == 0) ++removed;
    }
    return removed;
}

MoveAsideResult moveAside(const fs::path& link) {
    MoveAsideResult result;
    const auto resolved = writeTarget(link, result.error);
    if (!resolved) return result;
    const fs::path& file = *resolved;
    for (int n = 0; n < 1000; ++n) {
        fs::path target = file;
        target += n == 0 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            result.movedTo = target;
            return result;
        }
        int err = errno;
        if (err == EEXIST) continue;
        if (err == EINVAL || err == ENOSYS || err == ENOTSUP) {
            // Filesystems without RENAME_NOREPLACE: a hard link refuses an existing name just as well.
            if (::link(file.c_str(), target.c_str()) == 0) {
                ::unlink(file.c_str());
                result.movedTo = target;
                return result;
            }
            err = errno;
            if (err == EEXIST) continue;
        }
        result.error = errnoText(err);
        return result;
    }
    result.error = "too many earlier damaged copies beside it";
    return result;
}

} // namespace wendra::settings_io
