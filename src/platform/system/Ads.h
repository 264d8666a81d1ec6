#pragma once
// The advertising service the game talks to. The game decides when adverts may appear; the
// service decides whether one is available. The player's consent answer travels with every
// request: after a refusal only non-personalised adverts may be asked for.
#include <string>

namespace wendra {

class World;

enum class BannerPosition { Top, Bottom };

class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialise(bool personalisedConsent) = 0;
    virtual bool isInitialised() const = 0;
    virtual void setConsent(bool personalised) = 0;
    virtual bool personalisedConsent() const = 0;
    virtual void showBanner(BannerPosition where) = 0;
    virtual void hideBanner() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    // Events the game polls once a frame: each reads true once after it happened.
    virtual bool takeBannerLoaded() = 0;
    virtual bool takeInterstitialClosed() = 0;
    virtual void beginFrame() {}
};

// Shows nothing and records every request in the event log ("ad banner top"); a banner
// "loads" and an interstitial "closes" on the frame after it was asked for, so flows that
// wait for those events run headless exactly as they would with a network.
class RecordingAdService final : public AdService {
public:
    explicit RecordingAdService(World& world) : world_(world) {}
    void initialise(bool personalisedConsent) override;
    bool isInitialised() const override { return initialised_; }
    void setConsent(bool personalised) override;
    bool personalisedConsent() const override { return personalised_; }
    void showBanner(BannerPosition where) override;
    void hideBanner() override;
    bool isInterstitialReady() const override { return initialised_ && interstitialAvailable; }
    void showInterstitial() override;
    bool takeBannerLoaded() override;
    bool takeInterstitialClosed() override;
    void beginFrame() override;

    bool interstitialAvailable = true; // tests switch it off to see the no-advert path

private:
    void record(const std::string& what);
    World& world_;
    bool initialised_ = false;
    bool personalised_ = false;
    int bannerLoadIn_ = -1, interstitialCloseIn_ = -1;
    bool bannerLoaded_ = false, interstitialClosed_ = false;
};

} // namespace wendra
