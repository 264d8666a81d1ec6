#pragma once
// Frame times for the benchmark mode: medians and tails of each part of a frame.
#include <string>
#include <vector>

namespace wendra {

class FrameStats {
public:
    void add(double milliseconds) { samples_.push_back(milliseconds); }
    std::size_t count() const { return samples_.size(); }
    double median() const { return percentile(50); }
    // Nearest-rank percentile, 0..100; 0 for no samples.
    double percentile(double p) const;
    double mean() const;
    double max() const;
    // "median 4.20 ms, p90 5.10 ms, p99 6.00 ms, max 7.00 ms" for a report.
    std::string summary() const;

private:
    std::vector<double> samples_;
};

} // namespace wendra
