#pragma once
// The locker's door. Opened, it is out of the door button's reach while it swings; once it stands
// open it can be shut with the button again, and shut it can be opened again.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class lockerdoorscript : public Component {
    WENDRA_COMPONENT(lockerdoorscript)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool doorOpen = false;
    AudioClipRef doorOpenLjud, doorCloseLjud;

    static constexpr const char* kClosedTag = "lockerClosed";
    static constexpr const char* kOpenTag = "lockerOpen";

private:
    void play(const AudioClipRef& clip);
    Routine settle(const char* tag);
};

} // namespace wendra
