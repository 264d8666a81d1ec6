/*
 * Turns the player's options file into DesktopOptions, and writes a commented default file when
 * there is none. load() reads the bytes and hands them to parse(), which starts from the defaults
 * and changes them line by line, so a faulty line costs that line alone. Problems are added to the
 * caller's list as messages and usable options come back regardless. Bindings need a second pass
 * after the last line, because what an action may keep depends on the whole file.
 */
#include "platform/desktop/DesktopOptions.h"

#include "platform/settings/SettingsIo.h"
#include "platform/settings/SettingsKey.h"

#include <charconv>
#include <sstream>

namespace wendra {

namespace {

// Strips "\r" too, so files with Windows line ends read the same. For " a b " the first and last
// kept characters are at 1 and 3, giving "a b"; a blank string gives an empty one.
std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// The stream also splits at white space that trim() leaves alone, such as a vertical tab, so text
// that trim() finds non-empty can still hold no words.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// The result says whether v was understood, and out carries the value: "off" returns true with out
// set to false. The words must be in lower case; for anything else out is left alone.
bool parseBool(const std::string& v, bool& out) {
    if (v == "on" || v == "true" || v == "yes" || v == "1") return out = true, true;
    if (v == "off" || v == "false" || v == "no" || v == "0") return out = false, true;
    return false;
}

// The whole text has to be a number: "60fps" stops at the "f" and is refused. By then out already
// holds 60, so callers must not use it after a false result. A leading "+" and numbers too large
// for an int are refused as well.
bool parseInt(const std::string& v, int& out) {
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// As parseInt(). The decimal sign is a point whatever the locale, and "nan" and "inf" count as
// numbers, so the caller's range check has to deal with them.
bool parseFloat(const std::string& v, float& out) {
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// What a message shows of the player's text, inside the quotes it gives it: cut short, control and
// other bytes escaped, so that a file of binary junk cannot write to the terminal.
std::string shown(std::string_view text) {
    // Takes off the quotes that quoteForMessage() puts around the text, since the messages here
    // add their own. It relies on there being one at either end.
    const std::string quoted = quoteForMessage(text, 40);
    return quoted.substr(1, quoted.size() - 2);
}

std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// An action the file gives keys of its own to none of keeps its default keys, those the file has not
// given to another action: a file cut short, or a binding left out, must not leave the player
// unable to walk or open the menu. Says what it did for each such action.
void keepDefaultsOfUnbound(KeyBindings& bindings, bool pads, const std::string& fileName,
                           std::vector<std::string>& errors) {
    // Taken fresh, because parse() has cleared the default keys or buttons from bindings by the
    // time this runs.
    const KeyBindings defaults = KeyBindings::defaults();
    const char* what = pads ? "gamepad button" : "key";
    for (DesktopAction a : allActions()) {
        const auto own = pads ? bindings.padButtonsFor(a) : bindings.keysFor(a);
        const auto standard = pads ? defaults.padButtonsFor(a) : defaults.keysFor(a);
        // Left alone: actions the file did bind, and those that have no default to fall back on.
        if (!own.empty() || standard.empty()) continue;
        std::vector<std::string> kept, taken;
        for (const auto& k : standard) {
            // The file's own choice wins: a default that already has an action here is not taken
            // back, just mentioned in the message.
            if (pads ? bindings.forPadButton(k).has_value() : bindings.forKey(k).has_value()) {
                taken.push_back(k);
                continue;
            }
            kept.push_back(k);
            if (pads)
                bindings.bindPadButton(k, a);
            else
                bindings.bindKey(k, a);
        }
        // If an action X has defaults A and B and the file gave B to something else, this builds
        // "no key is bound to X; it keeps its default key A (key B does something else here)".
        // With nothing left to keep, the part about the taken keys follows a comma instead of
        // standing in brackets.
        std::string message = fileName + ": no " + what + " is bound to " + std::string(actionName(a));
        if (!kept.empty())
            message +=
                "; it keeps its default " + std::string(what) + (kept.size() > 1 ? "s " : " ") + listed(kept);
        if (!taken.empty())
            message += std::string(kept.empty() ? ", and its default " : " (") + what +
                       (taken.size() > 1 ? "s " : " ") + listed(taken) +
                       (taken.size() > 1 ? " do" : " does") + " something else here" +
                       (kept.empty() ? "" : ")");
        errors.push_back(message);
    }
}

// Larger than any options file a player writes by far: what is there is not one.
constexpr std::size_t kMaxFileBytes = 1u << 20;

} // namespace

// A later line for the same option overrides an earlier one. Without a knownKey check, any name
// after "key" is accepted.
DesktopOptions DesktopOptions::parse(std::string_view text, const std::string& fileName,
                                     std::vector<std::string>& errors, const KeyNameCheck& knownKey) {
    DesktopOptions o;
    // Set by the first valid binding of its kind. Until then the defaults stand; from then on the
    // file's bindings replace them rather than add to them. Keys and gamepad buttons are separate,
    // so a file that binds just keys keeps the default pad.
    bool ownKeys = false, ownPads = false;
    // A file with nothing but comments does not count as empty and gets no message.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        errors.push_back(fileName + ": the file is empty, so every option and binding is at its default");
        return o;
    }
    // A file of junk must not print a message for each of its lines.
    std::size_t faults = 0;
    std::size_t lineNo = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // A last line without a line end runs to the end of the text. For "a\nb" the first pass
        // takes "a" and moves pos to 2, the second takes "b" and moves pos to 4, past the size of
        // 3, which ends the loop.
        const std::size_t nl = std::min(text.find('\n', pos), text.size());
        const std::string_view raw = text.substr(pos, nl - pos);
        pos = nl + 1;
        // Counted before blank lines and comments are skipped, so that messages give the line
        // number an editor shows.
        ++lineNo;
        auto fault = [&](const std::string& what) {
            // Counting goes on past the limit, because the closing message says how many were left
            // out.
            if (++faults <= kMaxReportedFaults)
                errors.push_back(fileName + ":" + std::to_string(lineNo) + ": " + what);
        };
        // A "#" starts a comment wherever it stands, so no name or value can contain one. Without
        // one, find() gives npos and the whole line is kept.
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        // The first "=" divides the line and further ones belong to the value: "a = b = c" has the
        // name "a" and the value "b = c".
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            fault("expected \"name = value\", got \"" + shown(line) + "\"");
            continue;
        }
        std::string name = trim(std::string_view(line).substr(0, eq));
        std::string value = trim(std::string_view(line).substr(eq + 1));
        std::vector<std::string> head = words(name);
        if (head.empty()) {
            fault("a value with no name");
            continue;
        }
        if (value.empty()) {
            fault(shown(name) + " has no value");
            continue;
        }
        const std::string& kind = head[0];
        if (kind == "key" || kind == "pad") {
            // Key names may have spaces ("Left Shift"): everything after the word is the name.
            std::string keyName = trim(std::string_view(name).substr(kind.size()));
            // "key Left Shift = crouch" arrives here with the kind "key", the key name "Left
            // Shift" and the value "crouch". Mouse buttons are bound as keys too, but knownKey is
            // not asked about them, since it knows the keyboard.
            auto action = parseAction(value);
            if (keyName.empty()) {
                fault(kind + " needs a name before \"=\"");
            } else if (!action) {
                fault("unknown action \"" + shown(value) + "\" (actions: " + actionNames() + ")");
            } else if (kind == "pad" && !KeyBindings::isPadButtonName(keyName)) {
                fault("unknown gamepad button \"" + shown(keyName) +
                      "\" (buttons: " + KeyBindings::padButtonNames() + ")");
            } else if (kind == "key" && !KeyBindings::isMouseButtonName(keyName) && knownKey &&
                       !knownKey(keyName)) {
                fault("unknown key \"" + shown(keyName) +
                      "\" (keys are named as on the keyboard: W, Space, Escape, F11, " +
                      "Left Shift; the mouse is MouseLeft, MouseRight, MouseMiddle)");
            } else if (kind == "key") {
                // Cleared once a line has passed its checks, so a file whose key lines are all
                // wrong keeps the default keys.
                if (!ownKeys) o.bindings.clearKeys();
                ownKeys = true;
                o.bindings.bindKey(keyName, *action);
            } else {
                if (!ownPads) o.bindings.clearPadButtons();
                ownPads = true;
                o.bindings.bindPadButton(keyName, *action);
            }
            continue;
        }
        if (kind == "target") {
            // Anything but exactly one word after "target" gives no action and so the same message
            // as an unknown one. Actions that press no on-screen control are refused too.
            auto action = head.size() == 2 ? parseAction(head[1]) : std::nullopt;
            if (!action || !pressesControl(*action))
                fault("expected \"target ACTION = controls\" with ACTION one of hand, door, drop, crouch, "
                      "menu");
            else if (std::vector<std::string> controls = words(value); controls.empty())
                // White space the line's trimming keeps (a vertical tab, say) still names nothing.
                fault("a target line names no control for " + std::string(actionName(*action)));
            else
                o.bindings.setTargets(*action, std::move(controls));
            continue;
        }
        // The plain options below have one-word names, so "frame cap = 30" is refused here as a
        // whole instead of being looked up as "frame".
        if (head.size() != 1) {
            fault("unknown option \"" + shown(name) + "\"");
            continue;
        }
        // Values are read into these first and copied to the options once they pass, because a
        // refused number may already have been written to its target.
        bool b = false;
        int i = 0;
        float f = 0;
        auto needBool = [&](bool& field) {
            if (parseBool(value, b))
                field = b;
            else
                fault(name + " is on or off, got \"" + shown(value) + "\"");
        };
        if (name == "width" || name == "height") {
            // The two have different lower limits: 300 is refused as a width but accepted as a
            // height.
            int lo = name == "width" ? 320 : 200;
            if (!parseInt(value, i) || i < lo || i > 16384)
                fault(name + " is a whole number of points from " + std::to_string(lo) + " to 16384, got \"" +
                      shown(value) + "\"");
            else
                (name == "width" ? o.width : o.height) = i;
        } else if (name == "fullscreen") {
            needBool(o.fullscreen);
        } else if (name == "vsync") {
            needBool(o.vsync);
        } else if (name == "pauseWhenUnfocused") {
            needBool(o.pauseWhenUnfocused);
        } else if (name == "captions") {
            needBool(o.captions);
        } else if (name == "invertMouseY") {
            needBool(o.invertMouseY);
        } else if (name == "hrtf") {
            needBool(o.hrtf);
        } else if (name == "frameCap") {
            // 0 is let through apart from the range because it means no cap: 5 is refused, while
            // 0, 10 and 1000 are accepted.
            if (!parseInt(value, i) || (i != 0 && (i < 10 || i > 1000)))
                fault("frameCap is frames per second (30, 60, ...) or 0 for no cap, got \"" + shown(value) +
                      "\"");
            else
                o.frameCap = i;
        } else if (name == "brightness") {
            // Positive steps are written without a sign: "3" is accepted, "+3" is not, because
            // parseInt() takes no plus.
            if (!parseInt(value, i) || i < -10 || i > 10)
                fault("brightness is a whole number from -10 (darkest) to 10 (brightest), 0 as the house is "
                      "lit, "
                      "got \"" +
                      value + "\"");
            else
                o.brightness = i;
        } else if (name == "mouseSensitivity") {
            // Written as !(f > 0) and not f <= 0 so that "nan" is refused too: comparisons with it
            // are false. "inf" fails the upper limit.
            if (!parseFloat(value, f) || !(f > 0) || f > 20)
                fault("mouseSensitivity is a number above 0 and at most 20, got \"" + shown(value) + "\"");
            else
                o.mouseSensitivity = f;
        } else {
            // The names in this message are kept by hand, so a new option has to be added here as
            // well as to the chain above.
            fault("unknown option \"" + shown(name) +
                  "\" (options: width, height, fullscreen, vsync, frameCap, pauseWhenUnfocused, captions, "
                  "hrtf, mouseSensitivity, invertMouseY, brightness, key NAME, pad NAME, target ACTION)");
        }
    }
    // A line reports at most one fault, so the difference is the number of faulty lines not shown.
    if (faults > kMaxReportedFaults)
        errors.push_back(fileName + ": " + std::to_string(faults - kMaxReportedFaults) +
                         " more lines with mistakes, ignored as those above");
    // Has to wait for the last line, since a later one may still bind an action or claim another
    // action's default key. If the file bound nothing of a kind, its defaults were not cleared and
    // there is nothing to restore.
    if (ownKeys) keepDefaultsOfUnbound(o.bindings, false, fileName, errors);
    if (ownPads) keepDefaultsOfUnbound(o.bindings, true, fileName, errors);
    return o;
}

