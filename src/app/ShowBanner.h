#pragma once
// A banner that has loaded goes to the top of the screen.
#include "platform/core/Component.h"

namespace wendra {

class ShowBanner : public Component {
    WENDRA_COMPONENT(ShowBanner)
public:
    void update(float dt) override;

    void BannerAdLoadedEvent();

private:
    // Moving a banner is itself answered with "loaded" by some services; that answer is not a
    // new banner, and reacting to it would move the banner again every frame.
    bool movedByUs_ = false;
};

} // namespace wendra
