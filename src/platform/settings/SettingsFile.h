#pragma once
// The on-disk form of the settings store: a first line naming the format and its version, then one
// `key=value` per line with the value in decimal. Every line, the last included, ends in '\n'; a file
// that stops mid-line was cut short and is treated as damaged rather than half-trusted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wendra::settings_file {

inline constexpr std::string_view kFormatName = "wendra-settings";
inline constexpr int kFormatVersion = 1;

// Entries in file order: lines the game never touches are written back where they were.
using Entries = std::vector<std::pair<std::string, int32_t>>;

struct Damage {
    std::size_t line = 0; // 1-based; 0 when the fault is not tied to a line
    std::string reason;   // includes the offending line's text, quoted
};

struct ParseResult {
    Entries entries;              // empty whenever damage is set: a damaged file is not partly loaded
    std::optional<Damage> damage; // the first bad line
};

ParseResult parse(std::string_view text);
std::string format(const Entries& entries);

} // namespace wendra::settings_file
