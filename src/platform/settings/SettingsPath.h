#pragma once
// Where the settings file lives. The environment wins over the command line so that a test harness or
// a packaged launcher can redirect every run without editing how the game is started.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wendra {

// Returns the value of an environment variable, or nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

EnvironmentLookup processEnvironment();

// Order: $WENDRA_SETTINGS, then `flagValue`, then $XDG_CONFIG_HOME/wendra/settings.txt, then
// $HOME/.config/wendra/settings.txt. Empty variables count as unset, and a relative XDG_CONFIG_HOME is
// ignored as the XDG rules require. Nothing is returned when no location is known (no HOME), and the
// caller then runs on an in-memory store. An empty flag value throws std::invalid_argument: the
// player asked for a file and gave no name.
std::optional<std::filesystem::path> resolveSettingsPath(std::optional<std::string_view> flagValue,
                                                         const EnvironmentLookup& env);

} // namespace wendra
