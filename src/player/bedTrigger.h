#pragma once
// The volume round a hiding place in which its hide button shows.
#include "platform/core/Component.h"

namespace wendra {

class bedTrigger : public Component {
    WENDRA_COMPONENT(bedTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<GameObject> button;
};

} // namespace wendra
