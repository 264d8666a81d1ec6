#pragma once
// Quitting and web pages. A web page opens only for an http(s) address and is handed to the
// system's opener directly, never through a shell, so an address cannot become a command.
#include <string>

namespace wendra {

class World;

class Application {
public:
    explicit Application(World& world) : world_(world) {}
    void quit();
    bool quitRequested() const { return quit_; }

    // Returns false (and reports) for anything but a well-formed http or https address.
    bool openUrl(const std::string& address);
    static bool isWebAddress(const std::string& address);

    // The desktop sets this: a headless run only records the request.
    bool launchBrowser = false;
    // The web pages the game links to, from assets/config.json.
    std::string configValue(const std::string& key);

private:
    World& world_;
    bool quit_ = false;
};

} // namespace wendra
