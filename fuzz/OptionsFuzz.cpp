// The two small text files a player may edit by hand: the settings store's file and the desktop's
// options. Each input is read as both. What parses must write back and parse again to the same
// values, with no fault the first reading did not have.
#include "platform/desktop/DesktopOptions.h"
#include "platform/settings/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void mismatch(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "round trip changed %s:\n--- first\n%s\n--- second\n%s\n", what, first.c_str(),
                 second.c_str());
    std::abort();
}

void settingsRoundTrip(std::string_view text) {
    namespace sf = wendra::settings_file;
    const sf::ParseResult first = sf::parse(text);
    if (first.damage) {
        if (!first.entries.empty()) mismatch("a damaged file's entries", std::string(text), "(kept entries)");
        return;
    }
    const std::string written = sf::format(first.entries);
    const sf::ParseResult second = sf::parse(written);
    if (second.damage) mismatch("the settings file into a damaged one", written, second.damage->reason);
    if (second.entries != first.entries)
        mismatch("the settings entries", written, sf::format(second.entries));
}

std::string onOff(bool b) {
    return b ? "on" : "off";
}

std::string number(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

// The options as the player would write them, every value and binding spelt out.
std::string write(const wendra::DesktopOptions& o) {
    std::string out = "width = " + std::to_string(o.width) + "\nheight = " + std::to_string(o.height) +
                      "\nfullscreen = " + onOff(o.fullscreen) + "\nvsync = " + onOff(o.vsync) +
                      "\nframeCap = " + std::to_string(o.frameCap) +
                      "\npauseWhenUnfocused = " + onOff(o.pauseWhenUnfocused) +
                      "\ncaptions = " + onOff(o.captions) + "\nhrtf = " + onOff(o.hrtf) +
                      "\nmouseSensitivity = " + number(o.mouseSensitivity) +
                      "\ninvertMouseY = " + onOff(o.invertMouseY) + "\n";
    for (auto& [k, a] : o.bindings.keys())
        out += "key " + k + " = " + std::string(wendra::actionName(a)) + "\n";
    for (auto& [k, a] : o.bindings.padButtons())
        out += "pad " + k + " = " + std::string(wendra::actionName(a)) + "\n";
    using A = wendra::DesktopAction;
    for (A a : {A::Hand, A::Door, A::Drop, A::Crouch, A::Menu}) {
        out += "target " + std::string(wendra::actionName(a)) + " =";
        for (auto& t : o.bindings.targets(a))
            out += " " + t;
        out += "\n";
    }
    return out;
}

bool sameOptions(const wendra::DesktopOptions& a, const wendra::DesktopOptions& b) {
    using A = wendra::DesktopAction;
    if (a.width != b.width || a.height != b.height || a.fullscreen != b.fullscreen || a.vsync != b.vsync ||
        a.frameCap != b.frameCap || a.pauseWhenUnfocused != b.pauseWhenUnfocused ||
        a.captions != b.captions || a.hrtf != b.hrtf || a.mouseSensitivity != b.mouseSensitivity ||
        a.invertMouseY != b.invertMouseY || a.bindings.keys() != b.bindings.keys() ||
        a.bindings.padButtons() != b.bindings.padButtons())
        return false;
    for (A act : {A::Hand, A::Door, A::Drop, A::Crouch, A::Menu})
        if (a.bindings.targets(act) != b.bindings.targets(act)) return false;
    return true;
}

void optionsRoundTrip(std::string_view text) {
    // Key names are checked against the keyboard's when the desktop runs; here any name under a
    // few letters' length will do, so that both the accepted and the refused branches are taken.
    auto knownKey = [](std::string_view name) { return name.size() <= 12; };
    std::vector<std::string> errors;
    const wendra::DesktopOptions first = wendra::DesktopOptions::parse(text, "desktop.txt", errors, knownKey);
    const std::string written = write(first);
    std::vector<std::string> again;
    const wendra::DesktopOptions second =
        wendra::DesktopOptions::parse(written, "desktop.txt", again, knownKey);
    // What was written back may still say what the file chose (an action left without its
    // defaults), as the first reading said it; a fault of a line of its own it may not have.
    for (const std::string& m : again) {
        const bool ofALine =
            m.rfind("desktop.txt:", 0) == 0 && m.size() > 12 && std::isdigit((unsigned char)m[12]);
        if (ofALine || std::find(errors.begin(), errors.end(), m) == errors.end())
            mismatch("the desktop options into faulty ones", written, m);
    }
    if (!sameOptions(first, second)) mismatch("the desktop options", written, write(second));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settingsRoundTrip(text);
    optionsRoundTrip(text);
    return 0;
}
