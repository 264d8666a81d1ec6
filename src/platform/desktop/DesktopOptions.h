#pragma once
// The desktop's own options and the key bindings, in one small text file beside the game's
// settings: $WENDRA_DESKTOP, else $XDG_CONFIG_HOME/wendra/desktop.txt, else
// ~/.config/wendra/desktop.txt. The game never rewrites it once it exists: a line the player
// got wrong is reported with its line number, ignored, and left in the file for them to fix.
#include "platform/desktop/KeyBindings.h"
#include "platform/settings/SettingsPath.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

struct DesktopOptions {
    int width = 1280; // window size in points when not full screen
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 60;              // frames per second at most: 30, 60, or 0 for no cap
    bool pauseWhenUnfocused = true; // the game holds still while another window has the focus
    bool captions = false;          // short captions for the sounds that matter
    bool hrtf = true;               // sounds placed through a model of the head, for headphones
    float mouseSensitivity = 1;     // on top of the game's own look sensitivity
    bool invertMouseY = false;
    // The picture's brightness in the game's steps (-10 darkest, 10 brightest, 0 as the house is
    // lit), for a screen that shows it too dark or too light. The game's own brightness slider
    // wins once the player has moved it: this is the brightness until then.
    int brightness = 0;
    KeyBindings bindings = KeyBindings::defaults();

    // Whether a key name is one the keyboard layer knows (SDL's names); empty accepts any.
    using KeyNameCheck = std::function<bool(std::string_view)>;

    // Reads options over the defaults; any bytes at all, touching no file. Each faulty line adds
    // "FILE:LINE: what is wrong" to `errors` (the first kMaxReportedFaults, then how many more) and
    // changes nothing; the player's text in a message is quoted, escaped and cut short. A file that
    // lists any "key" (or "pad") line replaces the default keys (or buttons) with its own, but an
    // action it binds nothing to keeps its default ones, with a message; "target" lines replace one
    // action's targets. An empty text is the defaults, with a message saying so.
    static DesktopOptions parse(std::string_view text, const std::string& fileName,
                                std::vector<std::string>& errors, const KeyNameCheck& knownKey = {});
    static constexpr std::size_t kMaxReportedFaults = 20;
    // The file the game writes when there is none yet: every option and binding at its default.
    static std::string defaultText();
    static std::optional<std::filesystem::path> defaultPath(const EnvironmentLookup& env);

    // Loads the file, writing the default one first when it does not exist (atomically, as the
    // settings are written). Trouble reading or writing it, or something other than a file at its
    // place, is an error in `errors` with the reason; the options are the defaults then.
    static DesktopOptions load(const std::filesystem::path& file, std::vector<std::string>& errors,
                               const KeyNameCheck& knownKey = {});
};

} // namespace wendra
