#pragma once
#include <cstdint>

namespace wendra {

// The clocks the loop keeps. Scaled time stops at a time scale of 0; real time always runs.
struct Time {
    double time = 0;      // scaled game time since the app started
    double fixedTime = 0; // scaled time of the last fixed step
    double realTime = 0;  // real seconds since the app started
    float deltaTime = 0;  // scaled length of this frame (the step length in a fixed step)
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f; // seconds of scaled time per physics step
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f; // a long frame counts as this much at most
    int maxCatchUpSteps = 8;              // fixed steps run at most per frame when behind
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    double timeSinceSceneLoad = 0;
};

} // namespace wendra
