#pragma once
// Pauses and resumes every sound of the game at once.
#include "platform/core/Component.h"

namespace wendra {

class StopAllSound : public Component {
    WENDRA_COMPONENT(StopAllSound)
public:
    void describe(Fields& f) override;
    void stopSounds();
    void startSounds();
};

} // namespace wendra