// Size, key, pad and target lines come from a default DesktopOptions, but the on and off values,
// the frame cap, the sensitivity and the brightness are fixed text. A changed default for one of
// those must be changed here too, or a first run and later runs would differ.
std::string DesktopOptions::defaultText() {
    DesktopOptions d;
    std::ostringstream out;
    out << "# Wendra on the desktop. One \"name = value\" a line; \"#\" starts a comment.\n"
           "# A line with a mistake is reported when the game starts and ignored.\n\n"
           "width = "
        << d.width << "\nheight = " << d.height
        << "\nfullscreen = off          # F11 switches while playing\n"
           "vsync = on\n"
           "frameCap = 60             # 30, 60, or 0 for no cap\n"
           "pauseWhenUnfocused = on\n"
           "captions = off            # short captions for footsteps, doors, traps and voices\n"
           "hrtf = on                 # sounds placed around the head, for headphones; off pans them\n"
           "mouseSensitivity = 1\n"
           "invertMouseY = off\n"
           "brightness = 0            # -10 to 10; once moved, the game's own brightness slider wins\n\n"
           "# Keys, by the names on the keyboard; MouseLeft and MouseRight act while the mouse is captured.\n"
           "# Actions: "
        << actionNames() << "\n";
    for (auto& [k, a] : d.bindings.keys())
        out << "key " << k << " = " << actionName(a) << "\n";
    out << "\n# Gamepad buttons: " << KeyBindings::padButtonNames()
        << ".\n# The left stick walks, the right stick looks; the pad and the stick move through menus.\n";
    for (auto& [k, a] : d.bindings.padButtons())
        out << "pad " << k << " = " << actionName(a) << "\n";
    out << "\n# The on-screen controls each action presses: object names or @Component.field paths,\n"
           "# tried in order; the first that is shown and can be used is pressed.\n";
    for (DesktopAction a : {DesktopAction::Hand, DesktopAction::Door, DesktopAction::Drop,
                            DesktopAction::Crouch, DesktopAction::Hide, DesktopAction::Menu}) {
        out << "target " << actionName(a) << " =";
        // Controls are written with spaces between them, and parse() splits the value at white
        // space, so a single control's name cannot contain a space.
        for (auto& t : d.bindings.targets(a))
            out << " " << t;
        out << "\n";
    }
    return out.str();
}

