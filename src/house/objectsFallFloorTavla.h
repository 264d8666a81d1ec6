#pragma once
// A picture off its hook: each landing plays one of its clips at random and calls Wendra; it
// freezes six seconds later. Its name is marked for the clean-up only when the scene says so
// (nameIt), once.
#include "house/NoiseMaker.h"

namespace wendra {

class objectsFallFloorTavla : public NoiseMaker {
    WENDRA_COMPONENT(objectsFallFloorTavla)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void nameIt();
    Routine landed();
    static constexpr float kFreezeSeconds = 6;

    Ref<GameObject> ParentObject;
    std::vector<AudioClipRef> ObjectLjud;
    bool notMore = false; // its name already carries the clean-up's suffix
};

} // namespace wendra
