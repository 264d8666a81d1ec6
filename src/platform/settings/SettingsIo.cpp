#include "platform/settings/SettingsIo.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

fs::path tempPathFor(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    // Dot-prefixed so a file manager does not show it in the rare case a crash strands one.
    return file.parent_path() / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter.fetch_add(1)));
}

} // namespace

ReadResult readFile(const fs::path& file) {
    ReadResult result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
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
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.error = errnoText(EISDIR);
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
        if (result.bytes.size() > kMaxFileBytes) {
            result.status = ReadResult::Status::TooLarge;
            result.bytes.clear();
            return result;
        }
    }
    result.status = ReadResult::Status::Loaded;
    return result;
}

std::optional<std::string> writeAtomically(const fs::path& file, std::string_view bytes) {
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

MoveAsideResult moveAside(const fs::path& file) {
    MoveAsideResult result;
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
