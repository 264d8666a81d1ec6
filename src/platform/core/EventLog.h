#pragma once
// What happened, for scripts and tests: sounds, clips, scene loads, settings writes, adverts,
// web pages and scene faults, each stamped with scaled game time.
#include <string>
#include <vector>

namespace wendra {

class EventLog {
public:
    struct Entry {
        double time;
        std::string text;
    };
    void add(double time, std::string text);
    // "t=12.34 <event>" lines since the last call.
    std::vector<std::string> takeLines();
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t taken() const { return taken_; }
    // Echo each event to a sink as it happens (the sim's --trace).
    void setEcho(void (*echo)(const std::string&)) { echo_ = echo; }

private:
    std::string takeLinesFrom(std::size_t i) const;
    std::vector<Entry> entries_;
    std::size_t taken_ = 0;
    void (*echo_)(const std::string&) = nullptr;
};

} // namespace wendra
