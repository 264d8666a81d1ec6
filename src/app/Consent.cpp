/*
 * Closes the consent panel, stores the answer for later runs and passes it to the ad service for
 * this one.
 */
#include "app/Consent.h"

#include "game/SettingsKeys.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/system/Ads.h"

namespace wendra::app {

void answerConsent(Component& self, Ref<GameObject>& GDPRmenu, Ref<GameObject>& menuButtons,
                   bool personalised) {
    GDPRmenu->setActive(false);
    menuButtons->setActive(true);
    SettingsStore& store = self.world().settings();
    // Records that the question was answered, even by a refusal; the answer itself goes under the
    // second key, as 1 or 0.
    store.setInt(keys::GDPRoption, 1);
    store.setInt(keys::adsPersonalised, personalised ? 1 : 0);
    self.world().ads().setConsent(personalised);
}

bool personalisedAdsAllowed(World& world) {
    return world.settings().getInt(keys::adsPersonalised) == 1;
}

} // namespace wendra::app
