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
    enum class Status { Loaded, Missing, TooLarge, Failed };
    Status status = Status::Missing;
    std::string bytes;
    std::string error; // set for Failed
};

ReadResult readFile(const std::filesystem::path& file);

// Replaces `file` with `bytes` so that a crash at any point leaves either the old or the new file:
// temporary file beside it, fsync, rename over, fsync the directory. Creates the directory when
// missing and keeps the permission bits of the file it replaces. Returns the reason on failure, with
// the original untouched and no temporary file left behind.
std::optional<std::string> writeAtomically(const std::filesystem::path& file, std::string_view bytes);

struct MoveAsideResult {
    std::optional<std::filesystem::path> movedTo;
    std::string error; // set when movedTo is empty
};

// Renames `file` to `<file>.damaged`, or `.damaged.N` with the first free N; an existing name is never
// replaced, even if another process creates it at the same moment.
MoveAsideResult moveAside(const std::filesystem::path& file);

} // namespace wendra::settings_io
