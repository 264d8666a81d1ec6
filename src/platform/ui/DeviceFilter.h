#pragma once
// Keeps an element and everything under it off the screen on the kinds of device it is not meant
// for: it is still there for the game (shown, hidden and changed as usual) but is neither drawn
// nor reached by the pointer or the keys.
#include "platform/core/Component.h"
#include "platform/system/Application.h"

#include <vector>

namespace wendra {

class DeviceFilter : public Component {
    WENDRA_COMPONENT(DeviceFilter)
public:
    void describe(Fields& f) override;

    std::vector<DeviceKind> shownOn; // the kinds it is drawn on

    bool showsOn(DeviceKind device) const;
    // Whether this object is drawn on the world's device: false when a filter on it says no.
    static bool shownHere(const GameObject& object);
};

} // namespace wendra
