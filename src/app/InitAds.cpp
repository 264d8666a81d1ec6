/*
 * Passes the player's consent answer to the advertising service on awake.
 */
#include "app/InitAds.h"

#include "app/Consent.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/system/Ads.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(InitAds);

void InitAds::awake() {
    AdService& ads = world().ads();
    // Once the service is initialised, later awakes skip this, so an answer changed in between is
    // not passed on here.
    if (!ads.isInitialised()) ads.initialise(app::personalisedAdsAllowed(world()));
}

} // namespace wendra
