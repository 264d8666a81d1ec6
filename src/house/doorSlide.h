#pragma once
// The sliding door the pressure plate works: it runs along x, open while the plate is pressed and
// back shut when it is not, grinding as it moves.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class doorSlide : public Component {
    WENDRA_COMPONENT(doorSlide)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool plattaTryck = false; // the plate is pressed
    bool maxH = false;        // all the way open
    bool maxV = false;        // all the way shut
    AudioClipRef slidingDoor; // the grinding, on its own source
    bool stopsound = false;   // the grinding has been stopped at an end
    bool startsound = false;  // the grinding has been started

    void StartSound();
    void StopSound();

    static constexpr float kStartX = 20.607349f; // world x it is set to when it starts
    static constexpr float kShutX = 20.60735f;   // world x at or past which it is shut
    static constexpr float kOpenX = 16.31f;      // world x at or short of which it is open
    static constexpr float kSpeed = 3.0f;        // m/s
};

} // namespace wendra
