/*
 * Keeps named integers in memory, mirrors them to a text file, and decides when that file is read,
 * replaced or left alone. entries_ holds the pairs in file order while index_ maps a key to its
 * position there, so the two must change together. A store built with a path loads it once; later
 * changes reach the disk through save(), which rewrites the whole file. unsaved_ means memory is
 * ahead of the file, and savingBlocked_, set while loading, makes save() refuse.
 */
#include "platform/settings/SettingsStore.h"

#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsIo.h"
#include "platform/settings/SettingsKey.h"

#include <algorithm>
#include <cstdio>

namespace wendra {

namespace {

void requireValidKey(std::string_view key) {
    if (!isValidSettingsKey(key)) throw InvalidSettingsKey(key);
}

std::string quotedPath(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::filesystem::path file, WarningSink warnings)
    : file_(std::move(file)), warnings_(std::move(warnings)) {
    load();
}

SettingsStore::~SettingsStore() {
    // The last chance to keep a change whose save failed earlier (the disk may have room again).
    try {
        // A warning sink or an allocation can throw during this save, and an exception leaving a
        // destructor would end the program.
        if (unsaved_) save();
    } catch (...) {
    }
}

SettingsStore::SettingsStore(SettingsStore&& other) noexcept
    : entries_(std::move(other.entries_)), index_(std::move(other.index_)), file_(std::move(other.file_)),
      listener_(std::move(other.listener_)), listenerOwner_(std::exchange(other.listenerOwner_, nullptr)),
      warnings_(std::move(other.warnings_)), unsaved_(std::exchange(other.unsaved_, false)),
      savingBlocked_(other.savingBlocked_), warnedSaveFailure_(other.warnedSaveFailure_) {
    // A moved-from optional still holds a value, so without the reset the source would go on as a
    // file-backed store; now it is an in-memory one.
    other.file_.reset();
}

SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept {
    if (this == &other) return *this;
    try {
        // The changes still pending here belong to the file about to be forgotten, so they get a
        // last try before the members are replaced.
        if (unsaved_) save();
    } catch (...) {
    }
    entries_ = std::move(other.entries_);
    index_ = std::move(other.index_);
    file_ = std::move(other.file_);
    listener_ = std::move(other.listener_);
    listenerOwner_ = std::exchange(other.listenerOwner_, nullptr);
    warnings_ = std::move(other.warnings_);
    unsaved_ = std::exchange(other.unsaved_, false);
    savingBlocked_ = other.savingBlocked_;
    warnedSaveFailure_ = other.warnedSaveFailure_;
    other.file_.reset();
    return *this;
}

int32_t SettingsStore::getInt(std::string_view key, int32_t def) const {
    requireValidKey(key);
    const auto it = index_.find(key);
    return it == index_.end() ? def : entries_[it->second].second;
}

bool SettingsStore::hasKey(std::string_view key) const {
    requireValidKey(key);
    return index_.find(key) != index_.end();
}

void SettingsStore::setInt(std::string_view key, int32_t value) {
    requireValidKey(key);
    bool changed = true;
    if (const auto it = index_.find(key); it != index_.end()) {
        changed = entries_[it->second].second != value;
        entries_[it->second].second = value;
    } else {
        // The size is taken before the append: with two entries stored, the new key gets position
        // 2, which emplace_back then fills.
        index_.emplace(std::string(key), entries_.size());
        entries_.emplace_back(std::string(key), value);
    }
    // Writing the same value again normally skips the disk, but while an earlier save is still
    // outstanding it serves as a retry.
    if (file_ && (changed || unsaved_)) {
        unsaved_ = true;
        save();
    }
    if (listener_) listener_(key, value);
}

std::vector<std::pair<std::string, int32_t>> SettingsStore::entries() const {
    auto sorted = entries_;
    // Sorts a copy, because reordering entries_ itself would break the positions in index_ and the
    // order of the file.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void SettingsStore::setWriteListener(WriteListener listener, const void* owner) {
    listener_ = std::move(listener);
    listenerOwner_ = owner;
}

void SettingsStore::clearWriteListener(const void* owner) {
    if (owner != listenerOwner_) return;
    listener_ = nullptr;
    listenerOwner_ = nullptr;
}

void SettingsStore::setWarningSink(WarningSink sink) {
    warnings_ = std::move(sink);
}

bool SettingsStore::flush() {
    return !unsaved_ || save();
}

void SettingsStore::warn(const std::string& message) const {
    if (warnings_) {
        warnings_(message);
    } else {
        std::fprintf(stderr, "wendra: %s\n", message.c_str());
    }
}

void SettingsStore::load() {
    // What writers killed in the middle of a save left behind, before this run adds its own.
    settings_io::removeStaleTemporaries(*file_);
    const auto read = settings_io::readFile(*file_);
    std::string problem;
    switch (read.status) {
    // No warning here, and saving stays allowed, so the first setInt creates the file.
    case settings_io::ReadResult::Status::Missing:
        return;
    case settings_io::ReadResult::Status::NotAFile:
        leaveInPlace(read.error);
        return;
    case settings_io::ReadResult::Status::Failed:
        // Not damage: the player's settings may be fine behind a permission or a link gone wrong,
        // and a save would replace what could not be read.
        leaveInPlace("cannot be read (" + read.error + ")");
        return;
    case settings_io::ReadResult::Status::TooLarge:
        // The limit is 4 << 20 bytes, so shifting it back by 20 prints 4.
        problem = "is damaged: it is larger than " + std::to_string(settings_io::kMaxFileBytes >> 20) +
                  " MiB, far more than settings ever take";
        break;
    case settings_io::ReadResult::Status::Loaded: {
        auto parsed = settings_file::parse(read.bytes);
        if (!parsed.damage) {
            // Entries are taken over only when the whole file parsed; one damaged line means none
            // of them are used.
            entries_ = std::move(parsed.entries);
            for (std::size_t i = 0; i < entries_.size(); ++i)
                index_.emplace(entries_[i].first, i);
            return;
        }
        problem = "is damaged at line " + std::to_string(parsed.damage->line) + ": " + parsed.damage->reason;
        break;
    }
    }

    // Keep the bad file for whoever wants to look at it, and start clean beside it.
    std::string message = "settings file " + quotedPath(*file_) + " " + problem;
    // After a successful move the original name is free and saving stays on, so the next change
    // starts a new file there. If the move fails, saving is blocked, since a save would replace
    // the only copy of the damaged file.
    const auto moved = settings_io::moveAside(*file_);
    if (moved.movedTo) {
        message += "; moved it to " + quotedPath(*moved.movedTo) + " and started from default settings";
    } else {
        savingBlocked_ = true;
        message += "; could not move it aside (" + moved.error +
                   "), so it is left untouched, default settings are used and changes will not be saved";
    }
    warn(message);
}

void SettingsStore::leaveInPlace(const std::string& problem) {
    savingBlocked_ = true;
    warn("settings file " + quotedPath(*file_) + " " + problem +
         "; it is left as it is, default settings are used and changes will not be saved");
}

bool SettingsStore::save() {
    // Refuses without a warning and leaves unsaved_ as it is, so hasUnsavedChanges() stays true
    // for changes made while saving is blocked.
    if (!file_ || savingBlocked_) return false;
    const auto error = settings_io::writeAtomically(*file_, settings_file::format(entries_));
    if (!error) {
        unsaved_ = false;
        warnedSaveFailure_ = false;
        return true;
    }
    // Three failures in a row give one warning; a success clears the flag, so a later failure is
    // reported again.
    if (!warnedSaveFailure_) {
        warnedSaveFailure_ = true;
        warn("cannot save settings to " + quotedPath(*file_) + ": " + *error +
             "; the game keeps the changed settings for this run and will retry on the next change");
    }
    return false;
}

} // namespace wendra
