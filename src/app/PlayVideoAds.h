#pragma once
// Back at the first scene of the build, whatever state the game left time and sound in is
// undone: normal speed, full volume, nothing paused.
#include "platform/core/Component.h"

namespace wendra {

class PlayVideoAds : public Component {
    WENDRA_COMPONENT(PlayVideoAds)
public:
    void onSceneLoaded(int buildIndex) override;
};

} // namespace wendra
