#pragma once
// A trailer shot: five seconds of slow motion on the first camera, then normal speed on the
// second.
#include "platform/core/Component.h"

namespace wendra {

class StartTrailer : public Component {
    WENDRA_COMPONENT(StartTrailer)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> Cam1;
    Ref<GameObject> Cam2;

    static constexpr float kSlowTimeScale = 0.13f;
    static constexpr double kSlowSeconds = 5; // of scaled time

    Routine shoot();
};

} // namespace wendra
