#pragma once
// Keys end up as the left side of a `key=value` line, so anything that could split a line or hide in
// one is refused at the door rather than discovered when the file is read back.
#include <stdexcept>
#include <string>
#include <string_view>

namespace wendra {

// Non-empty, printable ASCII, no whitespace, no '='.
bool isValidSettingsKey(std::string_view key);

// Renders arbitrary bytes for a message: quoted, control and non-ASCII bytes as \xNN, long text cut
// with "..." so a line of binary junk cannot flood the log.
std::string quoteForMessage(std::string_view text, std::size_t maxChars = 60);

class InvalidSettingsKey : public std::invalid_argument {
public:
    explicit InvalidSettingsKey(std::string_view key);
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

} // namespace wendra
