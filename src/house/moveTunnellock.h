#pragma once
// The lid over the tunnel's mouth: the first time the player comes up against it, it swings
// aside with a scrape and is gone for good once it has had time to get out of the way.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class moveTunnellock : public Component {
    WENDRA_COMPONENT(moveTunnellock)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    bool LockMoved = false;
    AudioClipRef ObjectLjud;

    Routine removeLock();

    static constexpr float kGoneAfter = 20.0f; // s
};

} // namespace wendra
