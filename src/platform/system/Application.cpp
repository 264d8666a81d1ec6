/*
 * Records quit requests, hands web addresses to the system's opener and reads strings from the
 * asset configuration. Opening goes through an address check first, then the event log, and only
 * then, if launchBrowser is set, a child process.
 */
#include "platform/system/Application.h"

#include "platform/core/Assets.h"
#include "platform/core/World.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace wendra {

void Application::quit() {
    quit_ = true;
    world_.log().add(world_.time().time, "quit");
}

bool Application::isWebAddress(const std::string& a) {
    std::string lower;
    for (char c : a.substr(0, 8))
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    // start is the index where the host begins, 8 for https and 7 for http in either case of
    // letters; 0 marks anything else.
    std::size_t start = lower.rfind("https://", 0) == 0 ? 8 : (lower.rfind("http://", 0) == 0 ? 7 : 0);
    if (start == 0 || a.size() <= start || a.size() > 2048) return false;
    for (unsigned char c : a)
        if (c <= 0x20 || c >= 0x7f) return false; // no spaces, controls or raw non-ASCII
    char host = a[start];
    return std::isalnum(static_cast<unsigned char>(host)) != 0;
}

bool Application::openUrl(const std::string& address) {
    if (!isWebAddress(address)) {
        world_.reportFault("refused to open \"" + address + "\": not an http(s) address");
        return false;
    }
    world_.log().add(world_.time().time, "url " + address);
    if (!launchBrowser) return true;
    pid_t pid = 0;
    char opener[] = "xdg-open";
    std::string arg = address;
    char* argv[] = {opener, arg.data(), nullptr};
    // Success means the opener was started, not that a page appeared.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        world_.reportFault("could not start the web browser for " + address);
        return false;
    }
    return true;
}

std::string Application::configValue(const std::string& key) {
    // Read afresh on each call; a missing file, an absent key or a non-string value gives an empty
    // string without a report.
    std::ifstream in(world_.assets().root() / "config.json");
    if (!in) return {};
    try {
        auto j = nlohmann::json::parse(in);
        if (j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    } catch (const std::exception&) {
        world_.reportFault("assets/config.json is not valid JSON");
    }
    return {};
}

} // namespace wendra
