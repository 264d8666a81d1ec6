#include "platform/desktop/DesktopOptions.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace wendra {

namespace {

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

bool parseBool(const std::string& v, bool& out) {
    if (v == "on" || v == "true" || v == "yes" || v == "1") return out = true, true;
    if (v == "off" || v == "false" || v == "no" || v == "0") return out = false, true;
    return false;
}

bool parseInt(const std::string& v, int& out) {
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

bool parseFloat(const std::string& v, float& out) {
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

} // namespace

DesktopOptions DesktopOptions::parse(std::string_view text, const std::string& fileName,
                                     std::vector<std::string>& errors, const KeyNameCheck& knownKey) {
    DesktopOptions o;
    bool ownKeys = false, ownPads = false;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        auto fault = [&](const std::string& what) {
            errors.push_back(fileName + ":" + std::to_string(lineNo) + ": " + what);
        };
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            fault("expected \"name = value\", got \"" + line + "\"");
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
            fault(name + " has no value");
            continue;
        }
        const std::string& kind = head[0];
        if (kind == "key" || kind == "pad") {
            // Key names may have spaces ("Left Shift"): everything after the word is the name.
            std::string keyName = trim(std::string_view(name).substr(kind.size()));
            auto action = parseAction(value);
            if (keyName.empty()) {
                fault(kind + " needs a name before \"=\"");
            } else if (!action) {
                fault("unknown action \"" + value + "\" (actions: " + actionNames() + ")");
            } else if (kind == "pad" && !KeyBindings::isPadButtonName(keyName)) {
                fault("unknown gamepad button \"" + keyName +
                      "\" (buttons: " + KeyBindings::padButtonNames() + ")");
            } else if (kind == "key" && !KeyBindings::isMouseButtonName(keyName) && knownKey &&
                       !knownKey(keyName)) {
                fault("unknown key \"" + keyName +
                      "\" (keys are named as on the keyboard: W, Space, Escape, F11, " +
                      "Left Shift; the mouse is MouseLeft, MouseRight, MouseMiddle)");
            } else if (kind == "key") {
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
            auto action = head.size() == 2 ? parseAction(head[1]) : std::nullopt;
            if (!action || !pressesControl(*action))
                fault("expected \"target ACTION = controls\" with ACTION one of hand, door, drop, crouch, "
                      "menu");
            else
                o.bindings.setTargets(*action, words(value));
            continue;
        }
        if (head.size() != 1) {
            fault("unknown option \"" + name + "\"");
            continue;
        }
        bool b = false;
        int i = 0;
        float f = 0;
        auto needBool = [&](bool& field) {
            if (parseBool(value, b))
                field = b;
            else
                fault(name + " is on or off, got \"" + value + "\"");
        };
        if (name == "width" || name == "height") {
            int lo = name == "width" ? 320 : 200;
            if (!parseInt(value, i) || i < lo || i > 16384)
                fault(name + " is a whole number of points from " + std::to_string(lo) + " to 16384, got \"" +
                      value + "\"");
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
        } else if (name == "frameCap") {
            if (!parseInt(value, i) || (i != 0 && (i < 10 || i > 1000)))
                fault("frameCap is frames per second (30, 60, ...) or 0 for no cap, got \"" + value + "\"");
            else
                o.frameCap = i;
        } else if (name == "brightness") {
            if (!parseInt(value, i) || i < -10 || i > 10)
                fault("brightness is a whole number from -10 (darkest) to 10 (brightest), 0 as the house is "
                      "lit, "
                      "got \"" +
                      value + "\"");
            else
                o.brightness = i;
        } else if (name == "mouseSensitivity") {
            if (!parseFloat(value, f) || !(f > 0) || f > 20)
                fault("mouseSensitivity is a number above 0 and at most 20, got \"" + value + "\"");
            else
                o.mouseSensitivity = f;
        } else {
            fault("unknown option \"" + name +
                  "\" (options: width, height, fullscreen, vsync, frameCap, pauseWhenUnfocused, captions, "
                  "mouseSensitivity, invertMouseY, brightness, key NAME, pad NAME, target ACTION)");
        }
    }
    return o;
}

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
                            DesktopAction::Crouch, DesktopAction::Menu}) {
        out << "target " << actionName(a) << " =";
        for (auto& t : d.bindings.targets(a))
            out << " " << t;
        out << "\n";
    }
    return out.str();
}

std::optional<std::filesystem::path> DesktopOptions::defaultPath(const EnvironmentLookup& env) {
    auto nonEmpty = [&](std::string_view name) -> std::optional<std::string> {
        auto v = env(name);
        if (v && !v->empty()) return v;
        return std::nullopt;
    };
    if (auto p = nonEmpty("WENDRA_DESKTOP")) return std::filesystem::path(*p);
    if (auto x = nonEmpty("XDG_CONFIG_HOME"); x && std::filesystem::path(*x).is_absolute())
        return std::filesystem::path(*x) / "wendra" / "desktop.txt";
    if (auto h = nonEmpty("HOME")) return std::filesystem::path(*h) / ".config" / "wendra" / "desktop.txt";
    return std::nullopt;
}

DesktopOptions DesktopOptions::load(const std::filesystem::path& file, std::vector<std::string>& errors,
                                    const KeyNameCheck& knownKey) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // First run: leave the defaults where the player can find and change them.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file);
        out << defaultText();
        if (!out) errors.push_back(file.string() + ": could not write the default desktop options");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read; using the default desktop options");
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), file.string(), errors, knownKey);
}

} // namespace wendra
