/*
 * Stands in for an advertising network by logging requests and counting frames until their events
 * fire; beginFrame advances the counters, and the take methods hand over and clear the resulting
 * flags.
 */
#include "platform/system/Ads.h"

#include "platform/core/World.h"

namespace wendra {

void RecordingAdService::record(const std::string& what) {
    world_.log().add(world_.time().time, "ad " + what + (personalised_ ? "" : " non-personalised"));
}

void RecordingAdService::initialise(bool personalisedConsent) {
    // A second call changes nothing, not even the consent; setConsent does that.
    if (initialised_) return;
    personalised_ = personalisedConsent;
    initialised_ = true;
    record("initialise");
}

void RecordingAdService::setConsent(bool personalised) {
    personalised_ = personalised;
}

void RecordingAdService::showBanner(BannerPosition where) {
    record(where == BannerPosition::Top ? "banner top" : "banner bottom");
    bannerLoadIn_ = 1;
}

void RecordingAdService::hideBanner() {
    record("banner hide");
}

void RecordingAdService::showInterstitial() {
    // No close event follows a refused request, so a caller must check readiness before waiting
    // for one.
    if (!isInterstitialReady()) return;
    record("interstitial");
    interstitialCloseIn_ = 1;
}

void RecordingAdService::beginFrame() {
    // A counter of 1 drops to 0 on the first call; the second call raises the flag and leaves -1,
    // which means idle.
    if (bannerLoadIn_ >= 0 && bannerLoadIn_-- == 0) bannerLoaded_ = true;
    if (interstitialCloseIn_ >= 0 && interstitialCloseIn_-- == 0) interstitialClosed_ = true;
}

bool RecordingAdService::takeBannerLoaded() {
    bool b = bannerLoaded_;
    bannerLoaded_ = false;
    return b;
}

bool RecordingAdService::takeInterstitialClosed() {
    bool b = interstitialClosed_;
    interstitialClosed_ = false;
    return b;
}

} // namespace wendra
