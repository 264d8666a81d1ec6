/*
 * Vets settings keys byte by byte and turns unfit text into something printable, which the
 * exception for a refused key puts in its message.
 */
#include "platform/settings/SettingsKey.h"

#include <cstdio>

namespace wendra {

bool isValidSettingsKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '=') return false;
    }
    return true;
}

std::string quoteForMessage(std::string_view text, std::size_t maxChars) {
    std::string out = "\"";
    std::size_t shown = 0;
    for (char c : text) {
        // The limit counts input bytes, so escapes can make the result longer; text of exactly
        // maxChars bytes gets no dots.
        if (shown >= maxChars) {
            out += "...";
            break;
        }
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7f) {
            // Four characters plus the terminator, as in \x0A. The unsigned cast keeps byte 0xC3
            // from printing as FFFFFFC3 where char is signed.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out += c;
        }
        ++shown;
    }
    out += '"';
    return out;
}

InvalidSettingsKey::InvalidSettingsKey(std::string_view key)
    : std::invalid_argument("invalid settings key " + quoteForMessage(key) +
                            ": a key must be non-empty printable ASCII without whitespace or '='"),
      key_(key) {}

} // namespace wendra
