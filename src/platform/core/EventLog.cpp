/*
 * Stores timestamped events and formats them on demand; taken_ marks how far takeLines has read,
 * while entries_ keeps everything.
 */
#include "platform/core/EventLog.h"

#include <cstdio>

namespace wendra {

void EventLog::add(double time, std::string text) {
    entries_.push_back({time, std::move(text)});
    // Echoing leaves taken_ alone, so takeLines still returns this event.
    if (echo_) echo_(takeLinesFrom(entries_.size() - 1));
}

std::string EventLog::takeLinesFrom(std::size_t i) const {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "t=%.2f ", entries_[i].time);
    return stamp + entries_[i].text;
}

std::vector<std::string> EventLog::takeLines() {
    std::vector<std::string> out;
    for (; taken_ < entries_.size(); ++taken_)
        out.push_back(takeLinesFrom(taken_));
    return out;
}

} // namespace wendra
