/*
 * Reads and writes the settings text: a format line, then one key and whole number per line. parse
 * goes through the lines in order and stops at the first fault, so its result holds either the
 * entries or the damage. Both directions build the format line with the same helper, which keeps
 * reader and writer in step.
 */
#include "platform/settings/SettingsFile.h"

#include "platform/settings/SettingsKey.h"

#include <charconv>
#include <map>

namespace wendra::settings_file {

namespace {

std::string formatLine() {
    return std::string(kFormatName) + " " + std::to_string(kFormatVersion);
}

// Hand-edited files may come back from an editor with CRLF endings; that is not damage.
std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::optional<std::string> checkFormatLine(std::string_view line) {
    const std::string expected = formatLine();
    if (line == expected) return std::nullopt;
    const std::string prefix = std::string(kFormatName) + " ";
    // The right name with another ending, such as version 2 when 1 is expected, is reported as a
    // version problem; other text is not a settings file at all.
    if (line.substr(0, prefix.size()) == prefix)
        return quoteForMessage(line) + ": unsupported format version (this build reads " + expected + ")";
    return quoteForMessage(line) + ": not a settings file (the first line must be \"" + expected + "\")";
}

} // namespace

ParseResult parse(std::string_view text) {
    ParseResult result;
    // Drops the entries gathered so far, which keeps the rule that a damaged file yields none.
    auto fail = [&](std::size_t line, std::string reason) {
        result.entries.clear();
        result.damage = Damage{line, std::move(reason)};
        return result;
    };
    if (text.empty()) return fail(1, "the file is empty (no format line)");

    // Maps each key to the line it first appeared on, for the duplicate message.
    std::map<std::string, std::size_t, std::less<>> firstSeen;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++lineNo;
        const std::size_t nl = text.find('\n', pos);
        const bool terminated = nl != std::string_view::npos;
        const std::string_view raw = text.substr(pos, terminated ? nl - pos : std::string_view::npos);
        pos = terminated ? nl + 1 : text.size();
        const std::string_view line = withoutCarriageReturn(raw);

        if (lineNo == 1) {
            // Checked before the missing line end, so a foreign file without a newline is reported
            // as foreign, not as cut off.
            if (auto bad = checkFormatLine(line)) return fail(1, *bad);
        }
        // A write is always whole lines, so a missing final newline means the file lost its tail and
        // even a line that still parses (say "slideData=15" from "slideData=150") cannot be trusted.
        if (!terminated) return fail(lineNo, quoteForMessage(raw) + ": the line is cut off (no end of line)");
        // Blank lines are skipped but still counted, so reported line numbers match the file.
        if (lineNo == 1 || line.empty()) continue;

        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail(lineNo, quoteForMessage(line) + ": expected key=value");
        const std::string_view key = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        if (!isValidSettingsKey(key)) return fail(lineNo, quoteForMessage(line) + ": invalid key");
        if (value.empty()) return fail(lineNo, quoteForMessage(line) + ": the value is missing");

        int32_t number = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (ec == std::errc::result_out_of_range)
            return fail(lineNo, quoteForMessage(line) + ": the value is out of the 32-bit range");
        // from_chars stops at the first character it cannot use, so "12x" is caught by the end
        // check; "+5" fails outright because it takes no plus sign.
        if (ec != std::errc() || end != value.data() + value.size())
            return fail(lineNo, quoteForMessage(line) + ": the value is not a whole number");

        // try_emplace leaves an existing entry alone, so it->second is still the earlier line.
        const auto [it, inserted] = firstSeen.try_emplace(std::string(key), lineNo);
        if (!inserted)
            return fail(lineNo, quoteForMessage(line) + ": the key already appeared on line " +
                                    std::to_string(it->second));
        result.entries.emplace_back(std::string(key), number);
    }
    return result;
}

// Keeps the order of the entries and does not check keys, so parse reads the text back only if
// they are valid and unique. An empty list gives just the format line, which parse accepts.
std::string format(const Entries& entries) {
    std::string out = formatLine();
    out += '\n';
    for (const auto& [key, value] : entries) {
        out += key;
        out += '=';
        out += std::to_string(value);
        out += '\n';
    }
    return out;
}

} // namespace wendra::settings_file
