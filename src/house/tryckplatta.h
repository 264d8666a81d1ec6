#pragma once
// The pressure plate before the sliding panel: standing on it holds the panel open, stepping off
// lets it run shut, unless the iron lump lies on the plate and keeps it pressed.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <string>

namespace wendra {

class doorSlide;
class haveObjects;

class tryckplatta : public Component {
    WENDRA_COMPONENT(tryckplatta)
public:
    void describe(Fields& f) override;
    void update(float dt) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<doorSlide> slideDoor;
    bool ironKlumpOnPlace = false; // the weight lies on the plate
    std::string bildVit, bildGreen;
    Ref<haveObjects> standOnPlatta; // told whether the plate is stood on
    AudioClipRef tryckplattaLjud;   // the plate's click
    Ref<doorSlide> soundHolder;     // the panel whose grinding starts

private:
    void press(bool down);
};

} // namespace wendra
