/*
 * Keeps a map from clip name to ready samples and fills it on one worker thread. Callers ask for a
 * clip or queue it; the worker takes it from the queue, loads its recording or synthesises a
 * replacement, and publishes the result. One mutex guards the map, the queue and both flags.
 * Loading runs outside that lock, so a caller waits for a clip to be made only in waitIdle or the
 * destructor.
 */
#include "platform/desktop/ClipBank.h"

#include "platform/desktop/ClipSynth.h"
#include "platform/desktop/SoundFile.h"

#include <iostream>

namespace wendra {

ClipBank::ClipBank(std::filesystem::path assetsRoot, Warn warn)
    : root_(std::move(assetsRoot)), warn_(std::move(warn)) {
    if (!warn_) warn_ = [](const std::string& m) { std::cerr << "wendra: " << m << "\n"; };
    // Started in the body, once the members that work() touches have been built.
    worker_ = std::thread([this] { work(); });
}

ClipBank::~ClipBank() {
    {
        std::lock_guard lock(mutex_);
        // Clips still queued are dropped, but one being made is finished first, because the worker
        // looks at stop_ only between clips.
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

// Reads only root_, which does not change after construction, so the worker calls it without the
// lock.
std::filesystem::path ClipBank::recordingFor(const AudioClip& clip) const {
    std::error_code ec;
    if (!clip.file.empty()) {
        for (auto p : {root_ / "audio" / clip.file, root_ / clip.file})
            if (std::filesystem::is_regular_file(p, ec)) return p;
        return {};
    }
    for (const char* ext : {".wav", ".ogg"}) {
        auto p = root_ / "audio" / (clip.name + ext);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

// The caller must hold mutex_. A name that is ready or already waiting is not queued twice.
void ClipBank::queue(const AudioClipRef& clip) {
    if (!clip || ready_.count(clip->name) || !queued_.insert(clip->name).second) return;
    todo_.push_back(clip);
}

ClipSamplesRef ClipBank::get(const AudioClipRef& clip) {
    if (!clip) return nullptr;
    {
        std::lock_guard lock(mutex_);
        auto it = ready_.find(clip->name);
        if (it != ready_.end()) return it->second;
        // Asked for now: ahead of the clips queued only in case.
        if (queued_.insert(clip->name).second) todo_.push_front(clip);
    }
    wake_.notify_one();
    return nullptr;
}

void ClipBank::prepare(const std::map<std::string, AudioClipRef>& clips) {
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, clip] : clips)
            queue(clip);
    }
    wake_.notify_one();
}

void ClipBank::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return todo_.empty() && !busy_; });
}

std::size_t ClipBank::bytes() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (auto& [name, s] : ready_)
        n += s->samples.size() * sizeof(float);
    return n;
}

void ClipBank::work() {
    for (;;) {
        AudioClipRef clip;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            if (todo_.empty()) idle_.notify_all();
            wake_.wait(lock, [&] { return stop_ || !todo_.empty(); });
            if (stop_) return;
            clip = todo_.front();
            todo_.pop_front();
            busy_ = true;
        }
        std::optional<ClipSamples> samples;
        if (auto file = recordingFor(*clip); !file.empty()) {
            std::string error;
            samples = SoundFile::load(file, error);
            if (!samples) warn_("clip " + clip->name + ": " + error + "; a made-up sound plays instead");
        } else if (!clip->file.empty()) {
            warn_("clip " + clip->name + ": its recording " + clip->file + " is not under " +
                  (root_ / "audio").string() + "; a made-up sound plays instead");
        }
        if (!samples) samples = ClipSynth::make(*clip);
        auto ref = std::make_shared<const ClipSamples>(std::move(*samples));
        // Both changes happen under one lock: a name found in neither ready_ nor queued_ would be
        // queued and made again.
        std::lock_guard lock(mutex_);
        ready_[clip->name] = std::move(ref);
        queued_.erase(clip->name);
    }
}

} // namespace wendra
