#pragma once
// File operations of the settings store, kept apart so that the store itself only decides policy.
// Errors come back as text for the player-facing warning; nothing here throws for I/O trouble.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wendra::settings_io {

// Settings files are a few hundred bytes; anything far bigger is not ours and is not read whole.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;

struct ReadResult {
    // NotAFile: a directory, a device or a pipe is where the file should be.
    enum class Status { Loaded, Missing, TooLarge, NotAFile, Failed };
    Status status = Status::Missing;
    std::string bytes;
    // NotAFile: what is there instead ("is a directory, not a file"); Failed: why it cannot be read.
    std::string error;
};

// Reads a regular file whole, never more than `maxBytes` of it; opening never blocks on a pipe.
ReadResult readFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxFileBytes);

// Where writes to `file` land: the file its chain of symbolic links ends on (which need not exist
// yet), or `file` itself. Empty with `error` set when the chain cannot be followed (a loop).
std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& file, std::string& error);

// Replaces `file` with `bytes` so that a crash at any point leaves either the old or the new file:
// temporary file beside it, fsync, rename over, fsync the directory. A symbolic link is written
// through: its target is replaced, in the target's directory, and the link stays. Creates the
// directory when missing and keeps the permission bits of the file it replaces. Returns the reason
// on failure, with the original untouched and no temporary file left behind.
//
// The temporary file is ".NAME.tmp-PID-N" beside the file NAME, and its writer holds an exclusive
// flock(2) on it until the rename: what a killed writer leaves has a dead PID and no lock.
std::optional<std::string> writeAtomically(const std::filesystem::path& file, std::string_view bytes);

// Deletes the temporary files writers of `file` (through its links) left when they died mid-write:
// only those whose writer's process is gone and which nobody holds a lock on, so a write another
// process is making, whatever its PID looks like from here, is never touched. Returns how many went.
std::size_t removeStaleTemporaries(const std::filesystem::path& file);

struct MoveAsideResult {
    std::optional<std::filesystem::path> movedTo;
    std::string error; // set when movedTo is empty
};

// Renames `file` (the target of its links) to `<file>.damaged`, or `.damaged.N` with the first free
// N; an existing name is never replaced, even if another process creates it at the same moment.
MoveAsideResult moveAside(const std::filesystem::path& file);

} // namespace wendra::settings_io
