/*
 * Reduces the collected frame times to percentiles, mean, maximum and a one-line report, working
 * from the raw samples at each call.
 */
#include "platform/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace wendra {

double FrameStats::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> s = samples_;
    std::sort(s.begin(), s.end());
    if (p <= 0) return s.front();
    // The rank counts from 1: p = 50 over 5 samples gives ceil(2.5) = 3, so s[2]. Capping p at 100
    // keeps the index within the list.
    std::size_t rank = std::size_t(std::ceil(std::min(p, 100.0) / 100.0 * double(s.size())));
    return s[std::max<std::size_t>(rank, 1) - 1];
}

double FrameStats::mean() const {
    return samples_.empty()
               ? 0
               : std::accumulate(samples_.begin(), samples_.end(), 0.0) / double(samples_.size());
}

double FrameStats::max() const {
    return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
}

std::string FrameStats::summary() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "median %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms", median(),
                  percentile(90), percentile(99), max());
    return buf;
}

} // namespace wendra
