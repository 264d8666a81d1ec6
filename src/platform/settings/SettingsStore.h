#pragma once
// The game's persistent options and counters: named 32-bit integers, 0 when absent. The store knows no
// key names; the game defines them. Not thread-safe: the game reads and writes it from its main loop.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wendra {

class SettingsStore {
public:
    using WriteListener = std::function<void(std::string_view key, int32_t value)>;
    using WarningSink = std::function<void(std::string_view message)>;

    // Lives in memory only: tests, and headless runs that start from a fresh store.
    SettingsStore();

    // Kept in `file`, loaded now. Trouble with the file (damaged, unreadable, unwritable) is reported to
    // `warnings` (standard error when empty) and never stops the game: it runs on defaults or on the
    // values in memory. A damaged file is moved aside; one that cannot be read, or a directory or
    // pipe in its place, is left alone and never saved over. A link is written through to its
    // target. Every setInt is saved at once.
    explicit SettingsStore(std::filesystem::path file, WarningSink warnings = {});

    ~SettingsStore();
    SettingsStore(SettingsStore&& other) noexcept;
    SettingsStore& operator=(SettingsStore&& other) noexcept;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // All three throw InvalidSettingsKey for a key that could not be stored in the file.
    int32_t getInt(std::string_view key, int32_t def = 0) const;
    void setInt(std::string_view key, int32_t value);
    bool hasKey(std::string_view key) const;

    // Sorted by key.
    std::vector<std::pair<std::string, int32_t>> entries() const;

    // Called after every accepted setInt, also when the value did not change: the engine logs what the
    // game writes, not what the file gained.
    // `owner` names who listens, so that one of several worlds sharing a store can stop
    // listening without silencing another.
    void setWriteListener(WriteListener listener, const void* owner = nullptr);
    // Stops the listener if `owner` set it; one set by someone else stays.
    void clearWriteListener(const void* owner);
    void setWarningSink(WarningSink sink);

    // Empty for an in-memory store.
    const std::optional<std::filesystem::path>& filePath() const { return file_; }
    // True when memory holds changes the file does not (a save failed, or saving is off because a
    // damaged file could not be moved out of the way).
    bool hasUnsavedChanges() const { return unsaved_; }
    // Retries a failed save; true when the file now matches memory (always true in memory mode).
    bool flush();

private:
    void load();
    // Something other than a damaged file is there: run on defaults and never save over it.
    void leaveInPlace(const std::string& problem);
    bool save();
    void warn(const std::string& message) const;

    // File order, so that keys the game never touches are written back where they were.
    std::vector<std::pair<std::string, int32_t>> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
    std::optional<std::filesystem::path> file_;
    WriteListener listener_;
    const void* listenerOwner_ = nullptr;
    WarningSink warnings_;
    bool unsaved_ = false;
    bool savingBlocked_ = false;     // what we could not read, or could not move aside, is never overwritten
    bool warnedSaveFailure_ = false; // one warning per run of failed saves, not one per option click
};

} // namespace wendra