// The first source that gives a path wins: WENDRA_DESKTOP, then XDG_CONFIG_HOME, then HOME. With
// just HOME set to /home/player the result is /home/player/.config/wendra/desktop.txt; with none
// of them there is no path.
std::optional<std::filesystem::path> DesktopOptions::defaultPath(const EnvironmentLookup& env) {
    // A variable that is set but empty counts as unset, so the search goes on to the next one.
    auto nonEmpty = [&](std::string_view name) -> std::optional<std::string> {
        auto v = env(name);
        if (v && !v->empty()) return v;
        return std::nullopt;
    };
    // Names the file itself, not a folder, and may be relative, unlike XDG_CONFIG_HOME, which is
    // passed over in favour of HOME unless it is absolute.
    if (auto p = nonEmpty("WENDRA_DESKTOP")) return std::filesystem::path(*p);
    if (auto x = nonEmpty("XDG_CONFIG_HOME"); x && std::filesystem::path(*x).is_absolute())
        return std::filesystem::path(*x) / "wendra" / "desktop.txt";
    if (auto h = nonEmpty("HOME")) return std::filesystem::path(*h) / ".config" / "wendra" / "desktop.txt";
    return std::nullopt;
}

DesktopOptions DesktopOptions::load(const std::filesystem::path& file, std::vector<std::string>& errors,
                                    const KeyNameCheck& knownKey) {
    // Written as the settings are: what a write killed half-way leaves is a temporary file, never
    // a desktop.txt cut short, and such temporaries go at the next start.
    settings_io::removeStaleTemporaries(file);
    // The limit keeps a huge file, put there by mistake, from being parsed; it comes back as
    // TooLarge.
    const auto read = settings_io::readFile(file, kMaxFileBytes);
    const std::string name = file.string();
    // Missing is the one case that writes. A file that exists but cannot be used is left as it is,
    // so the player's text is not replaced by the defaults.
    switch (read.status) {
    case settings_io::ReadResult::Status::Missing:
        // First run: leave the defaults where the player can find and change them.
        if (auto error = settings_io::writeAtomically(file, defaultText()))
            errors.push_back(name + ": could not write the default desktop options: " + *error);
        // The defaults apply whether or not the file could be written, so a read-only folder costs
        // a message and not the start of the game.
        return {};
    case settings_io::ReadResult::Status::NotAFile:
        errors.push_back(name + ": " + read.error + "; using the default desktop options");
        return {};
    case settings_io::ReadResult::Status::Failed:
        errors.push_back(name + ": cannot be read (" + read.error + "); using the default desktop options");
        return {};
    case settings_io::ReadResult::Status::TooLarge:
        // The shift turns bytes into MiB: 1 << 20 bytes shifted right by 20 is 1.
        errors.push_back(name + ": is larger than " + std::to_string(kMaxFileBytes >> 20) +
                         " MiB, far more than desktop options take; using the default desktop options");
        return {};
    case settings_io::ReadResult::Status::Loaded:
        break;
    }
    return parse(read.bytes, name, errors, knownKey);
}

} // namespace wendra
