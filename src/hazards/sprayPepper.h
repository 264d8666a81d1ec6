#pragma once
// The pepper spray's button: held up to her face, a burst makes Wendra let go for a while.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace wendra {

class sprayPepper : public Component {
    WENDRA_COMPONENT(sprayPepper)
public:
    void describe(Fields& f) override;

    Ref<GameObject> spray;       // the cloud, which stings whoever it reaches
    Ref<GameObject> soundHolder; // the hiss, heard while shown
    Ref<Button> btn1;
    bool sprayTime = false;     // spraying now
    Ref<GameObject> checkSpray; // counts the bursts left

    // The burst comes with the weapons.
    void TaskOnClick();
};

} // namespace wendra
