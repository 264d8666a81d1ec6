#pragma once
// A scene that starts with this component is heard at full volume, whatever paused or muted
// the one before it.
#include "platform/core/Component.h"

namespace wendra {

class LoadVideos : public Component {
    WENDRA_COMPONENT(LoadVideos)
public:
    void start() override;
};

} // namespace wendra
