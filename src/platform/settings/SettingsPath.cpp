/*
 * Picks the settings file from the first usable candidate, reading variables through a lookup
 * passed in by the caller, so the same choice can run on the process environment or on a made-up
 * one.
 */
#include "platform/settings/SettingsPath.h"

#include <cstdlib>
#include <stdexcept>

namespace wendra {

namespace fs = std::filesystem;

EnvironmentLookup processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the
        // temporary copy.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::optional<fs::path> resolveSettingsPath(std::optional<std::string_view> flagValue,
                                            const EnvironmentLookup& env) {
    auto nonEmpty = [&](std::string_view name) -> std::optional<std::string> {
        auto value = env(name);
        if (value && value->empty()) return std::nullopt;
        return value;
    };
    // Checked before the environment, so an empty flag throws even when WENDRA_SETTINGS would have
    // won.
    if (flagValue && flagValue->empty())
        throw std::invalid_argument("the settings file given on the command line has an empty name");

    if (auto explicitFile = nonEmpty("WENDRA_SETTINGS")) return fs::path(*explicitFile);
    if (flagValue) return fs::path(*flagValue);
    if (auto xdg = nonEmpty("XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "wendra" / "settings.txt";
    if (auto home = nonEmpty("HOME")) return fs::path(*home) / ".config" / "wendra" / "settings.txt";
    return std::nullopt;
}

} // namespace wendra
