/*
 * Looks up an address by key in the configuration and opens it, or reports a fault naming the
 * calling component and the key.
 */
#include "app/ConfiguredPage.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"

namespace wendra::app {

void openConfiguredPage(Component& self, std::string_view key) {
    std::string address = self.world().app().configValue(std::string(key));
    // For the key moreGamesUrl the report ends with: gives no "moreGamesUrl" address. Nothing is
    // opened then.
    if (address.empty()) {
        self.world().reportFault(objectPath(&self.gameObject()) + "." + std::string(self.typeName()) +
                                 ".TaskOnClick: assets/config.json gives no \"" + std::string(key) +
                                 "\" address");
        return;
    }
    self.world().app().openUrl(address);
}

} // namespace wendra::app
