/*
 * Asks the ad service each frame whether a banner has loaded, places it at the top, and lets the
 * next report pass as the answer to that move.
 */
#include "app/ShowBanner.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/system/Ads.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ShowBanner);

void ShowBanner::update(float) {
    if (!world().ads().takeBannerLoaded()) return;
    // Only one report is skipped: clearing the flag lets the one after it place a banner again.
    if (movedByUs_) {
        movedByUs_ = false;
        return;
    }
    BannerAdLoadedEvent();
}

void ShowBanner::BannerAdLoadedEvent() {
    world().ads().showBanner(BannerPosition::Top);
    movedByUs_ = true;
}

} // namespace wendra
