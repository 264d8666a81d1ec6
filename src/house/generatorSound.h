#pragma once
// The generator's sound: a start-up cough, then after two seconds the running hum that the
// object's own source loops.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class generatorSound : public Component {
    WENDRA_COMPONENT(generatorSound)
public:
    void describe(Fields& f) override;

    AudioClipRef generatorStart, generatorRun;

    void startGen();
    void runGen();
    Routine genTimer();

    static constexpr float kStartSeconds = 2.0f;
};

} // namespace wendra
