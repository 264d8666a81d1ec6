#pragma once
// The difficulty panel's description, which follows the stored difficulty, and the darker and
// extra-lock toggles, which Extreme switches on and locks.
#include "platform/core/Component.h"
#include "platform/ui/Toggle.h"

namespace wendra {

class DiffEasyTextCheck : public Component {
    WENDRA_COMPONENT(DiffEasyTextCheck)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    Ref<GameObject> diffEasyText;
    Ref<GameObject> diffHardText;
    Ref<GameObject> diffNormalText;
    Ref<GameObject> diffExtremeText;
    Ref<GameObject> diffPractiseText;
    Ref<Toggle> darkerToggle;
    Ref<Toggle> extraLockToggle;

private:
    void forceOptions(bool forced);
};

} // namespace wendra
