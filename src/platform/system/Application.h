#pragma once
// Quitting, web pages and what kind of device the game runs on. A web page opens only for an
// http(s) address and is handed to the system's opener directly, never through a shell, so an
// address cannot become a command.
#include "platform/render/EnumField.h"

#include <string>

namespace wendra {

class World;

// What the game is played on, for what the screens say and show: a phone's warnings about heat
// and speed mean nothing on a desktop computer.
enum class DeviceKind { Phone, Tablet, Desktop };

template <> struct EnumNames<DeviceKind> {
    static constexpr std::pair<DeviceKind, std::string_view> entries[] = {
        {DeviceKind::Phone, "phone"}, {DeviceKind::Tablet, "tablet"}, {DeviceKind::Desktop, "desktop"}};
};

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
    // The game is made for touch screens, so a run that says nothing else is on a phone; the
    // desktop says it is one, and tests and scripts pick whichever they are about.
    DeviceKind device = DeviceKind::Phone;
    // The web pages the game links to, from assets/config.json.
    std::string configValue(const std::string& key);

private:
    World& world_;
    bool quit_ = false;
};

} // namespace wendra
