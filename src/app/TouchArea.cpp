/*
 * Counts finger lifts over a component's own screen texture, so that polling menus can act once
 * per lift.
 */
#include "app/TouchArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenTexture.h"

namespace wendra::app {

int touchesEndedOnOwnTexture(Component& self) {
    auto* element = self.gameObject().getComponent<ScreenTexture>();
    if (!element) {
        self.world().reportFault(objectPath(&self.gameObject()) + "." + std::string(self.typeName()) +
                                 " needs a ScreenTexture on its object to be touched");
        // A caller that loops over the count then does nothing.
        return 0;
    }
    int n = 0;
    // Two fingers lifting over the texture in one frame give 2.
    for (const Touch& t : self.world().input().touches())
        if (t.phase == TouchPhase::Ended && element->hitTest(t.position)) ++n;
    return n;
}

} // namespace wendra::app
