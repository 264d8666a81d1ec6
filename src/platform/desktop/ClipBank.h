#pragma once
// The samples of every clip, by name: the recording shipped for it (the catalogue's "file", else
// assets/audio/NAME.wav or .ogg) or, where there is none, one made by its kind. They are made on
// a worker thread from the moment the game starts, so the first frame does not wait for them;
// a clip asked for before it is ready plays silently until it is (the mixer keeps its place).
#include "platform/core/Assets.h"
#include "platform/desktop/ClipSamples.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace wendra {

class ClipBank {
public:
    using Warn = std::function<void(const std::string&)>;
    explicit ClipBank(std::filesystem::path assetsRoot, Warn warn = {});
    ~ClipBank();
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;

    // The clip's samples, or null while they are being made (asking queues them).
    ClipSamplesRef get(const AudioClipRef& clip);
    // Queues clips ahead of their first use.
    void prepare(const std::map<std::string, AudioClipRef>& clips);
    // Blocks until everything queued is made (tests, screenshots, the benchmark).
    void waitIdle();
    std::size_t bytes() const;
    // Where a clip's recording would be, if one is shipped; empty when none is.
    std::filesystem::path recordingFor(const AudioClip& clip) const;

private:
    void work();
    void queue(const AudioClipRef& clip);

    std::filesystem::path root_;
    Warn warn_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::map<std::string, ClipSamplesRef> ready_;
    std::set<std::string> queued_;
    std::deque<AudioClipRef> todo_;
    bool busy_ = false, stop_ = false;
    std::thread worker_;
};

} // namespace wendra
