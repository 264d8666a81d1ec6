#pragma once
// The well's winch once its handle is mounted: looking at the handle shows the winch button, and
// while the button is held the handle and the drum turn and the rope runs up out of the shaft.
// The crank sound follows whether the player is cranking.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class vevarBrunnLjud;

class playerVevar : public Component {
    WENDRA_COMPONENT(playerVevar)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    int layerMask = 256; // the layers the ray passes through; complemented when it starts
    bool playerHoldButton = false;
    Ref<GameObject> brunnsVevButton;
    Ref<GameObject> doorRay; // the ray's origin, looking along its forward axis
    bool playerTaken = false;
    bool playSound = false;
    Ref<GameObject> rope, winch;
    bool noMoreVev = false;
    bool vevInPlace = false; // the handle is mounted
    Ref<vevarBrunnLjud> brunnsLjud;

    static constexpr float kReach = 4.0f;       // m
    static constexpr float kTurnSpeed = 100.0f; // degrees per second
    static constexpr float kRopeSpeed = 0.5f;   // m per second
};

} // namespace wendra
